/*
 * Tests the CPF and CNPJ validators and the document formatters. Valid numbers come partly from
 * literals and partly from a local check-digit routine, so an error in the library's arithmetic is
 * not mirrored in the expectations. Two parameterised tables cover acceptance, and the remaining
 * tests pin error texts, the choice by size and the masks.
 */
#include "platform/fxutil/cpf_cnpj.h"

#include <gtest/gtest.h>

#include "platform/fxutil/formatadores.h"

using namespace platform::fxutil;

namespace {

// Check digits computed here from the Receita Federal rule: modulo 11, weights 2.. from the
// right (up to 11 for CPF, cycling 2..9 for CNPJ), characters worth their code minus 48.
QString ComDigito(const QString& base, int pesoMaximo) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        soma += (base[i].unicode() - 48) * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    int r = soma % 11;
    // The digit is returned attached to its base, so a second call covers it as the second check
    // digit requires.
    return base + QString::number(r < 2 ? 0 : 11 - r);
}

QString Cpf(const QString& base9) {
    return ComDigito(ComDigito(base9, 11), 11);
}
QString Cnpj(const QString& base12) {
    return ComDigito(ComDigito(base12, 9), 9);
}

// The document is a QString rather than a literal so that rows can hold computed numbers.
struct Caso {
    QString documento;
    bool valido;
};

class CPFs : public ::testing::TestWithParam<Caso> {};
TEST_P(CPFs, Validacao) {
    EXPECT_EQ(CPFValido(GetParam().documento), GetParam().valido)
        << GetParam().documento.toStdString();
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, CPFs,
    ::testing::Values(Caso{"52998224725", true}, Caso{"529.982.247-25", true},
                      Caso{" 529 982 247 25 ", true}, Caso{Cpf("123456789"), true},
                      Caso{Cpf("000000001"), true}, Caso{"52998224726", false},
                      Caso{"52998224715", false}, Caso{"11111111111", false},
                      Caso{"000.000.000-00", false}, Caso{"5299822472", false},
                      Caso{"529982247255", false}, Caso{"", false}, Caso{"5299822472A", false},
                      // stray characters are refused, not dropped
                      Caso{"529.982.247-25x", false}, Caso{"529.982.247-25X", false},
                      Caso{"529,982,247-25", false}, Caso{"529_982_247_25", false},
                      Caso{"5299822472\u0665", false}, Caso{"529.982.247-2#5", false}));

class CNPJs : public ::testing::TestWithParam<Caso> {};
TEST_P(CNPJs, Validacao) {
    EXPECT_EQ(CNPJValido(GetParam().documento), GetParam().valido)
        << GetParam().documento.toStdString();
}
// 11222333000182 breaks the second check digit and 11222333000191 the first. Fourteen zeros pass
// the arithmetic, so only the repetition rule refuses them. The accented "Á" must not be taken for
// "A".
INSTANTIATE_TEST_SUITE_P(
    Tabela, CNPJs,
    ::testing::Values(Caso{"11222333000181", true}, Caso{"11.222.333/0001-81", true},
                      Caso{Cnpj("191000000001"), true}, Caso{"12ABC34501DE35", true},
                      Caso{"12.ABC.345/01DE-35", true}, Caso{Cnpj("A1B2C3D4E5F6"), true},
                      Caso{Cnpj("ZZZZZZZZ0001"), true}, Caso{"12ABC34501DE36", false},
                      Caso{"12abc34501de35", true},  // letters are upper-cased first
                      Caso{"11.222.333/0001-81x", false}, Caso{"11.222.333/0001-81 X", false},
                      Caso{"11.222.333\\0001-81", false}, Caso{"11.222.333/0001-81;", false},
                      Caso{"12.ÁBC.345/01DE-35", false}, Caso{"11222333000182", false},
                      Caso{"11222333000191", false}, Caso{"00000000000000", false},
                      Caso{"99.999.999/9999-99", false}, Caso{"1122233300018", false},
                      Caso{"112223330001811", false},
                      Caso{"12ABC34501DE3A", false},  // check digits stay numeric
                      Caso{"", false}));

TEST(CPFouCNPJ, OTamanhoDecide) {
    EXPECT_TRUE(CPFouCNPJValido("529.982.247-25"));
    EXPECT_TRUE(CPFouCNPJValido("12ABC34501DE35"));
    EXPECT_EQ(ValidarCPFouCNPJ("52998224726"), QString("CPF inválido"));
    // Twelve characters are already too many for a CPF, so the message speaks of the CNPJ size.
    EXPECT_EQ(ValidarCPFouCNPJ("123456789012"), QString("CNPJ deve ter 14 caracteres"));
    EXPECT_EQ(ValidarCPFouCNPJ(""), QString("CPF não informado"));
    EXPECT_EQ(CalcularDigitosCNPJ("12ABC34501DE"), QString("35"));
    EXPECT_EQ(CalcularDigitosCPF("529982247"), QString("25"));
    // Eight digits are one short of the base, so the answer is empty rather than a wrong pair.
    EXPECT_EQ(CalcularDigitosCPF("52998224"), QString());
}

TEST(FormatadorDocumento, PadroesPorQuantidade) {
    EXPECT_EQ(FormatarDocumento("52998224725"), QString("529.982.247-25"));
    EXPECT_EQ(FormatarDocumento("11.222.333/0001-81"), QString("11.222.333/0001-81"));
    // Fifteen digits have a mask of their own, with three digits in the first group.
    EXPECT_EQ(FormatarDocumento("112223330001811"), QString("112.223.330/0018-11"));
    EXPECT_EQ(FormatarDocumento("12ABC34501DE35"), QString("12.ABC.345/01DE-35"));
    EXPECT_EQ(FormatarDocumento("12345"), QString("12345"));
    // Sixteen digits are cut to fourteen and come back without a mask.
    EXPECT_EQ(FormatarDocumento("1234567890123456"), QString("12345678901234"));
    EXPECT_EQ(FormatarDocumento(""), QString());
    EXPECT_EQ(FormatarCPFouCNPJ("11222333000181"), QString("11.222.333/0001-81"));
    EXPECT_EQ(FormatarCPF("123"), QString("123"));
    EXPECT_EQ(FormatarCEP("30130-010"), QString("30.130-010"));
    // The false argument drops only the dot; the hyphen stays.
    EXPECT_EQ(FormatarCEP("30130010", false), QString("30130-010"));
    EXPECT_EQ(FormatarCEP("3013"), QString("3013"));
}

}  // namespace
