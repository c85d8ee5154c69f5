#include "analytics/analyses/ui/grafico_barras_analise.h"

#include <QtCharts/QChart>

namespace analytics {

TGraficoBarrasAnalise::TGraficoBarrasAnalise(QWidget* parent) : QChartView(parent) {
    auto* grafico = new QChart();
    grafico->legend()->hide();
    grafico->setTitle(QStringLiteral("Resultado"));
    Serie = new QBarSeries(grafico);
    Valores = new QBarSet(QStringLiteral("Medida"));
    Serie->append(Valores);
    Serie->setLabelsVisible(true);
    grafico->addSeries(Serie);
    Categorias = new QBarCategoryAxis(grafico);
    Eixo = new QValueAxis(grafico);
    grafico->addAxis(Categorias, Qt::AlignBottom);
    grafico->addAxis(Eixo, Qt::AlignLeft);
    Serie->attachAxis(Categorias);
    Serie->attachAxis(Eixo);
    setChart(grafico);
}

void TGraficoBarrasAnalise::Limpar() {
    Valores->remove(0, Valores->count());
    Categorias->clear();
    chart()->setTitle(QString());
}

void TGraficoBarrasAnalise::Mostrar(const TGraficoAnalise& Grafico) {
    Limpar();
    Valores->setLabel(Grafico.Serie);
    Eixo->setTitleText(Grafico.Serie);
    chart()->setTitle(Grafico.Titulo);
    QStringList categorias;
    double maior = 0;
    for (const auto& [categoria, valor] : Grafico.Barras) {
        categorias << categoria;
        Valores->append(valor);
        maior = std::max(maior, valor);
    }
    Categorias->append(categorias);
    Eixo->setRange(std::min(0.0, Eixo->min()), maior > 0 ? maior * 1.1 : 1);
    Serie->setLabelsFormat(QStringLiteral("@value"));
}

}  // namespace analytics
