// Capturing and applying the personal layout on the table view and the pivot.
#include "analytics/analyses/ui/layout_pessoal_grades.h"

#include <gtest/gtest.h>

#include <QHeaderView>

namespace analytics {
namespace {

using T = TTipoCampoAnalise;

TResultadoAnalise Resultado() {
    TResultadoAnalise r;
    // Columns 0 and 1 are group fields, 2 and 3 measures; the tests use these indexes as header
    // sections and pivot fields.
    r.Colunas = {{"VENDEDOR", "Vendedor", T::tcTexto, false},
                 {"MES", QString::fromUtf8("Mês"), T::tcTexto, false},
                 {"VALOR", "Valor vendido", T::tcMoeda, true},
                 {"TICKET", QString::fromUtf8("Ticket médio"), T::tcMoeda, true}};
    TLinhaResultadoAnalise l;
    l.Celulas.resize(4);
    l.Celulas[0].Chave = QStringLiteral("7");
    l.Celulas[1].Chave = QStringLiteral("2026-01");
    r.Linhas = {l};
    r.Total.Celulas.resize(4);
    return r;
}

TEST(LayoutPessoalGradesTest, CaptureThenApplyGivesTheSameArrangement) {
    const TResultadoAnalise r = Resultado();
    TGradeResultadoAnalise grade;
    TPivotAnalise pivot;
    pivot.Carregar(r, 2, 1);
    QHeaderView* h = grade.horizontalHeader();
    h->moveSection(h->visualIndex(3), 0);  // TICKET first
    h->resizeSection(2, 300);
    h->setSectionHidden(1, true);
    // The position in this list is the priority: TICKET sorts first, descending, then VENDEDOR,
    // ascending.
    grade.Ordenacao = {{3, Qt::DescendingOrder}, {0, Qt::AscendingOrder}};
    // Puts the month in front of the seller in the row area, so the expected field order there is
    // {1, 0}.
    pivot.MoverCampo(1, TAreaLayoutAnalise::alLinha, 0);
    pivot.DefinirCampoVisivel(0, false);  // the seller hidden through the header menu

    const TLayoutPessoalAnalise capturado = CapturarLayoutPessoal(
        "VENDAS", "TICKET", TApresentacaoAnalise::aaDinamica, 144, r.Colunas, pivot, grade);
    ASSERT_EQ(capturado.Colunas.size(), 4);
    // Entries follow the visual order, so the moved TICKET comes first although its logical index
    // is 3. The loop below looks the others up by code for the same reason.
    EXPECT_EQ(capturado.Colunas[0].Codigo, QStringLiteral("TICKET"));
    EXPECT_EQ(capturado.Colunas[0].Prioridade, 0);
    EXPECT_EQ(capturado.Colunas[0].Ordenacao, TOrdenacaoLayoutAnalise::olDecrescente);
    for (const auto& c : capturado.Colunas) {
        if (c.Codigo == QLatin1String("VALOR")) {
            EXPECT_EQ(c.Largura, 200);  // 300 pixels at 144 dots per inch
        }
        if (c.Codigo == QLatin1String("MES")) {
            EXPECT_FALSE(c.Visivel);
        }
        if (c.Codigo == QLatin1String("VENDEDOR")) {
            EXPECT_EQ(c.Prioridade, 1);
        }
    }
    // Stored and read back, then applied to fresh controls on a 96 dots-per-inch screen.
    const TLayoutPessoalAnalise lido = LerLayoutPessoal(EscreverLayoutPessoal(capturado));
    TGradeResultadoAnalise outra;
    TPivotAnalise outroPivot;
    outroPivot.Carregar(r, 2, 1);
    EXPECT_TRUE(AplicarLayoutPessoal(lido, outra, outroPivot, 96, r.Colunas));
    // The 300 pixels captured at 144 dots per inch were stored as 200, and at 96 dots per inch
    // they are applied unchanged.
    EXPECT_EQ(outra.horizontalHeader()->sectionSize(2), 200);
    EXPECT_EQ(outra.horizontalHeader()->logicalIndex(0), 3);
    EXPECT_TRUE(outra.horizontalHeader()->isSectionHidden(1));
    EXPECT_EQ(outra.Ordenacao, grade.Ordenacao);  // the two sorts in priority order
    EXPECT_EQ(outroPivot.CamposDaArea(TAreaLayoutAnalise::alLinha), (QVector<int>{1, 0}));
    EXPECT_FALSE(outroPivot.CampoVisivel(0));
    EXPECT_TRUE(outroPivot.CampoVisivel(1));
    EXPECT_FALSE(capturado.Eixos[0].Visivel);
    TLayoutPessoalAnalise denovo = CapturarLayoutPessoal(
        "VENDAS", "TICKET", TApresentacaoAnalise::aaDinamica, 144, r.Colunas, outroPivot, outra);
    // The axes can be compared whole, widths included: their width is computed from a nominal 150,
    // which at 144 dots per inch becomes 225 and is stored as 150 again.
    EXPECT_EQ(denovo.Eixos, capturado.Eixos);
    // Column widths are left out of this comparison. The second table was laid out at 96 dots per
    // inch but is captured here as if at 144, so its 200 pixels give about 133, not the 200 stored
    // before.
    for (int i = 0; i < denovo.Colunas.size(); ++i) {
        EXPECT_EQ(denovo.Colunas[i].Codigo, capturado.Colunas[i].Codigo);
        EXPECT_EQ(denovo.Colunas[i].Ordem, capturado.Colunas[i].Ordem);
        EXPECT_EQ(denovo.Colunas[i].Visivel, capturado.Colunas[i].Visivel);
        EXPECT_EQ(denovo.Colunas[i].Ordenacao, capturado.Colunas[i].Ordenacao);
        EXPECT_EQ(denovo.Colunas[i].Prioridade, capturado.Colunas[i].Prioridade);
    }
}

TEST(LayoutPessoalGradesTest, EntriesThatNoLongerFitAreSkipped) {
    const TResultadoAnalise r = Resultado();
    TLayoutPessoalAnalise l;
    l.Conjunto = QStringLiteral("VENDAS");
    l.Colunas = {
        {QStringLiteral("F_REMOVIDA"), 0, 100, 0, true, TOrdenacaoLayoutAnalise::olNenhuma},
        {QStringLiteral("VALOR"), 1, 100, 0, true, TOrdenacaoLayoutAnalise::olNenhuma}};
    TGradeResultadoAnalise grade;
    TPivotAnalise pivot;
    pivot.Carregar(r, 2, 1);
    EXPECT_FALSE(AplicarLayoutPessoal(l, grade, pivot, 96, r.Colunas));  // the removed measure
    // VALOR, logical column 2, still reaches its stored position 1, so one missing entry does not
    // stop those after it.
    EXPECT_EQ(grade.horizontalHeader()->visualIndex(2), 1);              // the rest applied

    // A measure put into the row area is not applied and stays in the data area.
    TLayoutPessoalAnalise medidaNaLinha;
    medidaNaLinha.Conjunto = QStringLiteral("VENDAS");
    // The code exists this time; it is the area that makes the pivot refuse the move.
    medidaNaLinha.Eixos = {{QStringLiteral("VALOR"), TAreaLayoutAnalise::alLinha, 0, 150, true}};
    EXPECT_FALSE(AplicarLayoutPessoal(medidaNaLinha, grade, pivot, 96, r.Colunas));
    EXPECT_EQ(pivot.AreaDoCampo(2), TAreaLayoutAnalise::alMedida);
}

}  // namespace
}  // namespace analytics
