#include "tools/utilities/labels/core/texto_etiqueta.h"

#include <gtest/gtest.h>

namespace tools::labels {
namespace {

struct CasoTelefone {
    const char* entrada;
    const char* esperado;
};

// Ten digits fill the mask; the eleventh (a mobile's ninth digit) is not shown; fewer leave
// blanks at the end; punctuation is dropped first.
TEST(TextoEtiqueta, FormatarTelefone) {
    const CasoTelefone casos[] = {
        {"1133334444", "(0xx11) 3333.4444"},
        {"11987654321", "(0xx11) 9876.5432"},
        {"(11) 3333-4444", "(0xx11) 3333.4444"},
        {"113333", "(0xx11) 3333.    "},
        {"", "(0xx  )     .    "},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormatarTelefone(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado))
            << c.entrada;
    }
}

TEST(TextoEtiqueta, FiltrarCompletarECodigo) {
    EXPECT_EQ(FiltrarCaracteres(QStringLiteral("a1-2.3b")), QStringLiteral("123"));
    EXPECT_EQ(FiltrarCaracteres(QStringLiteral("1.234.5"), QLatin1Char('.')),
              QStringLiteral("12345"));
    EXPECT_EQ(CompletarTexto(QStringLiteral("abcdef"), QLatin1Char(' '), 4),
              QStringLiteral("abcd"));
    EXPECT_EQ(CompletarTexto(QStringLiteral("ab"), QLatin1Char('*'), 4), QStringLiteral("ab**"));
    EXPECT_EQ(TextoCodigoEtiqueta(1234), QStringLiteral("001.234"));
    EXPECT_EQ(TextoCodigoEtiqueta(7), QStringLiteral("000.007"));
    EXPECT_EQ(TextoCodigoEtiqueta(1234567), QStringLiteral("1234.567"));
}

}  // namespace
}  // namespace tools::labels
