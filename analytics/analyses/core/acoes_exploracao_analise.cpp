/*
 * Derives the enabled state of every window action from a snapshot of the situation; nothing is
 * kept between calls. Most flags are gated by livre, so while a read runs Cancelar is the one
 * action left enabled, though VoltarVisivel and the hints ignore the read. Some flags build on
 * earlier ones, CSV on Excel and the layout actions on MenuLayout, so the order of assignment
 * matters.
 */
#include "analytics/analyses/core/acoes_exploracao_analise.h"

namespace analytics {

TAcoesExploracaoAnalise AcoesExploracaoAnalise(const TSituacaoExploracaoAnalise& S) {
    TAcoesExploracaoAnalise a;
    const bool livre = !S.Lendo;
    const bool painel = S.Conjunto == QLatin1String("PAINEL");
    a.Atualizar = livre;
    a.Cancelar = S.Lendo;
    a.Filtros = livre && S.TemParametros;
    a.Excel = livre && ExportacaoAnalisePermitida(S.Permissoes, S.Conjunto) &&
              S.ResultadoComColunas && !painel;
    a.CSV = a.Excel;
    a.Previa = livre && VisaoAnalisePermitida(S.Permissoes, S.Conjunto) && S.ResultadoComColunas &&
               !painel;
    a.MenuLayout = livre && S.VisaoSalva && S.TemRepositorio && !painel;
    a.RestaurarLayout = a.MenuLayout;
    a.SalvarLayout = a.MenuLayout && S.ResultadoComColunas;
    a.MedidaGrafico = livre && S.ResultadoComMedidas;
    a.Detalhar = livre && S.ResultadoComLinhas && !painel;
    a.Origem = livre && S.AbaDetalhe && S.DocumentoFocado && S.OrigemPermitida;
    a.Anterior = livre && S.AbaDetalhe && S.Deslocamento > 0;
    // The sum is the end of the page shown: 0 + 200 < 450 leaves more to read, 400 + 50 < 450 does
    // not.
    a.Proxima = livre && S.AbaDetalhe && S.Deslocamento + S.LinhasPagina < S.TotalRegistros;
    a.Voltar = livre;
    a.VoltarVisivel = (S.PainelConfigurado && !painel) || S.AbaDetalhe;
    a.Datas = livre && S.PeriodoVisivel;
    a.Parametros = livre;
    // Each block gets an entry, even one with an empty dataset, so that an index in Ampliar is
    // also the block's index in ConjuntosBlocos.
    for (const QString& conjunto : S.ConjuntosBlocos) {
        a.Ampliar << (livre && !conjunto.isEmpty() && conjunto != QLatin1String("PAINEL") &&
                      VisaoAnalisePermitida(S.Permissoes, conjunto));
    }
    if (S.AbaDetalhe) {
        a.DicaExcel = QString::fromUtf8(
            "Exportar Excel|Exportar a página atual do detalhamento, com todas as colunas.");
        a.DicaCSV = QString::fromUtf8(
            "Exportar CSV|Exportar a página atual do detalhamento, com todas as colunas.");
        a.DicaPrevia = QString::fromUtf8("Prévia|Abrir a prévia da página atual do detalhamento.");
    } else {
        a.DicaExcel = QString::fromUtf8(
            "Exportar Excel|Exportar o resultado consultado, com todas as colunas e na ordem da "
            "visão.");
        a.DicaCSV = QString::fromUtf8(
            "Exportar CSV|Exportar o resultado consultado, com todas as colunas e na ordem da "
            "visão.");
        a.DicaPrevia = QString::fromUtf8(
            "Prévia|Abrir a prévia tabular do resultado consultado para impressão e PDF.");
    }
    return a;
}

}  // namespace analytics
