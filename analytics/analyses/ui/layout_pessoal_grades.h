#pragma once

#include <QVector>

#include "analytics/analyses/core/layout_pessoal_analise.h"
#include "analytics/analyses/ui/pivot_analise.h"
#include "analytics/analyses/ui/tabela_resultado_analise.h"

namespace analytics {

// The arrangement of the two controls, widths stored at 96 dots per inch.
TLayoutPessoalAnalise CapturarLayoutPessoal(const QString& Conjunto, const QString& MedidaGrafico,
                                            TApresentacaoAnalise Apresentacao, int Dpi,
                                            const QVector<TColunaResultadoAnalise>& Colunas,
                                            const TPivotAnalise& Pivot,
                                            const TGradeResultadoAnalise& Grade);

// Arranges the controls; false when an entry found no column (a field removed since) or put a
// measure outside the data area (or a group field into it): that entry is skipped.
bool AplicarLayoutPessoal(const TLayoutPessoalAnalise& Layout, TGradeResultadoAnalise& Grade,
                          TPivotAnalise& Pivot, int Dpi,
                          const QVector<TColunaResultadoAnalise>& Colunas);

}  // namespace analytics
