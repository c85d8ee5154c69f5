#pragma once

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

    QBarSeries* Serie = nullptr;
    QBarSet* Valores = nullptr;
    QBarCategoryAxis* Categorias = nullptr;
    QValueAxis* Eixo = nullptr;
};

}  // namespace analytics
