#include "analytics/performance/ui/grafico_desempenho.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

namespace analytics {

TGraficoDesempenho::TGraficoDesempenho(TTipo Tipo, QWidget* parent)
    : QChartView(new QChart(), parent), FTipo(Tipo) {
    chart()->legend()->hide();
    chart()->setMargins(QMargins(2, 2, 2, 2));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(240, 150);
    // The axes stay for the chart's life: axes removed before the chart is first shown leave
    // their labels drawn.
    FEixoX = new QBarCategoryAxis();
    FEixoY = new QValueAxis();
    FEixoY->setLabelFormat(QStringLiteral("%.0f"));
    chart()->addAxis(FEixoX, Qt::AlignBottom);
    chart()->addAxis(FEixoY, Qt::AlignLeft);
    FEixoX->setVisible(false);
    FEixoY->setVisible(false);
}

void TGraficoDesempenho::DefinirTitulo(const QString& Titulo) {
    FTitulo = Titulo;
    // The title is drawn as rich text: the description is escaped, the line break kept.
    chart()->setTitle(Titulo.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

void TGraficoDesempenho::Mostrar(const QVector<TValorGrafico>& Valores) {
    FValores = Valores;
    FColunas = nullptr;
    QChart* grafico = chart();
    grafico->removeAllSeries();
    FEixoX->clear();
    FEixoX->setVisible(!Valores.isEmpty());
    FEixoY->setVisible(!Valores.isEmpty());
    if (Valores.isEmpty())
        return;
    QStringList categorias;
    double maximo = 0;
    for (const TValorGrafico& v : Valores) {
        // Category texts must differ from one another; the group without an hour is blank.
        QString rotulo = v.Rotulo;
        while (categorias.contains(rotulo))
            rotulo += QLatin1Char(' ');
        categorias << rotulo;
        maximo = qMax(maximo, v.Valor);
    }
    FEixoX->append(categorias);
    FEixoY->setRange(0, maximo > 0 ? maximo * 1.1 : 1);
    auto* eixoX = FEixoX;
    auto* eixoY = FEixoY;
    if (FTipo == TTipo::Colunas) {
        auto* serie = new QBarSeries();
        FColunas = new QBarSet(QString());
        for (const TValorGrafico& v : Valores)
            FColunas->append(v.Valor);
        serie->append(FColunas);
        grafico->addSeries(serie);
        serie->attachAxis(eixoX);
        serie->attachAxis(eixoY);
        connect(FColunas, &QBarSet::clicked, this, &TGraficoDesempenho::valorClicado);
    } else {
        auto* linha = new QLineSeries();
        // One hour alone is drawn across its category, or the area would have no width.
        if (Valores.size() == 1) {
            linha->append(-0.5, Valores.at(0).Valor);
            linha->append(0.5, Valores.at(0).Valor);
        }
        for (int i = 0; Valores.size() > 1 && i < Valores.size(); ++i)
            linha->append(i, Valores.at(i).Valor);
        auto* area = new QAreaSeries(linha);
        grafico->addSeries(area);
        area->attachAxis(eixoX);
        area->attachAxis(eixoY);
    }
}

}  // namespace analytics
