// The item dialog's rules without the window: PIS/COFINS of an item, when the grade lets the
// dialog close, and the product record prefilled from an item field by field.
#include "tools/nfeimport/wizard/core/regras_item_cadastro.h"

#include <gtest/gtest.h>

namespace tools::nfeimport {
namespace {

// Covers both sides of each limit: rates of 0 and below, and bases that are given, zero or
// negative. In the last row the base of -5 is replaced by the total, so 1.65 % of 80 gives 1.32.
TEST(RegrasItemCadastroTest, PisAndCofinsOfAnItem) {
    const struct {
        double aliquota, base, total, baseEsperada, valorEsperado;
    } casos[] = {
        {1.65, 0, 200, 200, 3.30},   // an empty base takes the item's total
        {7.6, 100, 200, 100, 7.60},  // a base given stays
        {0, 150, 200, 0, 0},         // a rate of 0 clears base and value
        {-1, 150, 200, 0, 0},       {1.65, -5, 80, 80, 1.32},
    };
    for (const auto& c : casos) {
        const TImpostoItem r = CalcularImpostoItem(c.aliquota, c.base, c.total);
        EXPECT_DOUBLE_EQ(r.Base, c.baseEsperada) << c.aliquota << " " << c.base;
        // The value goes through a division and a product in binary floating point, so it is
        // compared with a tolerance; the base is only copied and can be compared more strictly.
        EXPECT_NEAR(r.Valor, c.valorEsperado, 1e-9) << c.aliquota << " " << c.base;
    }
}

// Purchased quantity times package size must match the grade: 10 x 12 needs 120, and 119 or 0
// keeps the dialog open. Without a grade the same 0 is accepted.
TEST(RegrasItemCadastroTest, TheGradeClosesAtFourPlaces) {
    const struct {
        bool grade;
        double compra, embalagem, qtGrade;
        bool fecha;
    } casos[] = {{true, 10, 12, 120, true}, {true, 10, 12, 119, false},
                 {true, 10, 12, 0, false},  {false, 10, 12, 0, true},
                 {true, 0.1, 3, 0.3, true}, {true, 0.1, 3, 0.3001, false}};
    // In binary, 0.1 x 3 is slightly more than 0.3, so the fifth row passes only if the comparison
    // tolerates it; 0.3001 differs in the fourth place and must fail.
    for (const auto& c : casos)
        EXPECT_EQ(ItemPodeFechar(c.grade, c.compra, c.embalagem, c.qtGrade), c.fecha)
            << c.compra << " x " << c.embalagem << " / " << c.qtGrade;
}

// The monetary amounts are all different, so a value copied into the wrong field of the record
// shows up as a mismatch.
TEST(RegrasItemCadastroTest, TheProductRecordOfAnItemFieldByField) {
    TItemMercadoria i;
    i.DescricaoNota = QStringLiteral("CAMISETA M");
    i.VlUnitario = 12.5;
    i.Unidade = QStringLiteral("PC");
    i.CstA = 2;
    i.CstB = QStringLiteral("10");
    i.TipoServico = 1401;
    i.SituacaoTributaria = QStringLiteral("F");
    i.BaseIcms = 90;
    i.AliquotaIcms = 18;
    i.NCM = QStringLiteral("61091000");
    i.CEST = QStringLiteral("2803800");
    i.EAN = QStringLiteral("7891000315507");
    // The blanks are deliberate input: the record must come out with "102".
    i.CSOSN = QStringLiteral(" 102 ");
    i.QtUnitaria = 120;
    i.VlDesconto = 1;
    i.VlFrete = 2;
    i.VlOutros = 3;
    i.VlIpi = 4;
    i.VlDifal = 5;
    i.VlFCP = 6;
    i.VFCPST = 0.5;
    i.VlIcmsSt = 7;
    i.VlUnitarioMaisImpostos = 13.9;
    i.Codigo = QStringLiteral("ABC-1");
    const QDateTime entrada(QDate(2026, 12, 30), QTime(8, 0));
    // The first pass stands for a registration, with an entry date, and the second for an edit,
    // with an invalid one. Everything but the date must come out the same.
    for (const bool cadastro : {true, false}) {
        SCOPED_TRACE(cadastro);
        const TProduto p = ProdutoDoItem(i, cadastro ? entrada : QDateTime(), 55);
        EXPECT_EQ(p.DataEntrada.isValid(), cadastro);
        if (cadastro) {
            EXPECT_EQ(p.DataEntrada, entrada);
        }
        // Not supplied by the item, so it keeps its default, as do VlrDespesa and ControlaSerie
        // further down.
        EXPECT_EQ(p.IdProduto, 0);
        EXPECT_EQ(p.Descricao, QStringLiteral("CAMISETA M"));
        EXPECT_DOUBLE_EQ(p.ValorUnitario, 12.5);
        EXPECT_EQ(p.Unidade, QStringLiteral("PC"));
        EXPECT_EQ(p.CstA, 2);
        EXPECT_EQ(p.CstB, QStringLiteral("10"));
        EXPECT_EQ(p.TipoServico, 1401);
        EXPECT_EQ(p.SituacaoTributaria, QStringLiteral("F"));
        EXPECT_DOUBLE_EQ(p.BaseIcms, 90);
        EXPECT_DOUBLE_EQ(p.Aliquota, 18);
        EXPECT_EQ(p.NCM, QStringLiteral("61091000"));
        EXPECT_EQ(p.CEST, QStringLiteral("2803800"));
        EXPECT_EQ(p.CodigoBarra, QStringLiteral("7891000315507"));
        EXPECT_EQ(p.CSOSN, QStringLiteral("102"));
        EXPECT_DOUBLE_EQ(p.Quantidade, 120);
        EXPECT_DOUBLE_EQ(p.VlrDesconto, 1);
        EXPECT_DOUBLE_EQ(p.VlrFrete, 2);
        EXPECT_DOUBLE_EQ(p.VlrAcrescimo, 3);
        EXPECT_DOUBLE_EQ(p.VlrIPI, 4);
        EXPECT_DOUBLE_EQ(p.VlrDifal, 5);
        // The sum of VlFCP 6 and VFCPST 0.5, the one amount here that is not a straight copy.
        EXPECT_DOUBLE_EQ(p.VlrFCP, 6.5);
        EXPECT_DOUBLE_EQ(p.VlrICMSST, 7);
        EXPECT_DOUBLE_EQ(p.VlrDespesa, 0);
        EXPECT_DOUBLE_EQ(p.VlrUntMaisImpostos, 13.9);
        // The supplier comes from the function's argument, while the code beside it comes from the
        // item.
        EXPECT_EQ(p.CodigoFornecedor.IdFornecedor, 55);
        EXPECT_EQ(p.CodigoFornecedor.Codigo, QStringLiteral("ABC-1"));
        EXPECT_FALSE(p.ControlaSerie);
    }
}

}  // namespace
}  // namespace tools::nfeimport
