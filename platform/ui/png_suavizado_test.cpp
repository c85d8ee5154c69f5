/*
 * Checks the smoothed picture by drawing into in-memory images and reading back pixels, the cache
 * size and the count of caches built. A second group checks how Windows font names map to
 * installed families. The picture tests share two helpers, one making the source disc and one the
 * transparent target.
 */
#include "platform/ui/png_suavizado.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

#include "platform/ui/fontes.h"

namespace {

using platform::ui::TPngSuavizado;

// A 46 x 46 opaque red disc on a transparent background.
QImage Disco(QColor cor = Qt::red) {
    QImage img(46, 46, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(cor);
    p.setPen(Qt::NoPen);
    // The ellipse leaves one pixel free on each side, so the antialiased rim is not cut by the
    // image border.
    p.drawEllipse(QRectF(1, 1, 44, 44));
    return img;
}

QImage Alvo(int w, int h) {
    QImage alvo(w, h, QImage::Format_ARGB32_Premultiplied);
    alvo.fill(Qt::transparent);
    return alvo;
}

TEST(PngSuavizado, OwnSizeDrawsWithoutCache) {
    TPngSuavizado png(Disco());
    QImage alvo = Alvo(46, 46);
    QPainter p(&alvo);
    png.Draw(p, QRect(0, 0, 46, 46));
    p.end();
    EXPECT_EQ(png.CachesGerados(), 0);
    EXPECT_TRUE(png.TamanhoCache().isEmpty());
    EXPECT_EQ(QColor(alvo.pixel(23, 23)), QColor(Qt::red));
}

TEST(PngSuavizado, CacheIsBuiltOncePerSizeAndDroppedOnChange) {
    TPngSuavizado png(Disco());
    QImage alvo = Alvo(60, 60);
    {
        QPainter p(&alvo);
        png.Draw(p, QRect(0, 0, 60, 60));
        // Same size as the call before, so the cache is reused and the count stays at 1.
        png.Draw(p, QRect(0, 0, 60, 60));
    }
    EXPECT_EQ(png.CachesGerados(), 1);
    EXPECT_EQ(png.TamanhoCache(), QSize(60, 60));
    // Smooth edges: the rim of the disc holds partly transparent pixels.
    int parciais = 0;
    // Row 30 crosses the middle of the disc, so it meets the rim on the left and on the right; one
    // partly transparent pixel at each gives the minimum of 2.
    for (int x = 0; x < 60; ++x) {
        const int a = qAlpha(alvo.pixel(x, 30));
        parciais += (a > 0 && a < 255) ? 1 : 0;
    }
    EXPECT_GE(parciais, 2);

    QByteArray dados;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::WriteOnly);
    Disco(Qt::blue).save(&buffer, "PNG");
    ASSERT_TRUE(png.CarregarPng(dados));
    // Loading only drops the cache; the next one is built when Draw needs it.
    EXPECT_TRUE(png.TamanhoCache().isEmpty());
    QImage outro = Alvo(40, 40);
    {
        QPainter p(&outro);
        png.Draw(p, QRect(0, 0, 40, 40));
    }
    EXPECT_EQ(png.TamanhoCache(), QSize(40, 40));
    EXPECT_EQ(QColor(outro.pixel(20, 20)).blue(), 255);
}

TEST(PngSuavizado, EmptyPictureOrRectDrawsNothing) {
    TPngSuavizado vazio;
    QImage alvo = Alvo(10, 10);
    QPainter p(&alvo);
    vazio.Draw(p, QRect(0, 0, 10, 10));
    TPngSuavizado png(Disco());
    // A zero width returns before any resampling, which is why the count below stays at 0.
    png.Draw(p, QRect(0, 0, 0, 10));
    p.end();
    EXPECT_EQ(png.CachesGerados(), 0);
    EXPECT_FALSE(png.CarregarPng(QByteArray("not a png")));
    EXPECT_FALSE(png.Vazia());
}

struct TCasoFonte {
    const char* Windows;
    const char* Instalada;
};

class FamiliaInstaladaTest : public ::testing::TestWithParam<TCasoFonte> {};

TEST_P(FamiliaInstaladaTest, MapsWindowsFamilies) {
    EXPECT_EQ(platform::ui::FamiliaInstalada(GetParam().Windows), GetParam().Instalada);
}

// Two spellings of Segoe UI expect the same family, so case must not matter, and an unknown name
// expects DejaVu Sans.
INSTANTIATE_TEST_SUITE_P(Fontes, FamiliaInstaladaTest,
                         ::testing::Values(TCasoFonte{"Segoe UI", "Liberation Sans"},
                                           TCasoFonte{"segoe ui", "Liberation Sans"},
                                           TCasoFonte{"Courier New", "Liberation Mono"},
                                           TCasoFonte{"Consolas", "Liberation Mono"},
                                           TCasoFonte{"Times New Roman", "Liberation Serif"},
                                           TCasoFonte{"Fonte Inexistente", "DejaVu Sans"},
                                           TCasoFonte{"", "DejaVu Sans"}));

TEST(Fontes, PixelHeightsAndInstalledFamily) {
    const QFont f = platform::ui::FontePixels("Segoe UI", 14, true);
    EXPECT_EQ(f.pixelSize(), 14);
    EXPECT_TRUE(f.bold());
    // QFontInfo reports the font Qt really matched, not the one requested, so this needs
    // Liberation Sans on the machine running the test.
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
}

}  // namespace
