#pragma once

#include <QComboBox>
#include <QStringList>

class QStandardItemModel;
class QTableView;

namespace platform::ui {

// A drop-down whose list shows each entry in columns under their captions (a lookup: the
// closed box and the typed text show the first column, the entry's key is its data).
class TComboColunas : public QComboBox {
    Q_OBJECT
public:
    explicit TComboColunas(QWidget* parent = nullptr);

    // The captions of the list's columns; clears the entries.
    void DefinirColunas(const QStringList& Titulos);
    // One entry: its texts by column (missing ones blank) and its key. Columns named in
    // AlinharDireita are right-aligned (amounts).
    void AdicionarLinha(const QStringList& Textos, const QVariant& Chave);
    void AlinharDireita(const QList<int>& Colunas) { FDireita = Colunas; }
    // Removes every entry, keeping the columns.
    void Limpar();

    QStringList Titulos() const;
    // The text of an entry's column.
    QString Texto(int Linha, int Coluna) const;
    QTableView* Tabela() const { return FTabela; }

    void showPopup() override;

private:
    QStandardItemModel* FModelo = nullptr;
    QTableView* FTabela = nullptr;
    QList<int> FDireita;
};

}  // namespace platform::ui
