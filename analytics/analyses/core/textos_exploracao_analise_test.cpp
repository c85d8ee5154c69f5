// The exploration window's criteria line, totals and status texts.
#include "analytics/analyses/core/textos_exploracao_analise.h"

#include <gtest/gtest.h>

#include <QDate>

#include "platform/base/date_time.h"

namespace analytics {
namespace {

using T = TTipoCampoAnalise;

// Texto and Chave stay empty, so an expected text can come only from the number, the null flag and
// the column type.
TCelulaResultadoAnalise Numero(long double n, bool nulo = false) {
    TCelulaResultadoAnalise c;
    c.Numero = n;
    c.Nulo = nulo;
    return c;
}

// One grouping column and two measures, with one total cell per column. The last total is null to
// bring out "Sem base", and 10 rows against 40 groups stand for a result cut by the ranking.
TResultadoAnalise Resultado() {
    TResultadoAnalise r;
    r.Periodo = {platform::base::DateToTDateTime(QDate(2026, 3, 1)),
                 platform::base::DateToTDateTime(QDate(2026, 3, 31))};
    r.ConsultadoEm = platform::base::DateTimeToTDateTime(QDate(2026, 4, 2), QTime(8, 5, 9));
    r.Colunas = {{"VENDEDOR", "Vendedor", T::tcTexto, false},
                 {"VALOR", "Valor vendido", T::tcMoeda, true},
                 {"TICKET", "Ticket médio", T::tcMoeda, true}};
    r.Linhas.resize(10);
    r.Total.Celulas = {Numero(0, true), Numero(12345.6), Numero(0, true)};
    r.GruposAntesDoRanking = 40;
    return r;
}

TEST(TextosExploracaoAnaliseTest, CriteriaByDataset) {
    TDefinicaoAnalise d = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
    // The second filter names a field that the datasets do not have, so its raw code must appear
    // in the criteria.
    d.Filtros = {{QStringLiteral("VENDEDOR"), TOperadorFiltroAnalise::ofIgual, "7", false},
                 {QStringLiteral("SUMIU"), TOperadorFiltroAnalise::ofIgual, "x", false}};
    TResultadoAnalise r = Resultado();
    struct Caso {
        const char* Conjunto;
        const char* Esperado;
    };
    // The filters are the same in each case, but VENDEDOR becomes "Vendedor" only under VENDAS.
    // The other two datasets lack the field, so the code itself is expected.
    const Caso casos[] = {
        {"VENDAS",
         "Emissão: 01/03/2026 a 31/03/2026 · Consultado em 02/04/2026 08:05:09 · Vendedor: 7 · "
         "SUMIU: x"},
        {"FINANCEIRO",
         "Saldo atual · Vencimento: 01/03/2026 a 31/03/2026 · Consultado em 02/04/2026 "
         "08:05:09 · VENDEDOR: 7 · SUMIU: x"},
        {"ESTOQUE", "Posição atual · Consultado em 02/04/2026 08:05:09 · VENDEDOR: 7 · SUMIU: x"},
    };
    for (const Caso& c : casos) {
        d.Conjunto = QString::fromLatin1(c.Conjunto);
        EXPECT_EQ(CriteriosExportacaoAnalise(d, r), QString::fromUtf8(c.Esperado)) << c.Conjunto;
    }
    // Never consulted: no moment.
    r.ConsultadoEm = 0;
    d.Conjunto = QStringLiteral("ESTOQUE");
    // Without filters or moment, only the stock reference may remain, with no trailing separator.
    d.Filtros.clear();
    EXPECT_EQ(CriteriosExportacaoAnalise(d, r), QString::fromUtf8("Posição atual"));
}

TEST(TextosExploracaoAnaliseTest, TotalsAndStatusLines) {
    const TResultadoAnalise r = Resultado();
    EXPECT_EQ(TotalResultadoAnalise(r),
              QString::fromUtf8(
                  "Total do recorte · Valor vendido: R$ 12.345,60 · Ticket médio: Sem base"));
    // The 10 comes from the number of rows and the 40 from GruposAntesDoRanking.
    EXPECT_EQ(EstadoResultadoAnalise(r),
              QString::fromUtf8("10 grupos exibidos de 40 · consultado em 02/04/2026 08:05:09. "
                                "Total anterior ao ranking."));
    EXPECT_EQ(ErroAtualizacaoAnalise(QStringLiteral("Falha.")),
              QString::fromUtf8("Atualização não concluída: Falha. O resultado anterior, se "
                                "presente, está desatualizado."));

    TPaginaDetalheAnalise p;
    p.Dados.Colunas = ColunasDetalheAnalise();
    // Resized cells start as zero and not null, so only the cell at index 5, the one the total
    // line reads, needs a value.
    p.Dados.Total.Celulas.resize(p.Dados.Colunas.size());
    p.Dados.Total.Celulas[5] = Numero(987.5);
    // Blank rows are enough because the status line reads just their count: the first document is
    // min(450, 200 + 1) = 201 and the last 200 + 200 = 400.
    p.Dados.Linhas.resize(200);
    p.Deslocamento = 200;
    p.TotalRegistros = 450;
    EXPECT_EQ(TotalPaginaDetalheAnalise(p), QStringLiteral("Valor total do recorte: R$ 987,50"));
    EXPECT_EQ(EstadoPaginaDetalheAnalise(p),
              QString::fromUtf8("Documentos 201 a 400 de 450 · exportação da página atual."));
    // An empty cut: no document, not "1 a 0".
    p.Dados.Linhas.clear();
    // Here the first number is min(0, 0 + 1) = 0 and the last is 0 + 0.
    p.Deslocamento = 0;
    p.TotalRegistros = 0;
    EXPECT_EQ(EstadoPaginaDetalheAnalise(p),
              QString::fromUtf8("Documentos 0 a 0 de 0 · exportação da página atual."));
}

}  // namespace
}  // namespace analytics
