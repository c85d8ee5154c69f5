// The bar chart widget draws the chart record: 30 bars at most with the title's note, one bar
// "Total" without grouping.
#include "analytics/analyses/ui/grafico_barras_analise.h"

#include <gtest/gtest.h>

#include <QtCharts/QChart>

namespace analytics {
namespace {

using T = TTipoCampoAnalise;

// Makes n groups with falling values, 100 for the first and 100 - i for group i; the first
// semValor groups have a null measure.
TResultadoAnalise Grupos(int n, int semValor) {
    TResultadoAnalise r;
    r.Colunas = {{"CLIENTE", "Cliente", T::tcTexto, false},
                 {"VALOR", "Valor vendido", T::tcMoeda, true}};
    for (int i = 0; i < n; ++i) {
        TLinhaResultadoAnalise l;
        l.Celulas.resize(2);
        l.Celulas[0].Chave = QString::number(i);
        l.Celulas[0].Texto = QStringLiteral("C%1").arg(i);
        l.Celulas[1].Numero = 100 - i;
        l.Celulas[1].Nulo = i < semValor;
        r.Linhas << l;
    }
    return r;
}

TEST(GraficoBarrasAnaliseTest, DrawsTheChartRecord) {
    TGraficoBarrasAnalise g;
    g.resize(1366, 600);
    TDinamicaAnalise d;
    // The limit of 30 groups applies before the null ones are dropped: of 45 groups the first 30
    // are taken, 3 of them have no value, and 27 bars remain.
    TResultadoAnalise r = Grupos(45, 3);
    d.Montar(r, 1);
    g.Mostrar(MontarGraficoAnalise(r, 1, "VALOR", d));
    EXPECT_EQ(g.Valores->count(), 27);
    EXPECT_EQ(g.Categorias->count(), 27);
    EXPECT_EQ(g.chart()->title(),
              QString::fromUtf8(
                  "Valor vendido · até 30 grupos na ordem da visão · 3 grupos sem base omitidos"));
    EXPECT_EQ(g.Eixo->titleText(), QStringLiteral("Valor vendido"));
    EXPECT_EQ(g.Valores->label(), QStringLiteral("Valor vendido"));
    EXPECT_FALSE(g.chart()->legend()->isVisible());
    // Groups 0 to 2 are null, so the first bar is group 3, with its key in parentheses and the
    // value 100 - 3 = 97.
    EXPECT_EQ(g.Categorias->at(0), QStringLiteral("C3 (3)"));
    EXPECT_EQ(g.Valores->at(0), 97);
    ASSERT_EQ(g.Legendas().size(), 27);
    EXPECT_EQ(g.Legendas().first(), QStringLiteral("R$ 97,00"));

    // A result without group columns yields a single bar, and this second Mostrar must replace the
    // 27 earlier ones, not add to them.
    TResultadoAnalise total;
    total.Colunas = {{"VALOR", "Valor vendido", T::tcMoeda, true}};
    TLinhaResultadoAnalise l;
    l.Celulas.resize(1);
    l.Celulas[0].Numero = 42;
    total.Linhas = {l};
    d.Montar(total, 0);
    g.Mostrar(MontarGraficoAnalise(total, 0, "VALOR", d));
    ASSERT_EQ(g.Categorias->count(), 1);
    EXPECT_EQ(g.Categorias->at(0), QStringLiteral("Total"));
    g.Limpar();
    EXPECT_EQ(g.Valores->count(), 0);
    EXPECT_TRUE(g.chart()->title().isEmpty());
}

}  // namespace
}  // namespace analytics
