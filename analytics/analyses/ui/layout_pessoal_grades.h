#pragma once

#include <QPair>
#include <QTableView>
#include <QVector>

#include "analytics/analyses/core/layout_pessoal_analise.h"
#include "analytics/analyses/ui/pivot_analise.h"

namespace analytics {

// The result's table view: 27 columns, column k showing result column k (its tag), with the
// multi-column sort kept in priority order (first entry sorts first).
class TGradeResultadoAnalise : public QTableView {
public:
    explicit TGradeResultadoAnalise(QWidget* parent = nullptr);
    QVector<QPair<int, Qt::SortOrder>> Ordenacao;
};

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
