#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>
#include <utility>

#include "analytics/analyses/core/resultado_analise.h"

namespace analytics {

// The key of a subtotal: the mask, then per grouping position set in it "N;" for a null cell
// or "V<length>:<key>;" (the length keeps keys holding ";" or ":" apart).
QString ChaveSubtotalAnalise(int Mascara, const QVector<TCelulaResultadoAnalise>& Celulas,
                             int Grupos);

// A group level of a pivot cell: the result column of the field and its value (the group key;
// null or empty for a null group).
using TNivelDinamicaAnalise = std::pair<int, QVariant>;

// The pivot table's lookups over one result: every total the pivot shows is the database's
// subtotal row of exactly that combination of grouping fields (mask 0 the total, the full mask
// the groups), never a sum of cells; labels tell registrations of one name apart by their code.
class TDinamicaAnalise {
public:
    // Grupos: the grouping fields of the executed view (its rows and columns).
    void Montar(const TResultadoAnalise& Resultado, int Grupos);

    // The value of measure column Medida for the cell whose row and column groups are
    // Niveis; nothing when the database returned no such combination or no value.
    std::optional<long double> CalcularTotal(int Medida,
                                             const QVector<TNivelDinamicaAnalise>& Niveis) const;
    // The label of a group value of field Campo (below the grouping count), or Padrao.
    QString TextoGrupo(int Campo, const QVariant& Valor, const QString& Padrao) const;
    // A measure value as the window shows it; "Sem base" without value.
    QString TextoValor(int Medida, const QVariant& Valor) const;

    const QHash<QString, TLinhaResultadoAnalise>& Subtotais() const { return FSubtotaisPivot; }
    const QHash<QString, QString>& Rotulos() const { return FRotulosPivot; }

private:
    QVector<TCelulaResultadoAnalise> CelulasDe(int Campo, const QVariant& Valor) const;

    QVector<TColunaResultadoAnalise> FColunas;
    int FGrupos = 0;
    QHash<QString, TLinhaResultadoAnalise> FSubtotaisPivot;
    QHash<QString, QString> FRotulosPivot;
};

// The bar chart of one measure over the first 30 groups in the result's order.
struct TGraficoAnalise {
    QString Titulo;        // "<measure> · até 30 grupos na ordem da visão" and the omitted note
    QString Serie;         // the measure's name (also the value axis title)
    QString FormatoValor;  // the value captions' format
    QVector<std::pair<QString, double>> Barras;  // category, value
};

// The measure list of the chart: codes and names in column order, and the one to select (the
// layout's when it is a measure, else the first; -1 without measures).
struct TMedidasGraficoAnalise {
    QStringList Codigos;
    QStringList Nomes;
    int Selecionada = -1;
};
TMedidasGraficoAnalise MedidasGraficoAnalise(const TResultadoAnalise& Resultado,
                                             const QString& MedidaLayout);

// The chart of the measure Codigo (empty chart when no column has it).
TGraficoAnalise MontarGraficoAnalise(const TResultadoAnalise& Resultado, int Grupos,
                                     const QString& Codigo, const TDinamicaAnalise& Dinamica);

}  // namespace analytics
