#pragma once

#include "platform/db/memory_table.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QVector>
#include <QWidget>
#include <functional>

class QLabel;
class QTableView;

namespace serviceorders {

// A column of an editable grid of the general order editor.
struct TColunaEdicaoOSGeral {
    enum class TTipo { Texto, Inteiro, Moeda, Data, DataHora, Marcacao, Lista };
    QString Campo;
    QString Titulo;
    TTipo Tipo = TTipo::Texto;
    bool SomenteLeitura = false;
    int Tamanho = 0;  // the most characters a text cell takes (0: no limit)
    // Lista: the catalogue offered (key field and shown field); without a catalogue, Opcoes.
    platform::db::MemoryTable* Catalogo = nullptr;
    QString Chave;
    QString Exibicao;
    QStringList Opcoes;
    bool Soma = false;  // footer sum, "#0.00"
    // A value the cell refuses (it keeps the one it had).
    std::function<bool(const QVariant& Valor)> Aceita;
    int Largura = 110;
};

// The rows of a memory table as an editable model: a cell typed puts the row in edit (it
// stays there until Postar); a check box writes "S" or "N".
class TModeloEdicaoOSGeral : public QAbstractTableModel {
    Q_OBJECT
public:
    TModeloEdicaoOSGeral(platform::db::MemoryTable& Tabela, QVector<TColunaEdicaoOSGeral> Colunas,
                         QObject* parent = nullptr);

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;

    void Recarregar();
    const QVector<TColunaEdicaoOSGeral>& Colunas() const { return FColunas; }
    TColunaEdicaoOSGeral& Coluna(int i) { return FColunas[i]; }
    int IndiceColuna(const QString& Campo) const;
    void DefinirSomenteLeitura(bool Valor) { FSomenteLeitura = Valor; }
    // After a cell of the row was written (field name).
    std::function<void(const QString& Campo)> AoAlterar;
    // Shown text of a value of a column.
    QString Texto(int Coluna, const QVariant& Valor) const;

private:
    platform::db::MemoryTable& FTabela;
    QVector<TColunaEdicaoOSGeral> FColunas;
    bool FSomenteLeitura = false;
};

// Editors of the cells by the column's kind: a list as a combo, texts limited to the column's
// size, dates as dd/MM/yyyy.
class TDelegadoEdicaoOSGeral : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TDelegadoEdicaoOSGeral(TModeloEdicaoOSGeral& Modelo, QObject* parent = nullptr);
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                      const QModelIndex& indice) const override;

private:
    TModeloEdicaoOSGeral& FModelo;
};

// An editable grid over a memory table with its footer sums; Insert appends a row through the
// new-row handler. The table's cursor follows the current row; leaving a row in edit runs the
// before-post check (a DbError is shown as the validation warning and the row stays current and in
// edit) and posts it.
class TGradeEdicaoOSGeral : public QWidget {
    Q_OBJECT
public:
    TGradeEdicaoOSGeral(platform::db::MemoryTable& Tabela, QVector<TColunaEdicaoOSGeral> Colunas,
                        QWidget* parent = nullptr);

    // The new-row handler and the before-post check.
    std::function<void()> NovaLinha;
    std::function<void()> AntesDeGravar;
    // After the current row changed (also after a reload).
    std::function<void()> AoMudarLinha;

    // Posts a row in edit through the check; a failure raises.
    void Postar();
    // Postar, then a new row (new-row handler) made current.
    void Incluir();
    void ExcluirAtual();
    void Recarregar();
    void DefinirSomenteLeitura(bool Valor);
    // The value of a cell typed as the user would (through the model).
    bool Digitar(int Linha, const QString& Campo, const QVariant& Valor);
    void SelecionarLinha(int Linha);
    int LinhaAtual() const;
    QString Rodape(const QString& Campo) const;

    platform::db::MemoryTable& Tabela() { return FTabela; }
    TModeloEdicaoOSGeral* Modelo() { return FModelo; }
    QTableView* Visao() { return FVisao; }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void LinhaMudou(int Atual, int Anterior);
    void AtualizarRodape();

    platform::db::MemoryTable& FTabela;
    TModeloEdicaoOSGeral* FModelo = nullptr;
    QTableView* FVisao = nullptr;
    QLabel* FRodape = nullptr;
    bool FMudando = false;
};

}  // namespace serviceorders
