#pragma once

#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVariant>

namespace purchasing {

// A cell of the quotation's typed grids: it sorts by its key (a number, or a text compared in
// the lists' Portuguese order) instead of by the text it shows.
class TCelulaCotacao : public QTableWidgetItem {
public:
    explicit TCelulaCotacao(const QString& Texto, const QVariant& Chave = {});
    void DefinirChave(const QVariant& Chave);
    bool operator<(const QTableWidgetItem& Outra) const override;
};

// A header click sorts the grid's rows by the column (a second click on it reverses); typing
// in a cell does not move its row. Each row keeps its record (RegistroDaLinha), so the grid's
// order may differ from the table's.
void OrdenarPeloCabecalho(QTableWidget* Grade);
// The record of the row (Qt::UserRole of its first cell), -1 when none.
int RegistroDaLinha(const QTableWidget* Grade, int Linha);
void DefinirRegistroDaLinha(QTableWidget* Grade, int Linha, int Registro);
// The row showing the record, -1 when none.
int LinhaDoRegistro(const QTableWidget* Grade, int Registro);

}  // namespace purchasing
