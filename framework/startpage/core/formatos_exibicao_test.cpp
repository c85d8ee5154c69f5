/*
 * Checks the two display formatters through tables of input and expected text, run by
 * parameterised tests that share one case type. The blank character of the version mask has a
 * plain test of its own, since the table only uses the default space.
 */
#include "framework/startpage/core/formatos_exibicao.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

struct CasoFormato {
    const char* entrada;
    const char* esperado;
};

// An empty subclass gives the suite its own name, so its cases are instantiated apart from those
// of the version suite.
class FormatarDocumentoEmpresaTest : public ::testing::TestWithParam<CasoFormato> {};

TEST_P(FormatarDocumentoEmpresaTest, PunctuatesByTheNumberOfKeptCharacters) {
    EXPECT_EQ(FormatarDocumentoEmpresa(QString::fromUtf8(GetParam().entrada)),
              QString::fromUtf8(GetParam().esperado));
}

// Rows come in pairs where two spellings must meet in one result; the lengths 10 and 16 fall
// outside the punctuated ones and come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Documentos, FormatarDocumentoEmpresaTest,
    ::testing::Values(CasoFormato{"12345678909", "123.456.789-09"},         // CPF
                      CasoFormato{"123.456.789-09", "123.456.789-09"},      // already punctuated
                      CasoFormato{"12345678000195", "12.345.678/0001-95"},  // CNPJ
                      CasoFormato{" 12.345.678/0001-95 ", "12.345.678/0001-95"},
                      CasoFormato{"12ABC34501DE35", "12.ABC.345/01DE-35"},  // alphanumeric CNPJ
                      CasoFormato{"12abc34501de35", "12.ABC.345/01DE-35"},
                      CasoFormato{"123456789012345", "123.456.789/0123-45"},  // 15 places
                      CasoFormato{"1234567890", "1234567890"},
                      CasoFormato{"1234567890123456", "1234567890123456"},  // shown whole
                      CasoFormato{"", ""}));

class FormatarVersaoBancoTest : public ::testing::TestWithParam<CasoFormato> {};

TEST_P(FormatarVersaoBancoTest, PutsAPointBetweenTheFourDigits) {
    EXPECT_EQ(FormatarVersaoBanco(QString::fromUtf8(GetParam().entrada)),
              QString::fromUtf8(GetParam().esperado));
}

// "25" ends in a space because the fourth place is blank too; "25210" loses its fifth digit.
INSTANTIATE_TEST_SUITE_P(Versoes, FormatarVersaoBancoTest,
                         ::testing::Values(CasoFormato{"2521", "2.5.2.1"},
                                           CasoFormato{"25", "2.5. . "},
                                           CasoFormato{"25210", "2.5.2.1"},
                                           CasoFormato{"", " . . . "}));

TEST(FormatarVersaoBancoBrancoTest, TheStatusBarFillsMissingDigitsWithItsBlank) {
    EXPECT_EQ(FormatarVersaoBanco(QStringLiteral("2521"), QLatin1Char('_')), "2.5.2.1");
    EXPECT_EQ(FormatarVersaoBanco(QStringLiteral("25"), QLatin1Char('_')), "2.5._._");
    EXPECT_EQ(FormatarVersaoBanco(QString(), QLatin1Char('_')), "_._._._");
}

}  // namespace
}  // namespace framework
