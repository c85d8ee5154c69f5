#pragma once

#include "analytics/dashboard/core/dados_central.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QtCharts/QChartView>

class QGraphicsSimpleTextItem;

namespace analytics {

// One chart view of the dashboard: a horizontal bar diagram or a line diagram over the points
// of a TGraficoCentral, series 0 (current) solid and series 1 (compared) dashed, the latter
// shown only when the chart compares, with value captions in the chart's format. A click on a
// bar or near a point reports the point's index.
class TGraficoCentralVisao : public QChartView {
    Q_OBJECT
public:
    explicit TGraficoCentralVisao(QWidget* parent = nullptr);

    // The value-axis title of the bar diagram given by the caller (it depends on the section).
    void Preencher(const TGraficoCentral& Grafico, const QString& TituloEixoValor,
                   const QColor& CorAtual, const QColor& CorTextoAtual);
    void Limpar();
    void DefinirTitulo(const QString& Titulo);

    bool Barras() const { return FBarras; }
    int Pontos() const { return FPontos; }
    QString NomeSerie(int Serie) const;
    bool SerieVisivel(int Serie) const;
    QString TituloEixoValor() const { return FTituloEixo; }
    QString Titulo() const;
    QStringList Legendas() const;
    // The marks of the value axis, with comma and point.
    QStringList MarcasEixoValor() const;
    // The pen of a line series (TracadoComparacao): dashed for the compared one.
    Qt::PenStyle TracadoSerie(int Serie) const;
    // The value-caption format of a chart format ("R$ #,##0.00", "#,##0", ...).
    static QString FormatoLegenda(TFormatoMedidaCentral Formato);

    // Simulates a click on a point (the same path as a mouse click).
    void ClicarPonto(int Indice);

signals:
    void PontoClicado(int Indice);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void PosicionarLegendas();

    bool FBarras = false;
    int FPontos = 0;
    QString FTituloEixo;
    QString FSerie[2];
    bool FVisivel[2] = {true, false};
    Qt::PenStyle FTracado[2] = {Qt::SolidLine, Qt::DashLine};
    QList<QGraphicsSimpleTextItem*> FLegendas;
    QList<QPointF> FPosicoes;  // value space of each caption
};

}  // namespace analytics
