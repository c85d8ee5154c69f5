/*
 * Checks the splash arithmetic and layout as plain functions, then the background by reading
 * pixels from an off-screen image, and last the real window. The window test shows a TfrmSplash,
 * moves it through two steps and collects the captions through its callback. The tests share no
 * state.
 */
#include "framework/app/ui/frm_splash.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>

namespace framework {
namespace {

TEST(MulDivTest, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(MulDivArredondado(5, 1, 2), 3);
    EXPECT_EQ(MulDivArredondado(-5, 1, 2), -3);
    EXPECT_EQ(MulDivArredondado(7, 144, 96), 11);  // 10.5
    EXPECT_EQ(EscalaSplash(640, 120), 800);
    EXPECT_EQ(MulDivArredondado(100, -28, 240), -12);  // -11.67
}

// The last three fields are the results expected for the first three, given rights and version
// texts 200 and 100 wide, which keep the footer on one line in each case.
struct CasoLayout {
    int larguraArea;
    int alturaArea;
    int ppi;
    bool compacto;
    int largura;
    int altura;
};
class LayoutSplashTest : public ::testing::TestWithParam<CasoLayout> {};

TEST_P(LayoutSplashTest, WidthHeightAndCompactLayoutFollowTheWorkArea) {
    const auto& c = GetParam();
    // The area starts at (100, 50) rather than at the origin, so centring that ignored the offset
    // would fail.
    const QRect area(100, 50, c.larguraArea, c.alturaArea);
    const auto l = CalcularLayoutSplash(area, c.ppi, {200, 100});
    EXPECT_EQ(l.Compacto, c.compacto);
    EXPECT_EQ(l.Janela.width(), c.largura);
    EXPECT_EQ(l.Janela.height(), c.altura);
    EXPECT_EQ(l.Janela.left(), 100 + (c.larguraArea - c.largura) / 2);
    EXPECT_EQ(l.Janela.top(), 50 + (c.alturaArea - c.altura) / 2);
    EXPECT_EQ(l.Direitos.y(), l.Etapa.y() + EscalaSplash(69, c.ppi));
    EXPECT_EQ(l.Etapa.x(), l.Margem);
}

// The pairs 592/591 and 354/353 sit on either side of the two compact limits. A low area alone
// makes the layout compact yet keeps the full width of 640.
INSTANTIATE_TEST_SUITE_P(Casos, LayoutSplashTest,
                         ::testing::Values(CasoLayout{1280, 800, 96, false, 640, 322},
                                           CasoLayout{592, 800, 96, false, 560,
                                                      322},  // 560 + 32: still normal
                                           CasoLayout{591, 800, 96, true, 559, 264},
                                           CasoLayout{1280, 354, 96, false, 640, 322},
                                           CasoLayout{1280, 353, 96, true, 640, 264},
                                           CasoLayout{1920, 1080, 144, false, 960, 483}));

TEST(LayoutSplashCompactoTest, CompactPlacesTheControlsAndALongFooterTakesTwoLines) {
    const auto l = CalcularLayoutSplash(QRect(0, 0, 500, 800), 96, {200, 100});
    ASSERT_TRUE(l.Compacto);
    EXPECT_EQ(l.Marca, QRect(19, 22, 244, 70));
    EXPECT_EQ(l.Titulo.topLeft(), QPoint(24, 110));
    EXPECT_EQ(l.AlturaFonteTitulo, 22);
    EXPECT_EQ(l.Etapa, QPoint(24, 169));
    EXPECT_FALSE(l.RodapeDuasLinhas);
    // The window is 500 - 32 = 468 wide and the version ends one margin of 24 before its right
    // edge; 238 is the caption's 169 plus 69.
    EXPECT_EQ(l.Versao, QPoint(468 - 24 - 100, 238));

    // 16 + 300 + 200 + 2 × 40 > 580.
    const auto d = CalcularLayoutSplash(QRect(0, 0, 612, 800), 96, {300, 200});
    ASSERT_FALSE(d.Compacto);
    EXPECT_TRUE(d.RodapeDuasLinhas);
    EXPECT_EQ(d.Janela.height(), 342);
    EXPECT_EQ(d.Versao, QPoint(40, d.Direitos.y() + 20));
}

QColor Pixel(const QImage& i, int x, int y) {
    return QColor(i.pixel(x, y));
}

TEST(PinturaSplashTest, TheProgressStripGrowsWithTheStep) {
    const QSize cliente(600, 300);
    const int Y = 250;
    for (int etapa = 0; etapa < kQuantidadeEtapas; ++etapa) {
        QImage img(cliente, QImage::Format_RGB32);
        QPainter p(&img);
        PintarFundoSplash(p, cliente, Y, 200, etapa, 96);
        p.end();
        // Step 0 already fills a sixth: fim is 100 there and 600 at step 5, one past the last
        // column, hence the check below before reading at fim.
        const int fim = 600 * (etapa + 1) / 6;
        EXPECT_EQ(Pixel(img, fim - 1, Y + 1), QColor(0x00, 0x86, 0xCE)) << etapa;
        if (etapa < kQuantidadeEtapas - 1) {
            EXPECT_EQ(Pixel(img, fim, Y + 1), QColor(0xDF, 0xED, 0xFA)) << etapa;
        }
        EXPECT_EQ(Pixel(img, 10, Y + 10), QColor(0xF7, 0xFA, 0xFD));
        // The darkest band reaches the right edge at the band line; the page is white left.
        EXPECT_EQ(Pixel(img, 599, Y - 1), QColor(0x00, 0x48, 0x87));
        // The widest band reaches left only to 600 - 188 = 412, so x = 10 stays white.
        EXPECT_EQ(Pixel(img, 10, 10), QColor(Qt::white));
    }
}

TEST(FrmSplashTest, ShowsEachStepAtOnceAndTheVersion) {
    TfrmSplash s;
    QStringList vistas;
    // Reads the label while the step is being shown, so the list keeps what it said at that
    // moment; show() itself must add no entry.
    s.AoExibirEtapa = [&](TfrmSplash& j) { vistas << j.lbEtapa->text(); };
    s.show();
    s.ExibirEtapa(TEtapaInicializacao::eiConexao);
    s.ExibirEtapa(TEtapaInicializacao::eiPronto);
    EXPECT_EQ(vistas, QStringList({QString::fromUtf8("Preparando conexão…"), "Sistema pronto"}));
    EXPECT_EQ(s.Etapa(), TEtapaInicializacao::eiPronto);
    EXPECT_TRUE(s.lbVersao->text().startsWith(QString::fromUtf8("Versão ")));
    EXPECT_EQ(s.lbTitulo->text(), "Davudezoz Ovodivire");
    EXPECT_EQ(s.size(), s.Layout().Janela.size());
}

}  // namespace
}  // namespace framework
