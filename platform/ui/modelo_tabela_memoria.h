#pragma once

#include "platform/db/memory_table.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVector>

namespace platform::ui {

// A column of a grid: the table's field, its caption and its width in pixels.
struct TColunaGrade {
    QString Campo;
    QString Titulo;
    int Largura = 100;
};

// Whether the text matches the filter-row pattern, ignoring case: "*" stands for any run of
// characters, "?" for one character, and the pattern matches the beginning of the text (an
// implicit "*" closes it). An empty pattern matches everything.
bool CorrespondeCuringa(const QString& Texto, const QString& Padrao);

// The text shown for a value: integers take a display format made only of zeros ("0000": at
// least four digits); dates are dd/MM/yyyy; the rest its plain text.
QString TextoExibicao(const QVariant& Valor, const QString& Formato);

// A read-only table model over the visible rows of a memory table, with the grid's own
// filter row on top of the table's filter: a row is shown when every column's pattern
// matches its display text. The model does not own the table; call Recarregar after the
// table's rows or its filter changed.
class TModeloTabelaMemoria : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TModeloTabelaMemoria(platform::db::MemoryTable& Tabela, QObject* parent = nullptr);

    platform::db::MemoryTable& Tabela() const { return *FTabela; }
    void DefinirColunas(const QVector<TColunaGrade>& Colunas);
    const QVector<TColunaGrade>& Colunas() const { return FColunas; }

    void Recarregar();
    // The pattern of a column of the filter row; the rows are filtered at once.
    void DefinirFiltro(int Coluna, const QString& Padrao);
    QString Filtro(int Coluna) const { return FFiltros.value(Coluna); }
    void LimparFiltros();
    bool Filtrado() const;

    // The table position (among the table's visible rows) of a model row; -1 when none.
    int PosicaoTabela(int Linha) const;
    // The model row of a table position; -1 when filtered out.
    int LinhaDaPosicao(int Posicao) const;
    QString Texto(int Linha, int Coluna) const;
    // The first row from Inicio on (wrapping) whose text in the column begins with the
    // prefix, ignoring case; -1 when none.
    int LocalizarIncremental(int Coluna, const QString& Prefixo, int Inicio) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void Filtrar();
    int CampoDaColuna(int Coluna) const;

    platform::db::MemoryTable* FTabela;
    QVector<TColunaGrade> FColunas;
    QVector<int> FIndicesCampos;
    QStringList FFiltros;
    QVector<int> FLinhas;  // table positions shown, in order
};

}  // namespace platform::ui
