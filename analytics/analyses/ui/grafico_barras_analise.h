#pragma once

#include <QGraphicsSimpleTextItem>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include "analytics/analyses/core/dinamica_analise.h"

namespace analytics {

// The bar chart of one measure: a bar diagram without legend, the title on top, string
// categories and one series whose values carry their captions.
class TGraficoBarrasAnalise : public QChartView {
public:
    explicit TGraficoBarrasAnalise(QWidget* parent = nullptr);
    void Mostrar(const TGraficoAnalise& Grafico);
    void Limpar();

    // The value captions in the measure's format with the Brazilian separators, one per bar.
    QStringList Legendas() const;

    QBarSeries* Serie = nullptr;
    QBarSet* Valores = nullptr;
    QBarCategoryAxis* Categorias = nullptr;
    QValueAxis* Eixo = nullptr;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void PosicionarLegendas();

    QVector<QGraphicsSimpleTextItem*> FLegendas;
    QVector<double> FValores;
};

}  // namespace analytics
