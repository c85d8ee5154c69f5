#pragma once

#include "platform/db/memory_table.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVector>
#include <QWidget>
#include <functional>

class QTableView;

namespace transport {

// A column of one of the CT-e editor's lists.
struct TColunaListaCTe {
    enum class TTipo { Texto, Inteiro, Moeda, Data, Codigo, Catalogo };
    QString Campo;
    QString Titulo;
    TTipo Tipo = TTipo::Texto;
    int Largura = 120;
    int Tamanho = 0;               // the most characters of a text (0: the column's size)
    bool Maiusculas = false;       // typed text in upper case
    bool SomentePositivo = false;  // an amount greater than 0
    bool SoDigitos = false;        // a masked text: only its digits are stored
    QStringList Itens;             // Codigo: "1 - M3", ...; the code stored
    platform::db::MemoryTable* Catalogo = nullptr;  // Catalogo: key first
    QString Chave, Exibicao;
    // The columns its drop-down shows (field, caption); empty: the shown field alone.
    QVector<std::pair<QString, QString>> ColunasCatalogo;
    std::function<QString(const QVariant&)> Formatar;  // the shown text, when it is not plain
};

// The rows of a list as an editable model, with a last column of delete buttons. A typed cell
// puts the row in edit; it is posted when another row is chosen or Enter is pressed.
class TModeloListaCTe : public QAbstractTableModel {
    Q_OBJECT
public:
    TModeloListaCTe(platform::db::MemoryTable& Tabela, QVector<TColunaListaCTe> Colunas,
                    QObject* parent = nullptr);
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;
    void Recarregar();
    const QVector<TColunaListaCTe>& Colunas() const { return FColunas; }
    int ColunaExcluir() const { return int(FColunas.size()); }
    QString Texto(int Coluna, const QVariant& Valor) const;
    // A value refused by its column (the message); the cell keeps its value.
    std::function<void(const QString&)> AoRecusar;
    std::function<void(const QString& Campo)> AoAlterar;
    platform::db::MemoryTable& Tabela() const { return FTabela; }

private:
    platform::db::MemoryTable& FTabela;
    QVector<TColunaListaCTe> FColunas;
};

// The editors of the cells: a drop-down for a coded or catalogued column, a line for the rest.
class TDelegadoListaCTe : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TDelegadoListaCTe(TModeloListaCTe& Modelo, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), FModelo(Modelo) {}
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                      const QModelIndex& indice) const override;

private:
    TModeloListaCTe& FModelo;
};

// The grid of a list: entering it appends a pending row (after Preparar gave its key) and
// turns the tab's keys off; leaving it cancels what was not posted and turns them on again.
class TGradeListaCTe : public QWidget {
    Q_OBJECT
public:
    TGradeListaCTe(platform::db::MemoryTable& Tabela, QVector<TColunaListaCTe> Colunas,
                   QWidget* parent = nullptr);
    QTableView* Visao() const { return FVisao; }
    TModeloListaCTe* Modelo() const { return FModelo; }
    platform::db::MemoryTable& Tabela() const { return FModelo->Tabela(); }
    void Recarregar();
    // Entering and leaving the grid (focus), as the tab's focus watch calls them.
    void Entrar();
    void Sair();
    bool Ativa() const { return FAtiva; }
    // Posts the pending or changed row; false (the message shown) when refused.
    bool PostarAtual();

    // The tab's hooks: a new row's key, the row's check before posting (raises), the question
    // of the delete button (true to delete), the keys of the tab on or off.
    std::function<void(platform::db::MemoryTable&)> NovaLinha;
    std::function<void(platform::db::MemoryTable&)> Postar;
    std::function<bool()> ConfirmarExclusao;
    QString FalhaExclusao;
    std::function<void(bool)> TeclasDaAba;
    std::function<void(const QString&)> Avisar;
    // Deletes the current row after the question (the delete button).
    void Excluir(int Linha);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QTableView* FVisao = nullptr;
    TModeloListaCTe* FModelo = nullptr;
    bool FAtiva = false;
    bool FMovendo = false;
};

// The delete button of a read-only grid's last column (a column of no field): its caption and
// the hint of the lists' delete buttons.
class TDelegadoExcluirCTe : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool helpEvent(QHelpEvent* evento, QAbstractItemView* visao, const QStyleOptionViewItem& opcao,
                   const QModelIndex& indice) override;

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
};

inline const QString kDicaExcluirCTe =
    QString::fromUtf8("Excluir registro|Solicita a exclusão do registro selecionado na grade.");
inline const QString kValorPositivoCTe = QString::fromUtf8("Informe um valor maior que zero.");

}  // namespace transport
