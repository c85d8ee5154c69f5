/*
 * Checks that the column table, the types and sizes derived from it, the defaults of a new CFOP
 * and the display texts agree, and that comparison notices a change in a single column.
 */
#include "tax/cfop/core/dados_cfop.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

TEST(DadosCFOPTest, ColumnsTypesAndDisplayTextsFollowTheColumnTable) {
    ASSERT_EQ(ColunasCFOP().size(), 20u);
    EXPECT_STREQ(ColunasCFOP().at(0).Nome, "CFOP_IDCFOP");
    EXPECT_STREQ(ColunasCFOP().at(19).Nome, "CFOP_CONSIDERA_VENDA");
    for (int i = 0; i < kTotalColunasCFOP; ++i) {
        // Columns 0, 7 and 10 to 17 hold integers, so the integer member pointer must be set there
        // and null elsewhere.
        const bool inteiro = i == 0 || i == 7 || (i >= 10 && i <= 17);
        EXPECT_EQ(TipoCampoCFOP(i) == TTipoCampoCFOP::tcInteiro, inteiro) << i;
        EXPECT_EQ(ColunasCFOP().at(i).Inteiro != nullptr, inteiro) << i;
    }
    EXPECT_EQ(TipoCampoCFOP(2), TTipoCampoCFOP::tcMemo);
    EXPECT_EQ(TamanhoCampoCFOP(1), 30);
    EXPECT_EQ(TamanhoCampoCFOP(3), 1);

    const TDadosCFOP d = NovoCFOP();
    EXPECT_FALSE(d.Codigo.FPresente);
    EXPECT_EQ(d.Tipo.FValor, "E");
    EXPECT_EQ(d.Operacao.FValor, "D");
    EXPECT_EQ(d.IPI.FValor, "N");
    EXPECT_EQ(d.Venda.FValor, "S");
    EXPECT_EQ(ExibirCodigoCFOP(5102), "5.102");
    EXPECT_EQ(ExibirTipo("S"), QString::fromUtf8("Saída"));
    EXPECT_EQ(ExibirTipo("Z"), "Z");
    EXPECT_EQ(ExibirOperacao("F"), "Fora do Estado");
    EXPECT_EQ(ExibirOperacao("X"), "X");
}

TEST(DadosCFOPTest, EqualityTellsAbsentFromEmptyAndComparesEveryField) {
    TDadosCFOP a = NovoCFOP(), b = NovoCFOP();
    EXPECT_TRUE(CFOPIguais(a, b));
    // The member is set directly because DefinirCampoCFOP would turn an empty value back into an
    // absent one.
    b.Resumo = ValorOpcionalTexto(QString());
    EXPECT_FALSE(CFOPIguais(a, b)) << "an empty text is not NULL";
    for (int i = 0; i < kTotalColunasCFOP; ++i) {
        TDadosCFOP c = a;
        // Neither 7 nor "Z" may be a default of NovoCFOP, or the copy would still equal a.
        DefinirCampoCFOP(
            c, i, TipoCampoCFOP(i) == TTipoCampoCFOP::tcInteiro ? QVariant(7) : QVariant("Z"));
        EXPECT_FALSE(CFOPIguais(a, c)) << i;
    }
}

}  // namespace
}  // namespace tax
