/*
 * Shows an in-memory table as a grid and lets it be edited one row at a time. The model turns
 * typed cells into stored values, the delegate chooses each cell's editor, and the grid widget
 * decides when a row is opened, posted or cancelled. All three work on the same table and its
 * single current row, so a pending row has to be settled before another becomes current. Refusals
 * travel back as messages through hooks, each of which is tested before its call and may be left
 * unset.
 */
#include "transport/cte/editor/ui/grade_lista_cte.h"

#include "transport/cte/editor/core/regras_cte_editor.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/currency.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/teclas_formulario.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

namespace transport {

using platform::base::Currency;
using platform::db::MemoryTable;
using T = TColunaListaCTe::TTipo;

// The table is kept by reference and nothing of it is copied, so it must outlive the model.
TModeloListaCTe::TModeloListaCTe(MemoryTable& Tabela, QVector<TColunaListaCTe> Colunas,
                                 QObject* parent)
    : QAbstractTableModel(parent), FTabela(Tabela), FColunas(std::move(Colunas)) {}

int TModeloListaCTe::rowCount(const QModelIndex&) const {
    // A closed table shows as an empty list.
    return FTabela.Active() ? FTabela.RecordCount() : 0;
}

int TModeloListaCTe::columnCount(const QModelIndex&) const {
    // One more than the fields: with 5 fields, columns 0 to 4 are data and column 5 holds the
    // delete buttons.
    return int(FColunas.size()) + 1;
}

// Null becomes empty text before anything else, so Formatar is never called with a null; when
// Formatar is set it wins over the column's type.
QString TModeloListaCTe::Texto(int Coluna, const QVariant& Valor) const {
    const TColunaListaCTe& c = FColunas.at(Coluna);
    if (Valor.isNull())
        return {};
    if (c.Formatar)
        return c.Formatar(Valor);
    switch (c.Tipo) {
        // An amount not held as Currency is parsed from its text, and text that can't be parsed
        // shows as zero with two decimals.
        case T::Moeda:
            return (Valor.metaType() == QMetaType::fromType<Currency>()
                        ? Valor.value<Currency>()
                        : Currency::Parse(Valor.toString()).value_or(Currency()))
                .ToString(2);
        case T::Data:
            return Valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case T::Codigo:
            return TextoListaCodificadaCTe(c.Itens, Valor);
        case T::Catalogo: {
            if (!c.Catalogo)
                return Valor.toString();
            // The stored key is looked up in the catalogue to show its description; a key that
            // isn't there is shown as it is, so the cell doesn't look empty.
            const int r = c.Catalogo->Find({c.Chave}, {Valor});
            return r < 0 ? Valor.toString()
                         : c.Catalogo->ValueAt(r, c.Catalogo->FieldIndex(c.Exibicao)).toString();
        }
        default:
            return Valor.toString().trimmed();
    }
}

QVariant TModeloListaCTe::data(const QModelIndex& indice, int papel) const {
    // The row is checked against the table's present count, since the table can shrink before the
    // view is told to reload.
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    if (indice.column() == ColunaExcluir()) {
        if (papel == Qt::DisplayRole)
            return QStringLiteral("Excluir");
        if (papel == Qt::ToolTipRole)
            return kDicaExcluirCTe.section(QLatin1Char('|'), 0, 0);
        if (papel == Qt::StatusTipRole)
            return kDicaExcluirCTe.section(QLatin1Char('|'), 1);
        return {};
    }
    const TColunaListaCTe& c = FColunas.at(indice.column());
    const QVariant v = FTabela.ValueAt(indice.row(), FTabela.FieldIndex(c.Campo));
    if (papel == Qt::DisplayRole)
        return Texto(indice.column(), v);
    // Coded, catalogued and date cells hand their raw value to the editor, because the drop-downs
    // find their item by code or key. Other cells are edited as the text they show, so an amount
    // opens with its two decimals.
    if (papel == Qt::EditRole)
        return c.Tipo == T::Codigo || c.Tipo == T::Catalogo || c.Tipo == T::Data
                   ? v
                   : QVariant(Texto(indice.column(), v));
    return {};
}

QVariant TModeloListaCTe::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
        return {};
    // The delete column lies past the fields and gets an empty caption.
    return secao < FColunas.size() ? QVariant(FColunas.at(secao).Titulo) : QVariant(QString());
}

Qt::ItemFlags TModeloListaCTe::flags(const QModelIndex& indice) const {
    if (!indice.isValid())
        return Qt::NoItemFlags;
    // Enabled is enough for the click to be reported; the cell can be neither selected nor edited.
    if (indice.column() == ColunaExcluir())
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool TModeloListaCTe::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
    if (papel != Qt::EditRole || !indice.isValid() || indice.column() >= ColunaExcluir())
        return false;
    const TColunaListaCTe& c = FColunas.at(indice.column());
    // Stays null unless a case below fills it, so an emptied amount or integer clears the field.
    QVariant novo;
    const QString texto = valor.toString().trimmed();
    switch (c.Tipo) {
        case T::Moeda: {
            if (texto.isEmpty())
                break;
            const std::optional<Currency> v = Currency::Parse(texto);
            // Unreadable text and a negative amount share one message; zero is refused only where
            // SomentePositivo is set. With it, "-1" gives kValoresNegativosCTe and "0" gives
            // kValorPositivoCTe.
            if (!v || *v < Currency() || (c.SomentePositivo && *v <= Currency())) {
                if (AoRecusar)
                    AoRecusar(!v || *v < Currency() ? kValoresNegativosCTe : kValorPositivoCTe);
                return false;
            }
            novo = QVariant::fromValue(*v);
            break;
        }
        case T::Inteiro: {
            bool ok = false;
            const int v = texto.toInt(&ok);
            // Text such as "12a" is refused without a message, while empty text passes and clears
            // the field.
            if (!texto.isEmpty() && !ok)
                return false;
            if (ok)
                novo = v;
            break;
        }
        case T::Data:
            // An invalid date clears the field instead of being refused.
            novo = valor.toDate().isValid() ? QVariant(valor.toDate()) : QVariant();
            break;
        case T::Codigo:
            // What arrives here is the item's whole text, not its code, which is why setModelData
            // sends currentText for these columns.
            novo = valor.isNull() || texto.isEmpty() ? QVariant() : CodigoDoItemCTe(c.Campo, texto);
            break;
        case T::Catalogo:
            novo = valor.isNull() || texto.isEmpty() ? QVariant() : valor;
            break;
        default: {
            QString t = texto;
            if (c.SoDigitos) {
                // The phone mask's fixed "0xx" is no digit of the number.
                t.remove(QStringLiteral("0xx"), Qt::CaseInsensitive);
                // Has to follow the removal of "0xx", or its zero would survive as a digit: "0xx11
                // 5555" must give "115555", not "0115555".
                t.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            }
            if (c.Maiusculas)
                t = t.toUpper();
            // Cut only after the mask is gone, so separators don't use up the size: "12.345-6"
            // with a size of 6 keeps all of "123456".
            if (c.Tamanho > 0)
                t.truncate(c.Tamanho);
            novo = t.isEmpty() ? QVariant() : QVariant(t);
        }
    }
    // SetValue writes to the current row, so the edited row has to be made current first.
    if (!FTabela.MoveTo(indice.row()))
        return false;
    // A row already being inserted or edited keeps its state, so several cells can be typed before
    // a single post.
    if (FTabela.State() == MemoryTable::RowState::Browse)
        FTabela.Edit();
    try {
        FTabela.SetValue(c.Campo, novo);
    } catch (const std::exception& e) {
        // The table's own refusal is reported like a bad value instead of escaping into the view.
        if (AoRecusar)
            AoRecusar(platform::db::ErrorText(e));
        return false;
    }
    if (AoAlterar)
        AoAlterar(c.Campo);
    // The whole row is repainted, not just the cell, so other fields of it that AoAlterar may have
    // changed are shown too.
    emit dataChanged(index(indice.row(), 0), index(indice.row(), columnCount() - 1));
    return true;
}

void TModeloListaCTe::Recarregar() {
    // No rows are cached, so an empty reset is enough to make the view read the table again. It
    // also drops the view's current cell, which TGradeListaCTe::Recarregar puts back.
    beginResetModel();
    endResetModel();
}

QWidget* TDelegadoListaCTe::createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                                         const QModelIndex& indice) const {
    // The delete column has no editor, and its index would be out of range for Colunas().
    if (indice.column() >= FModelo.Colunas().size())
        return nullptr;
    const TColunaListaCTe& c = FModelo.Colunas().at(indice.column());
    if (c.Tipo == T::Codigo) {
        auto* cb = new QComboBox(pai);
        // The blank item lets the user clear the code: its empty text is stored as null.
        cb->addItem(QString(), QVariant());
        // Each item carries its code as data, so setEditorData can find it from the stored value.
        for (const QString& item : c.Itens)
            cb->addItem(item, CodigoDoItemCTe(c.Campo, item));
        return cb;
    }
    if (c.Tipo == T::Catalogo && c.Catalogo) {
        auto* cb = new platform::ui::TComboColunas(pai);
        QStringList titulos;
        QVector<int> campos;
        // With no columns listed, the drop-down falls back to the shown field under the grid
        // column's own title.
        const auto colunas = c.ColunasCatalogo.isEmpty()
                                 ? QVector<std::pair<QString, QString>>{{c.Exibicao, c.Titulo}}
                                 : c.ColunasCatalogo;
        for (const auto& [campo, titulo] : colunas) {
            titulos << titulo;
            campos << c.Catalogo->FieldIndex(campo);
        }
        cb->DefinirColunas(titulos);
        const int chave = c.Catalogo->FieldIndex(c.Chave);
        for (int r = 0; c.Catalogo->Active() && r < c.Catalogo->RecordCount(); ++r) {
            QStringList textos;
            for (int i = 0; i < campos.size(); ++i) {
                // A field the catalogue doesn't have leaves its column blank instead of failing.
                const QVariant v = campos[i] >= 0 ? c.Catalogo->ValueAt(r, campos[i]) : QVariant();
                textos << (colunas[i].first == QLatin1String("CLI_CNPJCPF")
                               ? platform::fxutil::FormatarCPFouCNPJ(v.toString())
                               : v.toString().trimmed());
            }
            cb->AdicionarLinha(textos, c.Catalogo->ValueAt(r, chave));
        }
        return cb;
    }
    return QStyledItemDelegate::createEditor(pai, opcao, indice);
}

void TDelegadoListaCTe::setEditorData(QWidget* editor, const QModelIndex& indice) const {
    if (auto* cb = qobject_cast<QComboBox*>(editor)) {
        const QVariant v = FModelo.data(indice, Qt::EditRole);
        // The stored value is tried as it is, then as trimmed text, so a padded "01 " still finds
        // the item "01". If neither matches, no item is selected.
        int i = v.isNull() ? -1 : cb->findData(v);
        if (i < 0 && !v.isNull())
            i = cb->findData(v.toString().trimmed());
        cb->setCurrentIndex(i);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, indice);
}

void TDelegadoListaCTe::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                     const QModelIndex& indice) const {
    if (auto* cb = qobject_cast<QComboBox*>(editor)) {
        const TColunaListaCTe& c = FModelo.Colunas().at(indice.column());
        // Each kind sends what setData expects: the item's text for a code, the row's key for a
        // catalogue.
        modelo->setData(indice,
                        c.Tipo == T::Codigo ? QVariant(cb->currentText()) : cb->currentData(),
                        Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, modelo, indice);
}

TGradeListaCTe::TGradeListaCTe(MemoryTable& Tabela, QVector<TColunaListaCTe> Colunas,
                               QWidget* parent)
    : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FVisao = new QTableView(this);
    FModelo = new TModeloListaCTe(Tabela, std::move(Colunas), this);
    FVisao->setModel(FModelo);
    FVisao->setItemDelegate(new TDelegadoListaCTe(*FModelo, FVisao));
    FVisao->setSelectionBehavior(QAbstractItemView::SelectRows);
    FVisao->setSelectionMode(QAbstractItemView::SingleSelection);
    FVisao->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    FVisao->verticalHeader()->hide();
    for (int i = 0; i < FModelo->Colunas().size(); ++i)
        FVisao->setColumnWidth(i, FModelo->Colunas().at(i).Largura);
    FVisao->setColumnWidth(FModelo->ColunaExcluir(), 70);
    FVisao->setMinimumHeight(110);
    l->addWidget(FVisao);
    // The filter sees only the view's own events; keys typed in a cell editor go to the editor.
    FVisao->installEventFilter(this);
    // Enter takes the row here instead of moving to the next control.
    FVisao->setProperty(platform::ui::TFiltroTeclasFormulario::kPropriedadeEnterProprio, true);
    FModelo->AoRecusar = [this](const QString& m) {
        if (Avisar)
            Avisar(m);
    };
    connect(FVisao, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == FModelo->ColunaExcluir())
            Excluir(i.row());
    });
    // A cell editor is a descendant of the grid, so moving into one doesn't count as leaving.
    // Focus going to no widget at all, as when the application loses it, does.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (FAtiva && (!agora || !isAncestorOf(agora)))
            Sair();
    });
}

void TGradeListaCTe::Recarregar() {
    FModelo->Recarregar();
    // The reset has lost the view's current cell; the table's own position gives it back.
    MemoryTable& t = Tabela();
    if (t.Active() && t.RecNo() >= 0)
        FVisao->setCurrentIndex(FModelo->index(t.RecNo(), 0));
}

bool TGradeListaCTe::eventFilter(QObject* objeto, QEvent* evento) {
    // FAtiva keeps focus coming back from a cell editor from counting as a new entry.
    if (objeto == FVisao && evento->type() == QEvent::FocusIn && !FAtiva)
        Entrar();
    if (objeto == FVisao && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        // While a cell is typed its editor has the keys; the view sees Enter only outside.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter takes the row and opens the next one.
            if (PostarAtual()) {
                // Reached only when the row was accepted or there was nothing to post; a refused
                // row stays open for correction.
                MemoryTable& t = Tabela();
                t.Insert();
                if (NovaLinha)
                    NovaLinha(t);
                Recarregar();
            }
            // Enter is consumed even after a refusal, so the view doesn't act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TGradeListaCTe::Entrar() {
    FAtiva = true;
    if (TeclasDaAba)
        TeclasDaAba(false);
    MemoryTable& t = Tabela();
    if (!t.Active())
        return;
    // A row is appended only if none is pending, so entering again doesn't stack up empty rows.
    if (t.State() == MemoryTable::RowState::Browse) {
        t.Insert();
        if (NovaLinha)
            NovaLinha(t);
    }
    Recarregar();
    connect(
        FVisao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& atual, const QModelIndex& anterior) {
            // Posting can itself move the current row; FMovendo stops that from starting a second
            // post. Moves between cells of the same row are ignored.
            if (FMovendo || !atual.isValid() || atual.row() == anterior.row())
                return;
            MemoryTable& t = Tabela();
            if (t.State() != MemoryTable::RowState::Browse) {
                FMovendo = true;
                const bool ok = PostarAtual();
                FMovendo = false;
                if (!ok) {
                    // The view is still in the middle of changing its current row, so going back
                    // to the refused one waits for the event loop.
                    QMetaObject::invokeMethod(
                        this, [this] { Recarregar(); }, Qt::QueuedConnection);
                    return;
                }
                FModelo->Recarregar();
            }
            t.MoveTo(atual.row());
        },
        Qt::UniqueConnection);
}

// Leaving never posts: whatever was not confirmed with Enter or by choosing another row is
// cancelled. The model alone is reloaded, so no row is made current again.
void TGradeListaCTe::Sair() {
    FAtiva = false;
    MemoryTable& t = Tabela();
    if (t.Active() && t.State() != MemoryTable::RowState::Browse)
        t.Cancel();
    FModelo->Recarregar();
    if (TeclasDaAba)
        TeclasDaAba(true);
}

bool TGradeListaCTe::PostarAtual() {
    MemoryTable& t = Tabela();
    // With nothing pending there is nothing to refuse, so callers may go on.
    if (t.State() == MemoryTable::RowState::Browse)
        return true;
    try {
        // The hook takes the place of Post and isn't followed by it, so a hook that accepts the
        // row has to post it too.
        if (Postar)
            Postar(t);
        else
            t.Post();
        return true;
    } catch (const std::exception& e) {
        if (Avisar)
            Avisar(platform::db::ErrorText(e));
        return false;
    }
}

void TGradeListaCTe::Excluir(int Linha) {
    MemoryTable& t = Tabela();
    if (!t.Active() || Linha < 0 || Linha >= t.RecordCount())
        return;
    // A row still being inserted was never posted, so it is removed by cancelling the insert
    // rather than by Delete. This is worked out before the state and position change below.
    const bool pendente = t.State() == MemoryTable::RowState::Insert && t.RecNo() == Linha;
    // Unposted changes are dropped before the question is asked, and stay dropped if the answer is
    // no.
    if (!pendente && t.State() != MemoryTable::RowState::Browse)
        t.Cancel();
    t.MoveTo(Linha);
    // Without the hook the row is deleted with no question.
    if (ConfirmarExclusao && !ConfirmarExclusao())
        return;
    try {
        if (pendente)
            t.Cancel();
        else
            t.Delete();
    } catch (const std::exception&) {
        // The user sees the fixed text of FalhaExclusao, not the exception's own message.
        framework::TMensagemControl::ShowAviso(QStringLiteral("Erro"), FalhaExclusao);
    }
    Recarregar();
}

bool TDelegadoExcluirCTe::helpEvent(QHelpEvent* evento, QAbstractItemView* visao,
                                    const QStyleOptionViewItem& opcao, const QModelIndex& indice) {
    if (evento && evento->type() == QEvent::ToolTip && indice.isValid()) {
        // The hint holds two parts split by '|'; only the first, "Excluir registro", goes in the
        // tooltip.
        QToolTip::showText(evento->globalPos(), kDicaExcluirCTe.section(QLatin1Char('|'), 0, 0),
                           visao);
        return true;
    }
    return QStyledItemDelegate::helpEvent(evento, visao, opcao, indice);
}

void TDelegadoExcluirCTe::initStyleOption(QStyleOptionViewItem* opcao,
                                          const QModelIndex& indice) const {
    // The base class fills the option from the model, so it has to run first or it would overwrite
    // the caption set below.
    QStyledItemDelegate::initStyleOption(opcao, indice);
    opcao->text = QStringLiteral("Excluir");
    opcao->displayAlignment = Qt::AlignCenter;
}

}  // namespace transport
