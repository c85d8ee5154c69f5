// The panel's block notes, contexts and arrangement.
#include "analytics/analyses/core/painel_analise.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

// The seller filter reaches sales only and the product filter reaches sales and stock, so the
// three datasets show both applied, one of each, and none applied. Applied filters show their
// value; the others are listed by title alone.
TEST(PainelExibicaoTest, GlobalFilterNotesPerBlock) {
    TDefinicaoAnalise painel = DefinicaoPadraoAnalise(QStringLiteral("PAINEL"));
    painel.Filtros = {{QStringLiteral("VENDEDOR"), TOperadorFiltroAnalise::ofIgual, "7", false},
                      {QStringLiteral("PRODUTO"), TOperadorFiltroAnalise::ofIgual, "15", false}};
    EXPECT_EQ(NotaFiltrosGlobaisAnalise(painel, QStringLiteral("VENDAS")),
              QString::fromUtf8(" · Filtros globais aplicados: Vendedor: 7; Produto: 15"));
    EXPECT_EQ(NotaFiltrosGlobaisAnalise(painel, QStringLiteral("ESTOQUE")),
              QString::fromUtf8(" · Filtros globais aplicados: Produto: 15 · Não se aplicam a "
                                "este bloco: Vendedor"));
    EXPECT_EQ(NotaFiltrosGlobaisAnalise(painel, QStringLiteral("FINANCEIRO")),
              QString::fromUtf8(" · Não se aplicam a este bloco: Vendedor; Produto"));
    // A block that failed to load has no dataset and gets no note, even though the panel has
    // filters.
    EXPECT_EQ(NotaFiltrosGlobaisAnalise(painel, QString()), QString());

    // Without columns the result counts as not finished, yet the first check expects the error
    // text because an error takes precedence.
    TResultadoAnalise r;
    EXPECT_EQ(ContextoBlocoPainelAnalise(QStringLiteral("Consulta cancelada."), r, QString()),
              QString::fromUtf8("Não concluído: Consulta cancelada."));
    EXPECT_EQ(ContextoBlocoPainelAnalise(QString(), r, QStringLiteral(" · x")),
              QString::fromUtf8(
                  "Consulta não concluída. Abra a visão para conferir seus parâmetros. · x"));
    // One column is enough for the result to count as finished, even with no rows.
    r.Colunas = {{"VALOR", "Valor", TTipoCampoAnalise::tcMoeda, true}};
    r.Contexto = QStringLiteral("Contexto.");
    r.ConsultadoEm = platform::base::DateTimeToTDateTime(QDate(2026, 3, 15), QTime(10, 0, 5));
    EXPECT_EQ(ContextoBlocoPainelAnalise(QString(), r, QString()),
              QString::fromUtf8("Contexto. · Consultado em 15/03/2026 10:00:05"));
}

TEST(PainelExibicaoTest, TwoColumnsOnAWideWindowOneBelow1040) {
    // Three blocks in two columns need two rows: 2 * 280 = 560.
    const TArranjoPainelAnalise largo = AjustarPainelAnalise(1300, 3, 1);
    EXPECT_EQ(largo.Colunas, 2);
    EXPECT_EQ(largo.Linhas, 2);
    EXPECT_EQ(largo.Altura, 560);
    // One pixel below the limit already gives a single column, and 3 * 280 = 840.
    const TArranjoPainelAnalise estreito = AjustarPainelAnalise(1039, 3, 1);
    EXPECT_EQ(estreito.Colunas, 1);
    EXPECT_EQ(estreito.Linhas, 3);
    EXPECT_EQ(estreito.Altura, 840);
    // Wider than 1040 but below the scaled limit; the row height scales too, 280 * 1.5 = 420.
    const TArranjoPainelAnalise denso = AjustarPainelAnalise(1500, 3, 1.5);
    EXPECT_EQ(denso.Colunas, 1);  // 1040 scaled is 1560
    EXPECT_EQ(denso.AlturaLinha, 420);
}

}  // namespace
}  // namespace analytics
