/*
 * Carries values between a row of a memory table and a line of editors, in both directions. Exibir
 * loads a row into the editors, and Valor turns each editor back into a typed value. Postar
 * gathers those values and hands them with the row position to the callback given at construction,
 * which does the writing and refuses by raising. Gravar and PostarPendente both go through Postar
 * but differ on refusal: the first shows the message and returns false, the second raises again.
 * FLinha is the row on show, -1 for a new one, and FAlterado says whether the user has typed since
 * it was loaded.
 */
#include "invoicing/editor/ui/editor_linha_nfsaida.h"

#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace invoicing {

using platform::base::Currency;

namespace {

// Null gives an empty text, not zero. A Currency is used as it is, and other numbers are first
// rounded into one, so 12.5 is shown as 12,50.
QString TextoValor(const QVariant& v) {
    if (v.isNull())
        return QString();
    const Currency c = v.metaType() == QMetaType::fromType<Currency>()
                           ? v.value<Currency>()
                           : Currency::FromDoubleBankers(v.toDouble());
    return c.ToString(2, QLatin1Char(','));
}

}  // namespace

// The table is held by reference and the grid by pointer, neither owned, so both must outlive this
// widget. The grid may be null; column names must be unique, because they key the editors.
TEditorLinhaNFSaida::TEditorLinhaNFSaida(platform::db::MemoryTable& Tabela,
                                         platform::ui::TGradeDados* Grade,
                                         const QVector<TCampo>& Campos, TGravar Gravar,
                                         TAvisar Avisar, const QString& TextoIncluir,
                                         QWidget* parent)
    : QWidget(parent),
      FTabela(Tabela),
      FGrade(Grade),
      FCampos(Campos),
      FGravar(std::move(Gravar)),
      FAvisar(std::move(Avisar)) {
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    int coluna = 0;
    for (const TCampo& c : FCampos) {
        QWidget* editor = nullptr;
        if (c.Tipo == TTipo::tcLista || c.Tipo == TTipo::tcListaTexto) {
            auto* combo = new QComboBox(this);
            combo->setEditable(c.Tipo == TTipo::tcListaTexto);
            // A closed list needs an entry without a value to stand for nothing chosen. Exibir
            // relies on it being at index 0.
            if (c.Tipo == TTipo::tcLista)
                combo->addItem(QString(), QVariant());
            for (const TOpcaoNFSaida& o : c.Opcoes)
                combo->addItem(o.Texto, o.Codigo);
            // A combo has a line edit only once it is editable, so this has to come after
            // setEditable.
            if (combo->lineEdit() && c.Limite > 0)
                combo->lineEdit()->setMaxLength(c.Limite);
            editor = combo;
        } else {
            auto* ed = new QLineEdit(this);
            // The mask already fixes the length of a date, so the limit applies to the other texts
            // alone.
            if (c.Tipo == TTipo::tcData)
                ed->setInputMask(QStringLiteral("99/99/9999;_"));
            else if (c.Limite > 0)
                ed->setMaxLength(c.Limite);
            if (c.Tipo == TTipo::tcValor || c.Tipo == TTipo::tcInteiro)
                ed->setAlignment(Qt::AlignRight);
            editor = ed;
        }
        editor->setObjectName(QStringLiteral("ed") + c.Coluna);
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // Qt emits `activated` and `textEdited` for the user's actions and not for values set
            // by code, so loading a row does not mark it as changed.
            connect(combo, &QComboBox::activated, this, [this] { FAlterado = true; });
            if (combo->lineEdit())
                connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                        [this] { FAlterado = true; });
        } else {
            connect(static_cast<QLineEdit*>(editor), &QLineEdit::textEdited, this,
                    [this] { FAlterado = true; });
        }
        auto* rotulo = new QLabel(c.Titulo, this);
        rotulo->setBuddy(editor);
        g->addWidget(rotulo, 0, coluna);
        g->addWidget(editor, 1, coluna);
        FEditores.insert(c.Coluna, editor);
        ++coluna;
    }
    btIncluir = new QPushButton(TextoIncluir, this);
    btIncluir->setObjectName(QStringLiteral("btIncluir"));
    btGravar = new QPushButton(QStringLiteral("Gravar"), this);
    btGravar->setObjectName(QStringLiteral("btGravar"));
    g->addWidget(btGravar, 1, coluna++);
    g->addWidget(btIncluir, 1, coluna++);
    lbAviso = new QLabel(this);
    lbAviso->setObjectName(QStringLiteral("lbAviso"));
    lbAviso->setWordWrap(true);
    g->addWidget(lbAviso, 2, 0, 1, coluna);
    connect(btIncluir, &QPushButton::clicked, this, [this] { Incluir(); });
    connect(btGravar, &QPushButton::clicked, this, [this] { this->Gravar(); });
    // FGravando holds the handler back while Postar writes and reloads the grid. Otherwise a focus
    // signal from the reload could replace the shown row before Postar decides what to show next.
    if (FGrade)
        connect(FGrade, &platform::ui::TGradeDados::registroFocado, this, [this](int posicao, int) {
            // A refresh of the grid by the program keeps what is being typed; the user moving
            // to another row shows that row.
            if (FGravando || (FAlterado && !FGrade->Visao()->hasFocus()))
                return;
            Exibir(posicao);
        });
    Exibir(-1);
}

// Null for an unknown column and for a closed list, which has no line edit.
QLineEdit* TEditorLinhaNFSaida::Texto(const QString& Coluna) const {
    QWidget* w = FEditores.value(Coluna);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

// Discards whatever was typed and clears FAlterado, so pending values must be posted before
// calling it.
void TEditorLinhaNFSaida::Exibir(int Linha) {
    // A position beyond the last row becomes a new row: with 2 rows, position 2 turns into -1.
    if (Linha >= FTabela.RecordCount())
        Linha = -1;
    // In edit-only mode there is no new row, so the table's current row is shown, or the first
    // when none is current.
    if (FSomenteEdicao && Linha < 0 && !FTabela.IsEmpty())
        Linha = qMax(FTabela.RecNo(), 0);
    FLinha = Linha;
    FAlterado = false;
    for (const TCampo& c : FCampos) {
        const int campo = FTabela.FieldIndex(c.Coluna);
        const QVariant v = Linha >= 0 && campo >= 0 ? FTabela.ValueAt(Linha, campo) : QVariant();
        QWidget* w = FEditores.value(c.Coluna);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            const QSignalBlocker b(combo);
            int i = v.isNull() ? -1 : combo->findData(v);
            // The exact search can miss a value of another type or one padded with blanks, so the
            // trimmed texts are compared next: "S  " finds the option "S".
            if (i < 0 && !v.isNull())
                for (int k = 0; k < combo->count() && i < 0; ++k)
                    if (combo->itemData(k).toString().trimmed() == v.toString().trimmed())
                        i = k;
            // A value missing from the list is still shown as text when the combo is editable. A
            // closed list falls back to its empty entry.
            if (combo->isEditable() && i < 0)
                combo->setEditText(v.toString());
            else
                combo->setCurrentIndex(i < 0 ? (combo->isEditable() ? -1 : 0) : i);
        } else if (auto* ed = qobject_cast<QLineEdit*>(w)) {
            if (c.Tipo == TTipo::tcData)
                ed->setText(v.toDate().isValid() ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                 : QString());
            else if (c.Tipo == TTipo::tcValor)
                ed->setText(TextoValor(v));
            else
                ed->setText(v.toString().trimmed());
        }
    }
    // False for an edit-only editor over an empty table. The disabled button then also stops
    // Gravar and PostarPendente.
    const bool ha = Linha >= 0 || !FSomenteEdicao;
    for (QWidget* w : FEditores)
        w->setEnabled(ha);
    btGravar->setEnabled(ha);
}

void TEditorLinhaNFSaida::Incluir() {
    if (FSomenteEdicao)
        return;
    Exibir(-1);
    lbAviso->clear();
    if (!FCampos.isEmpty())
        FEditores.value(FCampos.first().Coluna)->setFocus();
}

// Unreadable dates, integers and amounts become null instead of an error, so refusing them is up
// to the callback. Free text is trimmed and put in upper case.
QVariant TEditorLinhaNFSaida::Valor(const TCampo& c) const {
    QWidget* w = FEditores.value(c.Coluna);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (c.Tipo == TTipo::tcListaTexto)
            return combo->currentText().trimmed().toUpper();
        return combo->currentData();
    }
    const QString t = static_cast<QLineEdit*>(w)->text().trimmed();
    switch (c.Tipo) {
        case TTipo::tcData: {
            // An untouched mask leaves just the slashes, which is no date and gives null, as does
            // 31/02/2026.
            const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            return d.isValid() ? QVariant(d) : QVariant();
        }
        case TTipo::tcInteiro: {
            bool ok = false;
            const int n = t.toInt(&ok);
            return ok ? QVariant(n) : QVariant();
        }
        case TTipo::tcValor: {
            const auto c2 = platform::base::LerValorDigitado(t);
            return c2 ? QVariant::fromValue(*c2) : QVariant();
        }
        default:
            return t.toUpper();
    }
}

void TEditorLinhaNFSaida::Postar() {
    QVariantMap valores;
    for (const TCampo& c : FCampos)
        valores.insert(c.Coluna, Valor(c));
    // Kept aside because the callbacks may lead to another row being shown, while the end still
    // has to know whether this was a new one.
    const int linha = FLinha;
    FGravando = true;
    try {
        FGravar(linha, valores);
    } catch (...) {
        // The flag has to fall before the error leaves, or the grid's focus would be ignored from
        // then on. FAlterado stays set, so the typed values still count as pending.
        FGravando = false;
        throw;
    }
    lbAviso->clear();
    if (FGrade)
        FGrade->Recarregar();
    FGravando = false;
    FAlterado = false;
    if (FAoGravar)
        FAoGravar();
    // A new row leaves the editors empty for the next one; a changed row stays shown.
    if (linha < 0 && !FSomenteEdicao)
        Incluir();
    else
        Exibir(qMax(FTabela.RecNo(), 0));
}

// False means either that the button is disabled and nothing was tried, or that the row was
// refused. In the second case the message goes to the label and to FAvisar.
bool TEditorLinhaNFSaida::Gravar() {
    if (!btGravar->isEnabled())
        return false;
    QString erro;
    try {
        Postar();
        return true;
    } catch (const platform::base::EErro& e) {
        erro = e.Mensagem();
    } catch (const std::exception& e) {
        erro = platform::db::ErrorText(e);
    }
    lbAviso->setText(erro);
    if (FAvisar)
        FAvisar(erro);
    return false;
}

// Does nothing when nothing was typed or the editor is disabled. The error goes on to the caller
// so that a save in progress stops; FAvisar is not called here.
void TEditorLinhaNFSaida::PostarPendente() {
    if (!FAlterado || !isEnabled() || !btGravar->isEnabled())
        return;
    try {
        Postar();
    } catch (const platform::base::EErro& e) {
        lbAviso->setText(e.Mensagem());
        throw;
    }
}

void TEditorLinhaNFSaida::DefinirSomenteEdicao(bool SomenteEdicao) {
    FSomenteEdicao = SomenteEdicao;
    btIncluir->setVisible(!SomenteEdicao);
    // Shows the row again under the new mode, so a new row gives way to an existing one and typed
    // values are dropped.
    Exibir(FLinha);
}

void TEditorLinhaNFSaida::DefinirHabilitado(bool Habilitado) {
    setEnabled(Habilitado);
}

}  // namespace invoicing
