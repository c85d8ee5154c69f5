#include "tools/nfeimport/datamodule/core/correspondencias_fiscais.h"

#include <gtest/gtest.h>

namespace tools::nfeimport {
namespace {

TEST(CorrespondenciasFiscaisTest, InterstateRate) {
    const struct {
        const char* origem;
        const char* emitente;
        const char* destino;
        int aliquota;
    } casos[] = {
        {"2", "SP", "SP", 4},  {"1", "BA", "RS", 4},  {"3", "MG", "BA", 4},  {"8", "SP", "RJ", 4},
        {"6", "SP", "BA", 7},  {"7", "SP", "RJ", 12}, {"6", "BA", "SP", 12}, {"0", "SP", "BA", 7},
        {"0", "SP", "RJ", 12}, {"0", "BA", "SP", 12}, {"0", "sp", "ap", 7},  {"5", "Mg", "es", 7},
        {"4", "RJ", "CE", 7},  {"0", "ES", "BA", 12}, {"", "PR", "DF", 7},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AliquotaInterestadual(c.origem, c.emitente, c.destino), c.aliquota)
            << c.origem << " " << c.emitente << " " << c.destino;
}

TEST(CorrespondenciasFiscaisTest, IndexMasksAndVariants) {
    EXPECT_EQ(IndiceTexto("sp", {"PR", "SP"}), 1);
    EXPECT_EQ(IndiceTexto("XX", {"PR", "SP"}), -1);
    EXPECT_EQ(IndiceTexto(QString::fromUtf8("é"), {QString::fromUtf8("É")}), -1)
        << "only ASCII letters ignore case";

    const struct {
        const char* entrada;
        QString (*funcao)(const QString&);
        const char* saida;
    } mascaras[] = {
        {"12345678909", FormatarCpfCnpj, "123.456.789-09"},
        {"12345678000190", FormatarCpfCnpj, "12.345.678/0001-90"},
        {"1234567800019", FormatarCpfCnpj, "1234567800019"},
        {"", FormatarCpfCnpj, ""},
        {"61", FormatarNCM, "61"},
        {"6109", FormatarNCM, "61.09"},
        {"610910", FormatarNCM, "61.09.10"},
        {"6109100", FormatarNCM, "61.09.10.0"},
        {"61091000", FormatarNCM, "61.09.10.0.0"},
        {"610", FormatarNCM, "610     "},
        {"2803800", FormatarCEST, "28.038.00"},
    };
    for (const auto& c : mascaras)
        EXPECT_EQ(c.funcao(c.entrada), QString::fromLatin1(c.saida)) << c.entrada;

    EXPECT_EQ(VariantParaTexto(QVariant()), "");
    EXPECT_EQ(VariantParaTexto(12), "12");
    EXPECT_EQ(VariantParaInteiro(QVariant()), 0);
    EXPECT_EQ(VariantParaInteiro("12a"), 0);
    EXPECT_EQ(VariantParaInteiro("12"), 12);
    EXPECT_EQ(VariantParaInteiro(7), 7);
}

}  // namespace
}  // namespace tools::nfeimport
