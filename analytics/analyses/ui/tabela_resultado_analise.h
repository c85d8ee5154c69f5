#pragma once

#include <QAbstractTableModel>
#include <QPair>
#include <QTableView>
#include <QVector>
#include <QWidget>

#include "analytics/analyses/core/resultado_analise.h"

namespace analytics {

// The cells of a result for a table of a fixed number of columns: column t shows result column
// t (its tag). The display text has the Brazilian separators and "Sem base" for a null cell;
// the edit role holds the value (null, the date, the rounded integer, the text or the number).
class TModeloTabelaAnalise : public QAbstractTableModel {
public:
    explicit TModeloTabelaAnalise(int Colunas, QObject* parent = nullptr);

    void Mostrar(const TResultadoAnalise& Resultado);
    const TResultadoAnalise& Resultado() const { return FResultado; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    int FColunas;
    TResultadoAnalise FResultado;
};

// The footer line under a table: under each shown column the footer of its tag, kept in step
// with the header's order and widths.
class TRodapeTabelaAnalise : public QWidget {
public:
    explicit TRodapeTabelaAnalise(QTableView* Tabela);

    // The text and value under the column of that tag.
    QString Texto(int Tag) const;
    std::optional<long double> Valor(int Tag) const;
    void Recalcular(const TResultadoAnalise& Resultado);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableView* FTabela;
    QVector<QString> FTextos;
    QVector<std::optional<long double>> FValores;
};

// A table view of a result (the result's table, the drill-down and a panel's blocks): a fixed
// number of tagged columns, the footer with the total of the cut, the multi-column sort kept in
// priority order (first entry sorts first). No editing.
class TGradeResultadoAnalise : public QTableView {
public:
    explicit TGradeResultadoAnalise(QWidget* parent = nullptr, int Colunas = 27);

    TModeloTabelaAnalise* Modelo() const { return FModelo; }
    TRodapeTabelaAnalise* Rodape() const { return FRodape; }
    QVector<QPair<int, Qt::SortOrder>> Ordenacao;

protected:
    void updateGeometries() override;

private:
    TModeloTabelaAnalise* FModelo;
    TRodapeTabelaAnalise* FRodape;
};

// Fills a table with a result: columns back in tag order, sorting cleared, a column shown only
// under a result column, with its name and a width of 130 pixels (170 for text, 120 for a date)
// at 96 dots per inch scaled to Dpi; one row per result row; the footers recomputed.
void PreencherTabelaAnalise(TGradeResultadoAnalise& Grade, const TResultadoAnalise& Resultado,
                            int Dpi);

}  // namespace analytics
