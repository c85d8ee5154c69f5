/*
 * Shows the rows of a MemoryTable as an editable grid with a line of sums below it. The model
 * holds no copy of the rows: it reads cells from the table as the view asks, and setData turns
 * typed input into the column's kind before writing it to the row under the table's cursor. The
 * delegate chooses the editors and passes their content to setData, where input is checked. The
 * widget keeps the table's cursor and the view's current row together and posts a row in edit when
 * the user leaves it. The table's edit state and cursor are shared by all of this, so code that
 * moves the cursor must respect a row in edit.
 */
#include "serviceorders/general/ui/grade_edicao_os_geral.h"

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "platform/base/currency.h"
#include "platform/db/errors.h"
#include "serviceorders/general/store/campos_os_geral.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace serviceorders {

using platform::base::Currency;
using platform::db::MemoryTable;
using TTipo = TColunaEdicaoOSGeral::TTipo;

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
const QString kFormatoDataHora = QStringLiteral("dd/MM/yyyy HH:mm");

QString TextoMoeda(const QVariant& v) {
    // A null amount shows as blank, which keeps it apart from a real zero.
    return v.isNull() ? QString() : MoedaDoValorOSGeral(v).ToString(2);
}

}  // namespace

TModeloEdicaoOSGeral::TModeloEdicaoOSGeral(MemoryTable& Tabela,
                                           QVector<TColunaEdicaoOSGeral> Colunas, QObject* parent)
    : QAbstractTableModel(parent), FTabela(Tabela), FColunas(std::move(Colunas)) {}

int TModeloEdicaoOSGeral::rowCount(const QModelIndex& pai) const {
    // A flat table has no child rows, so a valid parent gets 0. The count is read live from the
    // table, and the view learns of added or removed rows through Recarregar.
    return pai.isValid() ? 0 : FTabela.RecordCount();
}

int TModeloEdicaoOSGeral::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : int(FColunas.size());
}

// Field names match without regard to case; -1 means that no column shows the field, and Digitar
// relies on it to refuse the input.
int TModeloEdicaoOSGeral::IndiceColuna(const QString& Campo) const {
    for (int i = 0; i < FColunas.size(); ++i)
        if (FColunas[i].Campo.compare(Campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TModeloEdicaoOSGeral::Texto(int Coluna, const QVariant& v) const {
    const TColunaEdicaoOSGeral& c = FColunas[Coluna];
    if (v.isNull() || !v.isValid())
        return QString();
    switch (c.Tipo) {
        case TTipo::Moeda:
            return TextoMoeda(v);
        case TTipo::Data:
            // The value may be held as a date-time or as a date; in both cases the time is left
            // out of the shown text.
            return v.toDateTime().isValid() ? v.toDateTime().toString(kFormatoData)
                                            : v.toDate().toString(kFormatoData);
        case TTipo::DataHora:
            return v.toDateTime().toString(kFormatoDataHora);
        case TTipo::Lista:
            // With a catalogue the cell stores the key and shows the text found for it, and a key
            // the catalogue lacks shows as blank. Without one, the stored value is itself the
            // text.
            if (c.Catalogo) {
                const int p = c.Catalogo->Find({c.Chave}, {v});
                return p < 0
                           ? QString()
                           : c.Catalogo->ValueAt(p, c.Catalogo->FieldIndex(c.Exibicao)).toString();
            }
            return v.toString();
        default:
            return v.toString();
    }
}

QVariant TModeloEdicaoOSGeral::data(const QModelIndex& i, int papel) const {
    // The row is checked against the live count because the table can shrink before the model is
    // reset.
    if (!i.isValid() || i.row() >= FTabela.RecordCount())
        return {};
    const TColunaEdicaoOSGeral& c = FColunas[i.column()];
    // A column whose field the table lacks shows an empty cell instead of failing.
    const int campo = FTabela.FieldIndex(c.Campo);
    const QVariant v = campo < 0 ? QVariant() : FTabela.ValueAt(i.row(), campo);
    // A check column answers the check state and nothing else, so no "S" or "N" is drawn beside
    // the box. Null and any value other than "S" count as unchecked.
    if (c.Tipo == TTipo::Marcacao) {
        if (papel == Qt::CheckStateRole)
            return v.toString() == QStringLiteral("S") ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (papel == Qt::DisplayRole)
        return Texto(i.column(), v);
    // The raw value, not the shown text: setEditorData needs the stored key here to find the item
    // of a combo.
    if (papel == Qt::EditRole)
        return v;
    if (papel == Qt::TextAlignmentRole && (c.Tipo == TTipo::Moeda || c.Tipo == TTipo::Inteiro))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TModeloEdicaoOSGeral::headerData(int secao, Qt::Orientation o, int papel) const {
    if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao < FColunas.size())
        return FColunas[secao].Titulo;
    return QAbstractTableModel::headerData(secao, o, papel);
}

// setData consults these flags too, so a read-only grid or column refuses writes from code such as
// Digitar as well as from the user.
Qt::ItemFlags TModeloEdicaoOSGeral::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!i.isValid() || FSomenteLeitura || FColunas[i.column()].SomenteLeitura)
        return f;
    // Checkable but not editable: the box is toggled in place and no text editor opens over it.
    if (FColunas[i.column()].Tipo == TTipo::Marcacao)
        return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

// Converts, checks and then writes one cell. Each refusal returns false before SetValue, so the
// cell keeps its old value. The order matters: Aceita must receive the converted value, and the
// cursor must be on the row before the write.
bool TModeloEdicaoOSGeral::setData(const QModelIndex& i, const QVariant& valor, int papel) {
    if (!i.isValid() || !(flags(i) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const TColunaEdicaoOSGeral& c = FColunas[i.column()];
    QVariant v = valor;
    if (c.Tipo == TTipo::Marcacao) {
        if (papel != Qt::CheckStateRole && papel != Qt::EditRole)
            return false;
        // The view sends a check state while code may send "S" as an edit value; both end as "S"
        // or "N" in the table.
        const bool marcado = papel == Qt::CheckStateRole ? valor.toInt() == Qt::Checked
                                                         : valor.toString() == QStringLiteral("S");
        v = marcado ? QStringLiteral("S") : QStringLiteral("N");
    } else if (papel != Qt::EditRole) {
        return false;
    }
    const QString texto = v.toString().trimmed();
    switch (c.Tipo) {
        case TTipo::Moeda:
            // A Currency value passes as it is. Anything else is read through its text: blank
            // clears the cell to null, and text that Currency::Parse cannot read is refused.
            if (v.metaType() != QMetaType::fromType<Currency>()) {
                if (texto.isEmpty())
                    v = QVariant();
                else if (const auto m = Currency::Parse(texto))
                    v = QVariant::fromValue(*m);
                else
                    return false;
            }
            break;
        case TTipo::Inteiro:
            if (texto.isEmpty()) {
                v = QVariant();
            } else {
                // The whole text must be a number: "12" is stored as 12, while "12x" leaves ok
                // false and is refused.
                bool ok = false;
                v = texto.toInt(&ok);
                if (!ok)
                    return false;
            }
            break;
        case TTipo::Data:
        case TTipo::DataHora:
            if (v.metaType().id() == QMetaType::QString) {
                if (texto.isEmpty()) {
                    v = QVariant();
                } else {
                    // The long format is tried first, then the date alone at midnight: "05/03/2024
                    // 14:30" keeps its time, and "05/03/2024" becomes 05/03/2024 00:00.
                    QDateTime d = QDateTime::fromString(texto, kFormatoDataHora);
                    if (!d.isValid())
                        d = QDateTime(QDate::fromString(texto, kFormatoData), QTime(0, 0));
                    if (!d.isValid())
                        return false;
                    v = d;
                }
            } else if (v.metaType().id() == QMetaType::QDate) {
                // A plain date becomes a date-time at midnight, the same form that typed text
                // produces.
                v = QDateTime(v.toDate(), QTime(0, 0));
            }
            break;
        case TTipo::Texto:
            // Text that is too long is refused whole, not cut. With a Tamanho of 10, eleven
            // characters leave the cell unchanged.
            if (c.Tamanho > 0 && v.toString().size() > c.Tamanho)
                return false;
            break;
        default:
            break;
    }
    if (c.Aceita && !c.Aceita(v))
        return false;
    // SetValue takes a field name and no row, so the cursor has to be on the edited row first.
    if (!FTabela.MoveTo(i.row()))
        return false;
    // Edit is called just from Browse. A row already being edited or inserted keeps its state, so
    // changes to several cells gather until one Postar.
    if (FTabela.State() == MemoryTable::RowState::Browse)
        FTabela.Edit();
    FTabela.SetValue(c.Campo, v);
    // The handler runs before the signal, and the signal covers the row from column 0 to the last,
    // so other fields of this row that the handler fills in are repainted too.
    if (AoAlterar)
        AoAlterar(c.Campo);
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
    return true;
}

// Tells the views to read everything again after the table changed outside setData. A reset drops
// the view's current index, which is why the grid's Incluir and Recarregar select their row
// afterwards.
void TModeloEdicaoOSGeral::Recarregar() {
    beginResetModel();
    endResetModel();
}

TDelegadoEdicaoOSGeral::TDelegadoEdicaoOSGeral(TModeloEdicaoOSGeral& Modelo, QObject* parent)
    : QStyledItemDelegate(parent), FModelo(Modelo) {}

QWidget* TDelegadoEdicaoOSGeral::createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                                              const QModelIndex& indice) const {
    const TColunaEdicaoOSGeral& c = FModelo.Colunas()[indice.column()];
    if (c.Tipo == TTipo::Lista) {
        auto* combo = new QComboBox(pai);
        if (c.Catalogo) {
            const int chave = c.Catalogo->FieldIndex(c.Chave);
            const int exibicao = c.Catalogo->FieldIndex(c.Exibicao);
            // Each item carries the key as its data and the readable field as its text;
            // setEditorData and setModelData work with the key.
            for (int i = 0; i < c.Catalogo->RecordCount(); ++i)
                combo->addItem(c.Catalogo->ValueAt(i, exibicao).toString(),
                               c.Catalogo->ValueAt(i, chave));
        } else {
            for (const QString& o : c.Opcoes)
                combo->addItem(o, o);
        }
        return combo;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
    // Stops the typing at the limit. setData tests the length again because values from Digitar
    // never pass through an editor.
    if (auto* linha = qobject_cast<QLineEdit*>(editor); linha && c.Tamanho > 0)
        linha->setMaxLength(c.Tamanho);
    return editor;
}

void TDelegadoEdicaoOSGeral::setEditorData(QWidget* editor, const QModelIndex& indice) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // findData gives -1 for a value that is not among the items, and the combo then opens with
        // nothing chosen.
        combo->setCurrentIndex(combo->findData(indice.data(Qt::EditRole)));
        return;
    }
    if (auto* linha = qobject_cast<QLineEdit*>(editor)) {
        // Line editors start from the formatted text, so money and dates are edited as they are
        // shown, and setData parses them back.
        linha->setText(indice.data(Qt::DisplayRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, indice);
}

void TDelegadoEdicaoOSGeral::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                          const QModelIndex& indice) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        modelo->setData(indice, combo->currentData(), Qt::EditRole);
        return;
    }
    if (auto* linha = qobject_cast<QLineEdit*>(editor)) {
        // The text goes over unconverted; setData decides whether it is valid, and a refusal
        // leaves the stored value in place.
        modelo->setData(indice, linha->text(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, modelo, indice);
}

TGradeEdicaoOSGeral::TGradeEdicaoOSGeral(MemoryTable& Tabela, QVector<TColunaEdicaoOSGeral> Colunas,
                                         QWidget* parent)
    : QWidget(parent), FTabela(Tabela) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FVisao = new QTableView(this);
    FModelo = new TModeloEdicaoOSGeral(Tabela, std::move(Colunas), this);
    FVisao->setModel(FModelo);
    FVisao->setItemDelegate(new TDelegadoEdicaoOSGeral(*FModelo, FVisao));
    FVisao->setSelectionBehavior(QAbstractItemView::SelectRows);
    FVisao->setSelectionMode(QAbstractItemView::SingleSelection);
    FVisao->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    FVisao->verticalHeader()->hide();
    for (int i = 0; i < FModelo->Colunas().size(); ++i)
        FVisao->setColumnWidth(i, FModelo->Colunas()[i].Largura);
    layout->addWidget(FVisao, 1);
    FRodape = new QLabel(this);
    FRodape->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(FRodape);
    FVisao->installEventFilter(this);
    // This must follow setModel, which creates the selection model that is connected here.
    connect(FVisao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& a, const QModelIndex& b) { LinhaMudou(a.row(), b.row()); });
    connect(FModelo, &QAbstractItemModel::dataChanged, this, [this] { AtualizarRodape(); });
    AtualizarRodape();
}

bool TGradeEdicaoOSGeral::eventFilter(QObject* Objeto, QEvent* Evento) {
    // Insert is taken from the view when it comes without modifiers, a new-row handler exists and
    // the view's edit triggers are not switched off. Otherwise the key takes its normal course.
    if (Objeto == FVisao && Evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Insert &&
        static_cast<QKeyEvent*>(Evento)->modifiers() == Qt::NoModifier && NovaLinha &&
        FVisao->editTriggers() != QAbstractItemView::NoEditTriggers) {
        // Incluir posts the previous row first and that can raise. The error is shown here so that
        // it does not escape into Qt's event loop, and the key counts as handled either way.
        try {
            Incluir();
        } catch (const platform::db::DbError& e) {
            framework::TMensagemControl::ShowAviso(framework::kTituloValidacaoCadastro,
                                                   e.Mensagem());
        }
        return true;
    }
    return QWidget::eventFilter(Objeto, Evento);
}

// Does nothing in Browse, so it can be called without testing the state. An exception from
// AntesDeGravar skips Post and leaves the row in edit.
void TGradeEdicaoOSGeral::Postar() {
    if (FTabela.State() == MemoryTable::RowState::Browse)
        return;
    if (AntesDeGravar)
        AntesDeGravar();
    FTabela.Post();
    FModelo->Recarregar();
    AtualizarRodape();
}

void TGradeEdicaoOSGeral::LinhaMudou(int Atual, int Anterior) {
    // SelecionarLinha sets this flag while it moves the selection itself; without the test, a
    // selection made by code would post rows and call the handlers again.
    if (FMudando)
        return;
    if (Anterior >= 0 && FTabela.State() != MemoryTable::RowState::Browse) {
        try {
            Postar();
        } catch (const platform::db::DbError& e) {
            framework::TMensagemControl::ShowAviso(framework::kTituloValidacaoCadastro,
                                                   e.Mensagem());
            // This method has not moved the cursor yet, so RecNo still names the row that failed.
            // Going from row 2 to row 5 with a failing check puts the view back on row 2, and
            // AoMudarLinha is not called.
            SelecionarLinha(FTabela.RecNo());
            return;
        }
    }
    if (Atual >= 0)
        FTabela.MoveTo(Atual);
    if (AoMudarLinha)
        AoMudarLinha();
}

void TGradeEdicaoOSGeral::Incluir() {
    // Runs before Insert: if the open row fails its check, the exception ends the method and no
    // new row is added.
    Postar();
    FTabela.Insert();
    if (NovaLinha)
        NovaLinha();
    const int linha = FTabela.RecNo();
    FModelo->Recarregar();
    SelecionarLinha(linha);
    AtualizarRodape();
    // Called by hand because SelecionarLinha keeps LinhaMudou silent.
    if (AoMudarLinha)
        AoMudarLinha();
}

void TGradeEdicaoOSGeral::ExcluirAtual() {
    // Pending changes to the row are dropped rather than posted, so AntesDeGravar does not run for
    // a row that is to be deleted.
    if (FTabela.State() != MemoryTable::RowState::Browse)
        FTabela.Cancel();
    if (FTabela.RecNo() < 0 || FTabela.IsEmpty())
        return;
    FTabela.Delete();
    Recarregar();
}

void TGradeEdicaoOSGeral::Recarregar() {
    // The cursor position is taken before the reset and selected again after it. SelecionarLinha
    // ignores a position past the end.
    const int linha = FTabela.RecNo();
    FModelo->Recarregar();
    if (linha >= 0)
        SelecionarLinha(linha);
    AtualizarRodape();
    if (AoMudarLinha)
        AoMudarLinha();
}

void TGradeEdicaoOSGeral::DefinirSomenteLeitura(bool Valor) {
    FModelo->DefinirSomenteLeitura(Valor);
}

// Uses the same setData as the editors, so conversion, limits, Aceita and read-only flags apply.
// It returns false for an unknown field or a refused value.
bool TGradeEdicaoOSGeral::Digitar(int Linha, const QString& Campo, const QVariant& Valor) {
    const int c = FModelo->IndiceColuna(Campo);
    if (c < 0)
        return false;
    SelecionarLinha(Linha);
    const auto& col = FModelo->Colunas()[c];
    if (col.Tipo == TTipo::Marcacao)
        return FModelo->setData(
            FModelo->index(Linha, c),
            Valor.toString() == QStringLiteral("S") ? Qt::Checked : Qt::Unchecked,
            Qt::CheckStateRole);
    return FModelo->setData(FModelo->index(Linha, c), Valor, Qt::EditRole);
}

// Selects without the effects of LinhaMudou: nothing is posted and AoMudarLinha is not called, so
// the cursor is moved here explicitly. A row outside the table is ignored.
void TGradeEdicaoOSGeral::SelecionarLinha(int Linha) {
    if (Linha < 0 || Linha >= FModelo->rowCount())
        return;
    FMudando = true;
    FVisao->setCurrentIndex(FModelo->index(Linha, 0));
    FMudando = false;
    FTabela.MoveTo(Linha);
}

int TGradeEdicaoOSGeral::LinhaAtual() const {
    return FVisao->currentIndex().isValid() ? FVisao->currentIndex().row() : -1;
}

// Adds the field over all rows of the table; rows of 10.50 and 4.25 give 14.75. A field the table
// lacks gives a zero sum.
QString TGradeEdicaoOSGeral::Rodape(const QString& Campo) const {
    const int campo = FTabela.FieldIndex(Campo);
    Currency soma;
    if (campo >= 0)
        for (int i = 0; i < FTabela.RecordCount(); ++i)
            soma += MoedaDoValorOSGeral(FTabela.ValueAt(i, campo));
    return soma.ToString(2);
}

// Joins title and sum of the columns marked Soma, and hides the label when there are none so that
// it takes no space.
void TGradeEdicaoOSGeral::AtualizarRodape() {
    QStringList partes;
    for (const TColunaEdicaoOSGeral& c : FModelo->Colunas())
        if (c.Soma)
            partes << c.Titulo + QStringLiteral(": ") + Rodape(c.Campo);
    FRodape->setText(partes.join(QStringLiteral("    ")));
    FRodape->setVisible(!partes.isEmpty());
}

}  // namespace serviceorders
