#pragma once

#include <QString>
#include <QVector>

#include "analytics/analyses/core/resultado_analise.h"
#include "analytics/analyses/core/visoes_analise.h"

namespace analytics {

// The views of a panel's blocks for one run, in block order: each loaded from the repository
// with the applicable global filters added and, when it follows the panel period (and is no
// stock view), the panel's period as fixed dates. A block that cannot be loaded (no
// repository, a removed or archived view, no right) stays with "Visão <id> · <message>" as its
// name and no dataset.
QVector<TVisaoAnalise> PrepararBlocosPainelAnalise(IAcessoVisoesAnalise* Repositorio,
                                                   const TDefinicaoAnalise& Painel,
                                                   const TPeriodoAnalise& PeriodoPainel);

// " · Filtros globais aplicados: ..." and " · Não se aplicam a este bloco: ..." for a block of
// that dataset (empty without a dataset or without global filters).
QString NotaFiltrosGlobaisAnalise(const TDefinicaoAnalise& Painel, const QString& ConjuntoBloco);

// The context line of a finished block: the error, a result without columns, or the result's
// context and moment; the global-filter note appended.
QString ContextoBlocoPainelAnalise(const QString& Erro, const TResultadoAnalise& Resultado,
                                   const QString& Nota);

// The panel's arrangement for a client width: one column below 1040 (scaled) pixels, else
// two; rows of 280 (scaled) pixels for the visible blocks.
struct TArranjoPainelAnalise {
    int Colunas = 2;
    int Linhas = 0;
    int AlturaLinha = 280;
    int Altura = 0;
};
TArranjoPainelAnalise AjustarPainelAnalise(int LarguraCliente, int BlocosVisiveis, double Escala);

}  // namespace analytics
