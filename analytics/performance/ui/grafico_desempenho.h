#pragma once

#include "analytics/performance/store/consultas_desempenho.h"

#include <QChartView>
#include <QVector>

class QBarCategoryAxis;
class QBarSet;
class QValueAxis;

namespace analytics {

// A chart of the performance windows: columns (per day or month) or an area (per hour) over
// the points of one query, a title of one or two lines, no legend. A click on a column gives
// its point's index (valorClicado).
class TGraficoDesempenho : public QChartView {
    Q_OBJECT
public:
    enum class TTipo { Colunas, Area };
    TGraficoDesempenho(TTipo Tipo, QWidget* parent = nullptr);

    // The title as set ("\n" between its lines).
    void DefinirTitulo(const QString& Titulo);
    QString Titulo() const { return FTitulo; }
    void Mostrar(const QVector<TValorGrafico>& Valores);
    // Empties the chart (its query closed); the title stays.
    void Limpar() { Mostrar({}); }
    const QVector<TValorGrafico>& Valores() const { return FValores; }
    bool Vazio() const { return FValores.isEmpty(); }
    // The column set of a column chart (null for an area chart or without points).
    QBarSet* Colunas() const { return FColunas; }

signals:
    void valorClicado(int Indice);

private:
    TTipo FTipo;
    QString FTitulo;
    QVector<TValorGrafico> FValores;
    QBarSet* FColunas = nullptr;
    QBarCategoryAxis* FEixoX = nullptr;
    QValueAxis* FEixoY = nullptr;
};

}  // namespace analytics
