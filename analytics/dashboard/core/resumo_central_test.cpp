// The texts and column places of the dashboard's summary.
#include "analytics/dashboard/core/resumo_central.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

// Eight columns use fixed places with a gap of 4 units: the first ends at 71 and the second starts
// at 75. The last one ends at 895 + 141 = 1036, the full width.
TEST(ResumoCentralTest, ColumnPlaces) {
    const auto oito = PosicoesColunasResumoCentral(8);
    ASSERT_EQ(oito.size(), 8);
    EXPECT_EQ(oito[0], std::make_pair(0.0, 71.0));
    EXPECT_EQ(oito[1], std::make_pair(75.0, 161.0));
    EXPECT_EQ(oito[7], std::make_pair(895.0, 141.0));
    EXPECT_EQ(PosicoesColunasResumoCentral(3).size(), 3);
    // Nine and ten columns share the width evenly, and each gives up 4 units as the gap. Ten
    // columns start 103.6 apart and are 99.6 wide.
    for (int n : {9, 10}) {
        const auto v = PosicoesColunasResumoCentral(n);
        ASSERT_EQ(v.size(), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_DOUBLE_EQ(v[i].first, 1036.0 / n * i);
            EXPECT_DOUBLE_EQ(v[i].second, 1036.0 / n - 4);
        }
    }
}

TEST(ResumoCentralTest, CriteriaPeriodAndDetailTexts) {
    TPaginaCentral p;
    p.Secao = TSecaoCentral::scVendas;
    p.Periodo = {QDate(2026, 3, 1), QDate(2026, 3, 31)};
    p.Referencia = QDate(2026, 4, 2);
    TFiltroCentral f;
    EXPECT_EQ(CriteriosResumoCentral(p, f), QString());  // no selectors: an empty line
    p.Seletores = {
        {QStringLiteral("Vendedor"),
         TCampoFiltroCentral::cfVendedor,
         {{QStringLiteral("-1"), QStringLiteral("Todos")},
          {QStringLiteral("7"), QStringLiteral("ANA")}}},
        {QStringLiteral("Origem"),
         TCampoFiltroCentral::cfOrigem,
         {{QString(), QStringLiteral("Todas")}, {QStringLiteral("CP"), QStringLiteral("Cupom")}}}};
    // Only the seller is set. Code "7" picks ANA, while the untouched origin matches the option
    // with the empty code, so "Todas" is still printed.
    f.Vendedor = 7;
    EXPECT_EQ(CriteriosResumoCentral(p, f), QString::fromUtf8("Vendedor: ANA • Origem: Todas • "));
    EXPECT_EQ(PeriodoResumoCentral(p), QString::fromUtf8("Período: 01/03/2026 a 31/03/2026"));
    // Changing the section alone switches the line from the period to the reference date.
    p.Secao = TSecaoCentral::scFinanceiro;
    EXPECT_EQ(PeriodoResumoCentral(p), QString::fromUtf8("Posição atual em 02/04/2026"));
    TDetalheCentral d;
    d.Titulo = QStringLiteral("Documentos");
    // The first number comes from the rows held by the page, the second from TotalLinhas.
    d.Linhas.resize(200);
    d.TotalLinhas = 450;
    EXPECT_EQ(DetalhamentoResumoCentral(d),
              QString::fromUtf8("Documentos — 200 registro(s) desta página, de 450."));
    EXPECT_EQ(NomeSecaoCentral(TSecaoCentral::scProdutos), QStringLiteral("Produtos e estoque"));
    EXPECT_EQ(FormatoIndicadorResumoCentral(TFormatoMedidaCentral::fmInteiro),
              QStringLiteral("#,##0"));
    // A card's value has no percent pattern: fmPercentual gives the money pattern.
    EXPECT_EQ(FormatoIndicadorResumoCentral(TFormatoMedidaCentral::fmPercentual),
              QStringLiteral("R$ #,##0.00"));
}

}  // namespace
}  // namespace analytics
