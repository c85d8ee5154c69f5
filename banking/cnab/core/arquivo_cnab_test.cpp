#include "banking/cnab/core/arquivo_cnab.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "banking/cnab/core/linha_cnab.h"
#include "banking/cnab/core/texto_remessa.h"

namespace banking {
namespace {

// Every length across a vector block and its tail, with one odd character at every position.
TEST(ArquivoCnab, SoAsciiVisivelAchaOCaractereForaEmQualquerPosicao) {
    for (int n = 0; n <= 40; ++n) {
        const QString limpo(n, QChar('A'));
        EXPECT_TRUE(SoAsciiVisivel(limpo)) << n;
        for (int i = 0; i < n; ++i) {
            for (char16_t fora : {u'\n', u'\r', char16_t(0x01), char16_t(0xC7), char16_t(0x80),
                                  char16_t(0x8000), char16_t(0xFFFF)}) {
                QString t = limpo;
                t[i] = QChar(fora);
                EXPECT_FALSE(SoAsciiVisivel(t)) << n << " " << i << " " << int(fora);
            }
            QString t = limpo;
            t[i] = QChar(u'~');
            EXPECT_TRUE(SoAsciiVisivel(t)) << n << " " << i;
        }
    }
}

// The device form writes the same bytes as the whole-file form, across buffer flushes, with
// a line longer than the buffer and lines with accents or characters beyond the code page.
TEST(ArquivoCnab, GravarNoDispositivoIgualAoArquivoInteiro) {
    QStringList textos;
    for (int i = 0; i < 400; ++i) {
        textos << QString(400, QChar('0' + i % 10));
    }
    textos.insert(17, QStringLiteral("JOSÉ ÇÃO %1 \u20AC \u4E2D").arg(QString(380, QChar('X'))));
    textos.insert(200, QString(70000, QChar('L')) + QStringLiteral("É"));
    textos.insert(201, QString(65534, QChar('M')));
    std::vector<QStringView> vistas(textos.cbegin(), textos.cend());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(GravarLinhasArquivo(vistas, buffer));
    EXPECT_EQ(bytes, GravarLinhasArquivo(textos));
    EXPECT_TRUE(bytes.contains("JOS\xC9 \xC7\xC3O"));
    EXPECT_TRUE(bytes.contains(" \x80 ?\r\n"));
}

TEST(ArquivoCnab, GravarNoDispositivoRecusadoDevolveFalso) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QString linha(240, QChar('A'));
    EXPECT_FALSE(GravarLinhasArquivo(std::vector<QStringView>{linha}, buffer));
}

// The field writer's table for ASCII gives what the character-by-character routine gives,
// for every character of the first two Unicode blocks, with and without accents.
TEST(ArquivoCnab, CampoDeTextoIgualAoTextoDeRemessaPorCaractere) {
    for (bool remover : {true, false}) {
        for (char16_t u = 0; u < 0x180; ++u) {
            const QString entrada = QStringLiteral("a") + QChar(u) + QStringLiteral("b");
            EXPECT_EQ(CampoTextoRemessa(entrada, 3, remover),
                      TextoRemessa(entrada, remover).leftJustified(3, QChar(' '), true))
                << int(u) << " " << remover;
        }
    }
}

// Line breaks of every kind at every offset across a vector block, against a plain splitter.
TEST(ArquivoCnab, DividirLinhasEmQualquerPosicaoEQuebra) {
    auto referencia = [](const QString& t) {
        QStringList r;
        QString atual;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == QChar('\r') || t[i] == QChar('\n')) {
                r << atual;
                atual.clear();
                if (t[i] == QChar('\r') && i + 1 < t.size() && t[i + 1] == QChar('\n')) {
                    ++i;
                }
            } else {
                atual += t[i];
            }
        }
        if (!atual.isEmpty()) {
            r << atual;
        }
        return r;
    };
    for (const char* quebra : {"\r\n", "\n", "\r", "\n\r", "\r\r\n"}) {
        for (int a = 0; a < 20; ++a) {
            for (int b = 0; b < 20; b += 3) {
                const QString t = QString(a, QChar('A')) + QLatin1String(quebra) +
                                  QString(b, QChar('B')) + QLatin1String(quebra) +
                                  QString(9, QChar('C'));
                EXPECT_EQ(DividirLinhas(t), referencia(t)) << quebra << " " << a << " " << b;
            }
        }
    }
}

// A record builder grows past the width it was started with and keeps what was written.
TEST(ArquivoCnab, LinhaCnabCresceAlemDaLargura) {
    LinhaCnab l(4);
    l += QStringLiteral("AB");
    l += QChar('C');
    l += QLatin1StringView("D\xC9");
    l += QStringView(u"FGH");
    EXPECT_EQ(l.size(), 8);
    EXPECT_EQ(std::move(l).Texto(), QStringLiteral("ABCDÉFGH"));
}

}  // namespace
}  // namespace banking
