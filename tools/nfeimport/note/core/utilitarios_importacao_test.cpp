/*
 * Checks the importer's small rules against tables of inputs and expected answers, printing a text
 * of the row that fails so that it can be told from its neighbours. No state passes between the
 * tests.
 */
#include "tools/nfeimport/note/core/utilitarios_importacao.h"

#include <gtest/gtest.h>

namespace tools::nfeimport {
namespace {

// Both readings are covered: "1.234,5" passes only in the Brazilian form, "12.50" only with the
// decimal point. "12abc" shows that a number followed by other text counts as no number.
TEST(UtilitariosImportacaoTest, PositiveNumber) {
    const struct {
        const char* texto;
        bool positivo;
    } casos[] = {
        {"12,50", true},  {"12.50", true}, {"  3 ", true}, {"0,0001", true},  {"abc", false},
        {"0", false},     {"0,00", false}, {"-1", false},  {"", false},       {"   ", false},
        {"1,2,3", false}, {"inf", false},  {"nan", false}, {"1.234,5", true}, {"12abc", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NumeroPositivo(QString::fromUtf8(c.texto)), c.positivo) << c.texto;
}

// The codes ending in 507 and 508 differ in the check digit alone. The euro sign exists in the
// code page, so that text survives the conversion and is refused by the GTIN check instead.
TEST(UtilitariosImportacaoTest, ValidBarcode) {
    const struct {
        QString texto;
        bool valido;
    } casos[] = {
        {"7891000315507", true},
        {"7891000315508", false},
        {"96385074", true},
        {"SEM GTIN", false},
        {"", false},
        {"17891000315504", true},
        {QString::fromUtf8("7891000315507€"), false},
        // A character outside the code page is replaced, so it can never pass for a digit.
        {QString::fromUtf8("789100031550\u0661"), false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CodigoBarrasValido(c.texto), c.valido) << c.texto.toStdString();
}

// The last three rows pin the order of the rules: a service code above 0 beats CST "60" and "00",
// while "abc" is no number and leaves CST "40" to decide.
TEST(UtilitariosImportacaoTest, TaxSituationLetter) {
    const struct {
        const char* cst;
        const char* servico;
        const char* letra;
    } casos[] = {
        {"00", "", "T"},      {"10", "", "T"},     {"20", "0", "T"},   {"30", "", "I"},
        {"40", "", "I"},      {"41", "", "I"},     {"45", "", "T"},    {"50", "", "I"},
        {"51", "", "I"},      {"60", "", "F"},     {"70", "", "T"},    {"80", "", "T"},
        {"81", "", "T"},      {"90", "", "T"},     {"", "", "T"},      {"ZZ", "", "T"},
        {"60", "14.01", "S"}, {"00", "1401", "S"}, {"40", "abc", "I"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LetraSituacaoTributaria(c.cst, c.servico), QString::fromLatin1(c.letra))
            << c.cst << " / " << c.servico;
    using dfe::nfe::TISSQNcSitTrib;
    const std::pair<TISSQNcSitTrib, const char*> issqn[] = {
        {TISSQNcSitTrib::ISSQNcSitTribVazio, "N"},  {TISSQNcSitTrib::ISSQNcSitTribNORMAL, "N"},
        {TISSQNcSitTrib::ISSQNcSitTribRETIDA, "R"}, {TISSQNcSitTrib::ISSQNcSitTribSUBSTITUTA, "S"},
        {TISSQNcSitTrib::ISSQNcSitTribISENTA, "I"},
    };
    for (const auto& [t, letra] : issqn)
        EXPECT_EQ(CodigoTributacaoISSQN(t), QString::fromLatin1(letra)) << letra;
    EXPECT_TRUE(Tributado("T"));
    EXPECT_FALSE(Tributado("F"));
    EXPECT_FALSE(Tributado("t"));
}

}  // namespace
}  // namespace tools::nfeimport
