/*
 * Draws one measure as bars with a caption above each. Mostrar first clears what an earlier call
 * left, then fills the series, categories and value axis from the chart record and creates the
 * captions. FLegendas and FValores run in parallel, one entry per bar, and PosicionarLegendas uses
 * both to place the texts.
 */
#include "analytics/analyses/ui/grafico_barras_analise.h"

#include <QtCharts/QChart>

#include "platform/report/display_format.h"

namespace analytics {

TGraficoBarrasAnalise::TGraficoBarrasAnalise(QWidget* parent) : QChartView(parent) {
    auto* grafico = new QChart();
    grafico->legend()->hide();
    grafico->setTitle(QStringLiteral("Resultado"));
    Serie = new QBarSeries(grafico);
    Valores = new QBarSet(QStringLiteral("Medida"));
    Serie->append(Valores);
    Serie->setLabelsVisible(false);  // captions of our own, in the measure's format
    grafico->addSeries(Serie);
    Categorias = new QBarCategoryAxis(grafico);
    Eixo = new QValueAxis(grafico);
    grafico->addAxis(Categorias, Qt::AlignBottom);
    grafico->addAxis(Eixo, Qt::AlignLeft);
    // A series can be attached only to axes of its own chart, so series and axes are added before
    // this.
    Serie->attachAxis(Categorias);
    Serie->attachAxis(Eixo);
    setChart(grafico);
}

void TGraficoBarrasAnalise::Limpar() {
    // The captions are children of the chart, outside the series, so clearing the bar set would
    // leave them on screen.
    qDeleteAll(FLegendas);
    FLegendas.clear();
    FValores.clear();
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
    // Leaves 10% of headroom for the captions: a highest value of 200 gives an axis up to 220.
    // Without a positive value the top is 1, so the range is not empty.
    Eixo->setRange(0, maior > 0 ? maior * 1.1 : 1);
    const platform::base::TFormatSettings br = platform::base::TFormatSettings::Brazilian();
    for (const auto& barra : Grafico.Barras) {
        FValores << barra.second;
        FLegendas << new QGraphicsSimpleTextItem(
            platform::report::FormatFloat(Grafico.FormatoValor, barra.second, br), chart());
    }
    PosicionarLegendas();
}

QStringList TGraficoBarrasAnalise::Legendas() const {
    QStringList r;
    for (const auto* l : FLegendas) {
        r << l->text();
    }
    return r;
}

void TGraficoBarrasAnalise::PosicionarLegendas() {
    for (int i = 0; i < FLegendas.size(); ++i) {
        // On a category axis bar i is centred at x = i.
        const QPointF topo = chart()->mapToPosition(QPointF(i, FValores[i]), Serie);
        const QRectF caixa = FLegendas[i]->boundingRect();
        FLegendas[i]->setPos(topo.x() - caixa.width() / 2, topo.y() - caixa.height() - 2);
    }
}

void TGraficoBarrasAnalise::resizeEvent(QResizeEvent* evento) {
    // The base class resizes the chart first, because the captions are mapped through its new plot
    // area.
    QChartView::resizeEvent(evento);
    PosicionarLegendas();
}

}  // namespace analytics
