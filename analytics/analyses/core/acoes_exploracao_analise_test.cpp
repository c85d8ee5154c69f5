// The exploration window's actions, state by state.
#include "analytics/analyses/core/acoes_exploracao_analise.h"

#include <gtest/gtest.h>

#include <functional>

namespace analytics {
namespace {

// The names of the actions enabled (and "VoltarVisivel" when shown).
QStringList Ligadas(const TAcoesExploracaoAnalise& a) {
    QStringList s;
    // Ties each flag to its name by hand: a new flag has to be added here too, or the state table
    // below cannot notice it. Ampliar and the hints are left out because they are no single flags;
    // BlocksAndHints checks them.
    const std::pair<const char*, bool> todas[] = {{"Atualizar", a.Atualizar},
                                                  {"Cancelar", a.Cancelar},
                                                  {"Filtros", a.Filtros},
                                                  {"Excel", a.Excel},
                                                  {"CSV", a.CSV},
                                                  {"Previa", a.Previa},
                                                  {"MenuLayout", a.MenuLayout},
                                                  {"RestaurarLayout", a.RestaurarLayout},
                                                  {"SalvarLayout", a.SalvarLayout},
                                                  {"MedidaGrafico", a.MedidaGrafico},
                                                  {"Detalhar", a.Detalhar},
                                                  {"Origem", a.Origem},
                                                  {"Anterior", a.Anterior},
                                                  {"Proxima", a.Proxima},
                                                  {"Voltar", a.Voltar},
                                                  {"VoltarVisivel", a.VoltarVisivel},
                                                  {"Datas", a.Datas},
                                                  {"Parametros", a.Parametros}};
    for (const auto& [nome, ligada] : todas) {
        if (ligada) {
            s << QString::fromLatin1(nome);
        }
    }
    return s;
}

// A saved sales view with its result shown, for a user who may read and export sales.
TSituacaoExploracaoAnalise VendasMostradas() {
    // Starts from the defaults, so no read runs, no panel was configured, the drill-down tab is
    // inactive and the paging numbers are 0. The cases rely on this and set only what differs.
    TSituacaoExploracaoAnalise s;
    s.Permissoes.Usuario = s.Permissoes.Empresa = 1;
    // Exportar is needed beside the right for the dataset: a case below clears it alone and loses
    // Excel and CSV, while Previa stays.
    s.Permissoes.Vendas = s.Permissoes.Exportar = s.Permissoes.ExportarVendas = true;
    s.Conjunto = QStringLiteral("VENDAS");
    s.VisaoSalva = s.TemRepositorio = true;
    s.ResultadoComColunas = s.ResultadoComMedidas = s.ResultadoComLinhas = true;
    s.TemParametros = s.PeriodoVisivel = true;
    return s;
}

// Runs a table of situations, each one the base of VendasMostradas with a small change, and
// compares the complete set of enabled actions. A flag that is wrongly on therefore fails a case
// just as one that is wrongly off.
TEST(AcoesExploracaoAnaliseTest, EachStateEnablesItsActions) {
    // The base set that several cases extend. Cancelar needs a running read, Origem, Anterior and
    // Proxima need the drill-down tab, and VoltarVisivel needs that tab or a panel configured
    // before, so none of them is here.
    const QStringList mostrada = {"Atualizar",     "Filtros",    "Excel",           "CSV",
                                  "Previa",        "MenuLayout", "RestaurarLayout", "SalvarLayout",
                                  "MedidaGrafico", "Detalhar",   "Voltar",          "Datas",
                                  "Parametros"};
    // Ajuste changes the base situation in place, Esperadas may be in any order because both lists
    // are sorted before the comparison, and Nome is printed when the case fails.
    struct Caso {
        const char* Nome;
        std::function<void(TSituacaoExploracaoAnalise&)> Ajuste;
        QStringList Esperadas;
    };
    const Caso casos[] = {
        {"result shown", [](auto&) {}, mostrada},
        {"reading", [](auto& s) { s.Lendo = true; }, {"Cancelar"}},
        {"configured, nothing read",
         [](auto& s) {
             // Each cleared flag takes its own actions away: columns Excel, CSV, Previa and
             // SalvarLayout, measures MedidaGrafico, rows Detalhar. The layout menu stays, since
             // it asks for a saved view and a repository but no result.
             s.ResultadoComColunas = s.ResultadoComMedidas = s.ResultadoComLinhas = false;
             s.TemParametros = false;
         },
         {"Atualizar", "MenuLayout", "RestaurarLayout", "Voltar", "Datas", "Parametros"}},
        {"no export right",
         [](auto& s) { s.Permissoes.Exportar = false; },
         {"Atualizar", "Filtros", "Previa", "MenuLayout", "RestaurarLayout", "SalvarLayout",
          "MedidaGrafico", "Detalhar", "Voltar", "Datas", "Parametros"}},
        {"unsaved view of the editor, no repository",
         [](auto& s) { s.VisaoSalva = s.TemRepositorio = false; },
         {"Atualizar", "Filtros", "Excel", "CSV", "Previa", "MedidaGrafico", "Detalhar", "Voltar",
          "Datas", "Parametros"}},
        {"stock view without period panel nor rows",
         [](auto& s) {
             s.Conjunto = QStringLiteral("ESTOQUE");
             // The rights are judged for the dataset in Conjunto, so the sales rights of the base
             // no longer serve once it is "ESTOQUE".
             s.Permissoes.Estoque = s.Permissoes.ExportarEstoque = true;
             s.PeriodoVisivel = false;
             s.ResultadoComLinhas = false;
         },
         {"Atualizar", "Filtros", "Excel", "CSV", "Previa", "MenuLayout", "RestaurarLayout",
          "SalvarLayout", "MedidaGrafico", "Voltar", "Parametros"}},
        {"a panel",
         [](auto& s) {
             // The columns and rows of the base stay set, which shows that the dataset code alone
             // switches off the export, preview, layout and detail actions. VoltarVisivel stays
             // off too, as the panel itself is what is shown.
             s.Conjunto = QStringLiteral("PAINEL");
             // MedidaGrafico does not look at the dataset, so it goes out only because the
             // measures are cleared here.
             s.ResultadoComMedidas = false;
         },
         {"Atualizar", "Filtros", "Voltar", "Datas", "Parametros"}},
        {"a block opened from its panel", [](auto& s) { s.PainelConfigurado = true; },
         mostrada + QStringList{"VoltarVisivel"}},
        {"first drill-down page of three",
         [](auto& s) {
             // The active tab is enough to show "Voltar ao painel", although no panel was
             // configured. With the offset still 0 there is no previous page, and 0 + 200 < 450
             // gives a next one.
             s.AbaDetalhe = true;
             s.LinhasPagina = 200;
             s.TotalRegistros = 450;
         },
         mostrada + QStringList{"Proxima", "VoltarVisivel"}},
        {"last drill-down page, a permitted document focused",
         [](auto& s) {
             s.AbaDetalhe = true;
             // An offset above 0 enables Anterior, and 400 + 50 reaches the total of 450, so
             // Proxima stays off.
             s.Deslocamento = 400;
             s.LinhasPagina = 50;
             s.TotalRegistros = 450;
             s.DocumentoFocado = s.OrigemPermitida = true;
         },
         mostrada + QStringList{"Origem", "Anterior", "VoltarVisivel"}},
        {"a focused document its source check refuses",
         [](auto& s) {
             s.AbaDetalhe = true;
             s.DocumentoFocado = true;
             // Three rows on a page starting at 0 are the whole set, 0 + 3 < 3 being false, so
             // neither paging action appears and the refused Origem is the point of the case.
             s.LinhasPagina = s.TotalRegistros = 3;
         },
         mostrada + QStringList{"VoltarVisivel"}},
    };
    for (const Caso& c : casos) {
        // A fresh base for each case, so that one adjustment cannot leak into the next.
        TSituacaoExploracaoAnalise s = VendasMostradas();
        c.Ajuste(s);
        QStringList esperadas = c.Esperadas;
        QStringList ligadas = Ligadas(AcoesExploracaoAnalise(s));
        // Sorting removes the order of the table in Ligadas from the comparison; joining gives a
        // single readable string on failure.
        esperadas.sort();
        ligadas.sort();
        EXPECT_EQ(ligadas.join(','), esperadas.join(',')) << c.Nome;
    }
}

// Checks the results that are no single flags: the list with one entry per panel block, and the
// hints, which change with the drill-down tab.
TEST(AcoesExploracaoAnaliseTest, BlocksAndHints) {
    TSituacaoExploracaoAnalise s = VendasMostradas();
    // The window shows a panel here, yet each block is judged by its own dataset, so the sales
    // block can still be enlarged.
    s.Conjunto = QStringLiteral("PAINEL");
    // A sales block, one that failed to load, a stock block without the stock right, a panel.
    s.ConjuntosBlocos = {QStringLiteral("VENDAS"), QString(), QStringLiteral("ESTOQUE"),
                         QStringLiteral("PAINEL")};
    TAcoesExploracaoAnalise a = AcoesExploracaoAnalise(s);
    EXPECT_EQ(a.Ampliar, (QVector<bool>{true, false, false, false}));
    // A running read turns the entries off but keeps all four, so the list still lines up with the
    // blocks.
    s.Lendo = true;
    EXPECT_EQ(AcoesExploracaoAnalise(s).Ampliar, (QVector<bool>{false, false, false, false}));

    EXPECT_EQ(a.DicaExcel, QString::fromUtf8("Exportar Excel|Exportar o resultado consultado, "
                                             "com todas as colunas e na ordem da visão."));
    EXPECT_EQ(a.DicaPrevia, QString::fromUtf8("Prévia|Abrir a prévia tabular do resultado "
                                              "consultado para impressão e PDF."));
    // Lendo is still true from above; the hint texts depend on the tab alone.
    s.AbaDetalhe = true;
    a = AcoesExploracaoAnalise(s);
    EXPECT_EQ(a.DicaCSV, QString::fromUtf8("Exportar CSV|Exportar a página atual do "
                                           "detalhamento, com todas as colunas."));
    EXPECT_EQ(a.DicaPrevia,
              QString::fromUtf8("Prévia|Abrir a prévia da página atual do detalhamento."));
}

}  // namespace
}  // namespace analytics
