/*
 * Draws a set of dashboard points as a horizontal bar or line diagram and writes its own value
 * captions over the plot. Preencher empties the chart, rebuilds series and axes, and fills two
 * parallel lists: the caption items and their positions in value coordinates. PosicionarLegendas
 * turns those coordinates into pixels after a fill, a resize or a change of the plot area. Clicks
 * on a bar or line go through ClicarPonto, which emits the point's index. Refilling replaces the
 * contents of the chart and keeps the QChart object.
 */
#include "analytics/dashboard/ui/grafico_central.h"

#include "analytics/dashboard/ui/estilos_central.h"

#include "platform/report/display_format.h"
#include "platform/ui/fontes.h"

#include <QGraphicsSimpleTextItem>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

namespace analytics {

TGraficoCentralVisao::TGraficoCentralVisao(QWidget* parent) : QChartView(parent) {
    auto* grafico = new QChart();
    grafico->setTitleFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), 19, true));
    grafico->setTitleBrush(TEstilosCentral::TextoGrafico());
    grafico->legend()->setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), 13));
    grafico->legend()->setAlignment(Qt::AlignBottom);
    setChart(grafico);
    setRenderHint(QPainter::Antialiasing);
    // The captions follow the plot area whenever the chart lays itself out again.
    connect(grafico, &QChart::plotAreaChanged, this, [this] { PosicionarLegendas(); });
}

// The patterns use a comma for grouping and a point for decimals; the separators shown come from
// the settings passed along with them. With the Brazilian ones 1234.5 as fmMoeda reads "R$
// 1.234,50". Formats without a case of their own, percentages among them, get two decimals and no
// unit.
QString TGraficoCentralVisao::FormatoLegenda(TFormatoMedidaCentral Formato) {
    switch (Formato) {
        case TFormatoMedidaCentral::fmMoeda:
            return QStringLiteral("R$ #,##0.00");
        case TFormatoMedidaCentral::fmInteiro:
            return QStringLiteral("#,##0");
        case TFormatoMedidaCentral::fmDecimal:
            return QStringLiteral("#,##0.####");
        default:
            return QStringLiteral("#,##0.00");
    }
}

// The captions are children of the chart, not of a series, so they would outlive removeAllSeries
// and are deleted by hand. Title, series names, FBarras and the visibility flags keep their last
// values.
void TGraficoCentralVisao::Limpar() {
    qDeleteAll(FLegendas);
    FLegendas.clear();
    FPosicoes.clear();
    QChart* g = chart();
    g->removeAllSeries();
    // removeAxis hands ownership back to the caller, hence the delete; removeAllSeries deletes the
    // series itself.
    for (QAbstractAxis* eixo : g->axes())
        g->removeAxis(eixo), delete eixo;
    FPontos = 0;
}

void TGraficoCentralVisao::DefinirTitulo(const QString& Titulo) {
    chart()->setTitle(Titulo);
}

QString TGraficoCentralVisao::Titulo() const {
    return chart()->title();
}

void TGraficoCentralVisao::Preencher(const TGraficoCentral& Grafico, const QString& TituloEixoValor,
                                     const QColor& CorAtual, const QColor& CorTextoAtual) {
    setUpdatesEnabled(false);
    Limpar();
    QChart* g = chart();
    g->setTitle(Grafico.Titulo);
    FBarras = Grafico.Horizontal;
    FPontos = int(Grafico.Pontos.size());
    FSerie[0] = Grafico.Serie.isEmpty() ? QStringLiteral("Atual") : Grafico.Serie;
    FSerie[1] =
        Grafico.SerieComparada.isEmpty() ? QStringLiteral("Anterior") : Grafico.SerieComparada;
    FVisivel[1] = Grafico.Comparar;
    FTituloEixo = FBarras ? TituloEixoValor : QString();

    QStringList categorias;
    // Both bounds start at 0, so zero stays on the axis even when all values lie on one side.
    // Anterior counts only when comparing, otherwise values that are not shown would stretch the
    // range.
    double menor = 0;
    double maior = 0;
    for (const TPontoCentral& p : Grafico.Pontos) {
        categorias << p.Rotulo;
        menor = std::min({menor, p.Valor.ToDouble(), Grafico.Comparar ? p.Anterior.ToDouble() : 0});
        maior = std::max({maior, p.Valor.ToDouble(), Grafico.Comparar ? p.Anterior.ToDouble() : 0});
    }
    auto* categoria = new QBarCategoryAxis(g);
    categoria->append(categorias);
    // The value axis' marks in the Brazilian format ("1.725"), five of them over the range.
    auto* valor = new QCategoryAxis(g);
    const double folga = Grafico.Horizontal ? 1.35 : 1.15;  // room for the captions
    // Each bound moves away from zero: a greatest value of 100 gives 135 for bars, so the longest
    // bar takes about 74% of the width and its caption fits beside it; a line diagram gets 115.
    // Without a positive value the maximum is 1, which keeps the range from being empty when all
    // values are 0 or there are no points.
    const double minimo = menor < 0 ? menor * folga : 0;
    const double maximo = maior > 0 ? maior * folga : 1;
    valor->setRange(minimo, maximo);
    valor->setStartValue(minimo);
    valor->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const platform::base::TFormatSettings marcas = platform::base::TFormatSettings::Brazilian();
    // Marks are appended in ascending order, as QCategoryAxis requires. A range of 0 to 1 needs
    // decimals for its steps of 0.25; from a range of 8 the step is at least 2, so whole numbers
    // tell the marks apart.
    for (int k = 0; k <= 4; ++k) {
        const double v = minimo + (maximo - minimo) * k / 4;
        const QString rotulo = platform::report::FormatFloat(
            maximo - minimo >= 8 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.##"), v, marcas);
        // On a very small range two marks can round to the same text; the later one is dropped,
        // since category labels must be unique.
        if (!valor->categoriesLabels().contains(rotulo))
            valor->append(rotulo, v);
    }
    const QFont texto = platform::ui::FontePixels(QStringLiteral("Segoe UI"), 13);
    categoria->setLabelsFont(texto);
    valor->setLabelsFont(texto);
    categoria->setLabelsColor(TEstilosCentral::TextoGrafico());
    valor->setLabelsColor(TEstilosCentral::TextoGrafico());
    valor->setTitleText(FTituloEixo);
    valor->setTitleFont(texto);

    const platform::base::TFormatSettings br = platform::base::TFormatSettings::Brazilian();
    const QString formato = FormatoLegenda(Grafico.Formato);
    if (FBarras) {
        auto* serie = new QHorizontalBarSeries(g);
        auto* atual = new QBarSet(FSerie[0]);
        atual->setColor(CorAtual);
        atual->setBorderColor(CorAtual);
        atual->setLabelColor(CorTextoAtual);
        serie->append(atual);
        QBarSet* anterior = nullptr;
        if (Grafico.Comparar) {
            anterior = new QBarSet(FSerie[1]);
            anterior->setColor(TEstilosCentral::Anterior());
            anterior->setBorderColor(TEstilosCentral::Anterior());
            serie->append(anterior);
        }
        for (const TPontoCentral& p : Grafico.Pontos) {
            atual->append(p.Valor.ToDouble());
            if (anterior)
                anterior->append(p.Anterior.ToDouble());
        }
        g->addSeries(serie);
        g->addAxis(categoria, Qt::AlignLeft);
        g->addAxis(valor, Qt::AlignBottom);
        // attachAxis works only when the series and the axis already belong to the chart, so both
        // are added first.
        serie->attachAxis(categoria);
        serie->attachAxis(valor);
        connect(serie, &QHorizontalBarSeries::clicked, this,
                [this](int indice, QBarSet*) { ClicarPonto(indice); });
    } else {
        // Both line series are created and filled even without a comparison, the second one then
        // being hidden; in the bar diagram the second set is left out instead.
        QLineSeries* series[2] = {new QLineSeries(g), new QLineSeries(g)};
        const QColor cores[2] = {CorAtual, TEstilosCentral::Anterior()};
        for (int s = 0; s < 2; ++s) {
            series[s]->setName(FSerie[s]);
            QPen caneta(cores[s]);
            caneta.setWidth(2);
            caneta.setStyle(FTracado[s]);
            series[s]->setPen(caneta);
            series[s]->setPointsVisible(true);
        }
        for (int i = 0; i < FPontos; ++i) {
            // The x value is the point's index, which is also the centre of that category on a
            // QBarCategoryAxis; the click handler below relies on this.
            series[0]->append(i, Grafico.Pontos[i].Valor.ToDouble());
            series[1]->append(i, Grafico.Pontos[i].Anterior.ToDouble());
        }
        g->addAxis(categoria, Qt::AlignBottom);
        g->addAxis(valor, Qt::AlignLeft);
        for (int s = 0; s < 2; ++s) {
            g->addSeries(series[s]);
            series[s]->attachAxis(categoria);
            series[s]->attachAxis(valor);
            series[s]->setVisible(FVisivel[s]);
            // A click can land between two points, so x is rounded to the nearer one: 2.4 reports
            // point 2 and 2.6 reports point 3.
            connect(series[s], &QLineSeries::clicked, this,
                    [this](const QPointF& ponto) { ClicarPonto(int(std::lround(ponto.x()))); });
        }
        // The legend shows the compared series only when it is visible.
        const auto marcadores = g->legend()->markers(series[1]);
        for (auto* m : marcadores)
            m->setVisible(FVisivel[1]);
    }

    // Value captions in the chart's format, with comma and point.
    const QFont fonteLegenda = platform::ui::FontePixels(QStringLiteral("Segoe UI"), 13);
    for (int s = 0; s < (Grafico.Comparar ? 2 : 1); ++s)
        for (int i = 0; i < FPontos; ++i) {
            const Currency v = s == 0 ? Grafico.Pontos[i].Valor : Grafico.Pontos[i].Anterior;
            auto* item =
                new QGraphicsSimpleTextItem(platform::report::FormatFloat(formato, v, br), g);
            item->setFont(fonteLegenda);
            item->setBrush(TEstilosCentral::TextoGrafico());
            FLegendas << item;
            // Item and position share an index, so they must be added as a pair. With two bars per
            // category each caption is shifted towards its own bar: point 3 is stored at 2.8 for
            // the current value and 3.2 for the compared one.
            FPosicoes << QPointF(i + (FBarras && Grafico.Comparar ? (s == 0 ? -0.2 : 0.2) : 0),
                                 v.ToDouble());
        }
    setUpdatesEnabled(true);
    // The plot area may have settled before the captions existed, so they are placed once
    // explicitly.
    PosicionarLegendas();
}

void TGraficoCentralVisao::PosicionarLegendas() {
    QChart* g = chart();
    const auto series = g->series();
    // Layout signals and resizes can arrive while the chart is empty or half built.
    if (series.isEmpty() || FPontos == 0)
        return;
    const QRectF area = g->plotArea();
    // QCategoryAxis derives from QValueAxis, so this cast finds the value axis, while
    // QBarCategoryAxis fails it.
    const QValueAxis* eixo = nullptr;
    for (QAbstractAxis* a : g->axes())
        if (auto* v = qobject_cast<QValueAxis*>(a))
            eixo = v;
    for (int i = 0; i < FLegendas.size(); ++i) {
        const QPointF& p = FPosicoes[i];
        const QRectF r = FLegendas[i]->boundingRect();
        QPointF tela;
        if (FBarras && eixo && eixo->max() > eixo->min()) {
            // Categories from the bottom up, the value along the horizontal axis.
            const double faixa = area.height() / FPontos;
            // With 3 points in an area 300 pixels high each band is 100: point 0 alone is centred
            // 50 above the bottom, and with a comparison its captions, at -0.2 and 0.2, sit 30 and
            // 70 above it.
            const double y = area.bottom() - (p.x() + 0.5) * faixa;
            const double x =
                area.left() + (p.y() - eixo->min()) / (eixo->max() - eixo->min()) * area.width();
            tela = QPointF(x + 4, y - r.height() / 2);
        } else {
            // Both series share the same axes, so the first one can map the points of either. The
            // caption is centred above its point with a gap of 4: a 40 by 16 text for a point at
            // (100, 80) goes to (80, 60).
            tela = g->mapToPosition(p, series.first()) + QPointF(-r.width() / 2, -r.height() - 4);
        }
        FLegendas[i]->setPos(tela);
    }
}

void TGraficoCentralVisao::resizeEvent(QResizeEvent* evento) {
    // The base class resizes the chart first; the captions are then placed from the new plot area.
    QChartView::resizeEvent(evento);
    PosicionarLegendas();
}

// The series getters accept any index: outside 0 and 1 they answer with an empty name, not visible
// and Qt::NoPen.
QString TGraficoCentralVisao::NomeSerie(int Serie) const {
    return Serie >= 0 && Serie < 2 ? FSerie[Serie] : QString();
}

bool TGraficoCentralVisao::SerieVisivel(int Serie) const {
    return Serie >= 0 && Serie < 2 && FVisivel[Serie];
}

Qt::PenStyle TGraficoCentralVisao::TracadoSerie(int Serie) const {
    return Serie >= 0 && Serie < 2 ? FTracado[Serie] : Qt::NoPen;
}

QStringList TGraficoCentralVisao::MarcasEixoValor() const {
    for (QAbstractAxis* a : chart()->axes())
        if (auto* c = qobject_cast<QCategoryAxis*>(a))
            return c->categoriesLabels();
    return {};
}

QStringList TGraficoCentralVisao::Legendas() const {
    QStringList r;
    for (const auto* item : FLegendas)
        r << item->text();
    return r;
}

void TGraficoCentralVisao::ClicarPonto(int Indice) {
    emit PontoClicado(Indice);
}

}  // namespace analytics
