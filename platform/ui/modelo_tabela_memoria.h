#pragma once

#include "platform/db/memory_table.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

class QCollator;

namespace platform::ui {

// The footer summary of a column: none, the sum of its values, the count of its non-null
// values or their average (a double, 0 without values), all over the rows that pass the
// filters.
enum class TResumoColuna { rcNenhum, rcSoma, rcContagem, rcMedia };

// A column of a grid: the table's field, its caption, its width in pixels and its summary.
struct TColunaGrade {
    QString Campo;
    QString Titulo;
    int Largura = 100;
    TResumoColuna Resumo = TResumoColuna::rcNenhum;
    // Hidden until the user shows it from the header's menu ("Colunas").
    bool Oculta = false;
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
//
// Grouped by columns, the rows are ordered by the group texts and every group gets a header
// row ("Cidade: SANTOS (12)") before its rows; a collapsed group shows only its header. The
// records (rows of data, in display order, collapsed ones included) are reachable through
// QuantidadeRegistros/PosicaoRegistro whatever the grouping.
class TModeloTabelaMemoria : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TModeloTabelaMemoria(platform::db::MemoryTable& Tabela, QObject* parent = nullptr);

    platform::db::MemoryTable& Tabela() const { return *FTabela; }
    void DefinirColunas(const QVector<TColunaGrade>& Colunas);
    const QVector<TColunaGrade>& Colunas() const { return FColunas; }

    void Recarregar();
    // The text of a field of a record when it depends on the record (a value shown with the
    // decimals another column asks for); a null answer leaves the field's display format.
    // Filters and incremental search match the texts it gives. Set before the rows load.
    using TTextoCampo = std::function<QString(int Posicao, int Campo, const QVariant& Valor)>;
    void DefinirTextoCampo(TTextoCampo Texto) { FTextoCampo = std::move(Texto); }
    // The text colour of a record (by its table position); an invalid colour keeps the
    // default.
    using TCorRegistro = std::function<QColor(int Posicao)>;
    void DefinirCorRegistro(TCorRegistro Cor) { FCorRegistro = std::move(Cor); }
    // A column shown as a check box. Estado gives the box of a value: true checked, false
    // unchecked, empty an inactive (disabled, unchecked) box. With Valor the column is the
    // grid's editable one: a click or the space bar toggles the box and writes Valor(checked)
    // into the record's field.
    struct TMarcacaoColuna {
        std::function<std::optional<bool>(const QVariant& Valor)> Estado;
        std::function<QVariant(bool Marcado)> Valor;
    };
    void DefinirMarcacao(int Coluna, TMarcacaoColuna Marcacao);
    bool EhMarcacao(int Coluna) const { return FMarcacoes.contains(Coluna); }
    // Toggles the box of a record's row; false when the cell is not an editable box.
    bool AlternarMarcacao(const QModelIndex& Indice);

    // The pattern of a column of the filter row; the rows are filtered at once.
    void DefinirFiltro(int Coluna, const QString& Padrao);
    QString Filtro(int Coluna) const { return FFiltros.value(Coluna); }
    void LimparFiltros();
    bool Filtrado() const;
    // Prepares the texts the filter of a column matches (the first keystroke then costs no
    // more than the others); the grid calls it when a filter box takes the focus.
    void PrepararFiltro(int Coluna);

    // Sorting by one column (a click on its header): texts in Portuguese order (accents and
    // case folded), numbers, money and dates by value, empty values first; rows that compare
    // equal keep their order. Column -1: the table's own order. Grouped, the rows keep this
    // order inside their groups.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int ColunaOrdem() const { return FColunaOrdem; }
    Qt::SortOrder Ordem() const { return FOrdem; }
    // The sort order as "<column>:<order>;" (order 0 ascending, 1 descending), empty when
    // unsorted: what a list records as its initial order.
    QString TextoOrdem() const;

    // Grouping: the columns in grouping order (empty: none). Groups collapsed before keep
    // their state across filters and reloads.
    void DefinirAgrupamento(const QVector<int>& Colunas);
    const QVector<int>& Agrupamento() const { return FAgrupamento; }
    bool Agrupado() const { return !FAgrupamento.isEmpty(); }
    bool EhGrupo(int Linha) const;
    int NivelGrupo(int Linha) const;  // -1 for a data row
    int QuantidadeNoGrupo(int Linha) const;
    bool GrupoContraido(int Linha) const;
    void AlternarGrupo(int Linha);
    void ContrairGrupos();
    void ExpandirGrupos();
    int QuantidadeGrupos() const { return int(FGrupos.size()); }

    // The records that pass the filters, in display order.
    int QuantidadeRegistros() const { return int(FLinhas.size()); }
    int PosicaoRegistro(int Indice) const { return FLinhas.value(Indice, -1); }

    // Footer summaries over the records that pass the filters.
    bool TemResumo() const;
    // The sum (qint64, double or Currency by the field's values) or the count; invalid for
    // a column without a summary.
    QVariant Resumo(int Coluna) const { return FResumos.value(Coluna); }
    // A summary of any kind over the same records, for a footer that shows more than one.
    QVariant CalcularResumo(int Coluna, TResumoColuna Tipo) const;
    QString TextoResumo(int Coluna) const;
    // The text of a summary value: money and doubles with two decimals and the comma, whole
    // numbers as they are; empty for an invalid value.
    static QString TextoValorResumo(const QVariant& Valor);
    // The footer's text of a column given its own summary's text; an answer replaces it (a
    // null answer keeps it). Asked again whenever the summaries change.
    using TTextoResumo = std::function<QString(int Coluna, const QString& Texto)>;
    void DefinirTextoResumo(TTextoResumo Texto) { FTextoResumo = std::move(Texto); }

    // The table position (among the table's visible rows) of a model row; -1 when none.
    int PosicaoTabela(int Linha) const;
    // The model row of a table position; -1 when filtered out.
    int LinhaDaPosicao(int Posicao) const;
    QString Texto(int Linha, int Coluna) const;
    // The first data row from Inicio on (wrapping) whose text in the column begins with the
    // prefix, ignoring case; -1 when none.
    int LocalizarIncremental(int Coluna, const QString& Prefixo, int Inicio) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct TGrupo {
        int Nivel;
        QString Valor;
        QString Caminho;  // the group texts down to this level, separated by #31
        int Inicio;       // range of FLinhas
        int Fim;
    };
    void Filtrar();
    void Refiltrar();
    const QVector<QString>& Dobrados(int Coluna, int Total);
    void Agrupar();
    void Ordenar();
    const std::vector<int>& PostosTexto(int Coluna, int Total);
    void Resumir();
    void MontarExibicao();
    int CampoDaColuna(int Coluna) const;
    QString TextoRegistro(int Posicao, int Coluna) const;
    const TGrupo* GrupoDaLinha(int Linha) const;

    QString TextoValor(int Posicao, int Campo) const;
    std::optional<bool> EstadoMarcacao(const QModelIndex& Indice) const;

    platform::db::MemoryTable* FTabela;
    TTextoCampo FTextoCampo;
    TTextoResumo FTextoResumo;
    TCorRegistro FCorRegistro;
    QHash<int, TMarcacaoColuna> FMarcacoes;
    QVector<TColunaGrade> FColunas;
    QVector<int> FIndicesCampos;
    QStringList FFiltros;
    QVector<int> FLinhas;  // table positions that pass the filters, in display order
    QVector<int> FAgrupamento;
    QVector<TGrupo> FGrupos;  // in pre-order
    QSet<QString> FContraidos;
    // Display rows when grouped: a data row is its index in FLinhas, a group row -(group + 1).
    QVector<int> FExibicao;
    QVector<QVariant> FResumos;
    QVector<QVector<QString>> FDobrados;  // per column: folded texts by table position
    int FColunaOrdem = -1;
    Qt::SortOrder FOrdem = Qt::AscendingOrder;
    // The Portuguese-order rank of each table position's text in the sorted text column,
    // until the rows reload.
    int FColunaPostos = -1;
    std::vector<int> FPostos;
};

// The collator of the lists: Portuguese (Brazil), case ignored, accents weighing only
// between otherwise equal texts.
const QCollator& CollatorLista();

}  // namespace platform::ui
