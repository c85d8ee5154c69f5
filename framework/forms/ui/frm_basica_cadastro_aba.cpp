/*
 * Builds the frame in which a register's fields are edited and turns keys, clicks and failures
 * into calls of two stored handlers. ConfigurarAcoes supplies the handlers; F12 and Esc end in a
 * click on the matching button, so key and mouse share one path into btConfirmaClick and
 * btCancelaClick. A save runs inside Avisando, where a refusal becomes a notice instead of an
 * exception. FDigitado ties typing to Esc: the first key that changes a field sets it, and it
 * decides whether closing asks first.
 */
#include "framework/forms/ui/frm_basica_cadastro_aba.h"

#include "framework/messages/core/mensagem.h"
#include "framework/messages/core/mensagem_control.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/ui/teclas_formulario.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace framework {

TfrmBasicaCadastroAba::TfrmBasicaCadastroAba(QWidget* parent) : TfrmBasicaBranco(parent) {
    setWindowFlags(Qt::Widget);
    resize(576, 307);
    lbCodigo = new QLabel(pnTop);
    lbCodigo->setObjectName(QStringLiteral("lbCodigo"));
    lbCodigo->setStyleSheet(
        QStringLiteral("color: #334E68; font-family: Arial; font-size: 13px; font-weight: bold;"));
    lbCodigo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* titulo = new QHBoxLayout(pnTop);
    titulo->setContentsMargins(12, 0, 12, 0);
    // A zero minimum lets a long title shrink, which leaves lbCodigo its room at the right.
    lbDescTela->setMinimumWidth(0);
    titulo->addWidget(lbDescTela, 1);
    titulo->addWidget(lbCodigo);

    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(0, 0, 0, 0);
    pgDados = new QTabWidget(pnCorpo);
    pgDados->setObjectName(QStringLiteral("pgDados"));
    pgDados->tabBar()->hide();
    pgDados->setFocusPolicy(Qt::NoFocus);
    scrDados = new QScrollArea(pgDados);
    scrDados->setObjectName(QStringLiteral("scrDados"));
    scrDados->setFrameShape(QFrame::NoFrame);
    scrDados->setWidgetResizable(true);
    tbsDados = new QWidget;
    tbsDados->setObjectName(QStringLiteral("tbsDados"));
    scrDados->setWidget(tbsDados);
    pgDados->addTab(scrDados, QStringLiteral("Dados..."));
    corpo->addWidget(pgDados);

    Label1 = new QLabel(QString::fromUtf8("* Campos obrigatórios"), pnBotton);
    Label1->hide();
    lblMensagem = new QLabel(pnBotton);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setWordWrap(true);
    // The labels go ahead of what the base put in the bar. With another kind of layout they would
    // stay unplaced children of pnBotton.
    if (auto* l = qobject_cast<QBoxLayout*>(pnBotton->layout())) {
        l->insertWidget(0, Label1);
        l->insertWidget(1, lblMensagem, 1);
    }
    btConfirma->setText(QStringLiteral("Salvar"));
    btConfirma->setToolTip(QStringLiteral("Salvar (F12)"));
    btCancela->setText(QStringLiteral("Cancelar"));
}

// Swaps the scroll area's hint, counted inside the base hint, for the full size of the data. With
// a base of 576x307, a scroll hint of 400x200, data of 500x450 and a bar of 16, the result is
// 576-400+500+16 = 692 wide and 307-200+450 = 557 high; expandedTo keeps it from falling below the
// base.
QSize TfrmBasicaCadastroAba::sizeHint() const {
    const QSize base = TfrmBasicaBranco::sizeHint();
    const QSize rolagem = scrDados->sizeHint();
    const QSize dados = tbsDados->sizeHint();
    // Room for the vertical scroll bar, which shows when the data are taller than the
    // screen allows: without it the body would scroll sideways as well.
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrDados);
    // A tab widget's own hint keeps little of a strip with scroll arrows: the data widen by
    // the largest shortfall, so that every tab's title shows whole.
    int falta = 0;
    for (const QTabWidget* t : tbsDados->findChildren<QTabWidget*>()) {
        if (t->isHidden() || t->tabBar()->isHidden() || t->count() < 2) {
            continue;
        }
        // A strip of 600 and a scroll button of 16 ask for 608; if the tab widget's own hint is
        // 450, the data must widen by 158. A negative shortfall is dropped by qMax.
        const int faixa = t->tabBar()->sizeHint().width() +
                          t->style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth) / 2;
        falta = qMax(falta, faixa - t->sizeHint().width());
    }
    return QSize(base.width() - rolagem.width() + dados.width() + barra + falta,
                 base.height() - rolagem.height() + dados.height())
        .expandedTo(base);
}

// Either handler may be empty: its button then does nothing and its key goes on to the base
// handling.
void TfrmBasicaCadastroAba::ConfigurarAcoes(std::function<void()> Salvar,
                                            std::function<void()> Cancelar) {
    FSalvar = std::move(Salvar);
    FCancelar = std::move(Cancelar);
}

void TfrmBasicaCadastroAba::DefinirTitulo(const QString& Titulo, bool MostrarCodigo) {
    lbDescTela->setText(Titulo);
    lbCodigo->setVisible(MostrarCodigo);
}

void TfrmBasicaCadastroAba::ExibirMensagem(const QString& Mensagem) {
    lblMensagem->setText(Mensagem);
}

bool TfrmBasicaCadastroAba::SalvarHabilitado() const {
    return btConfirma->isEnabled();
}

// A blank text returns before lblMensagem is cleared, so an earlier message stays on screen;
// otherwise the notice takes its place.
void TfrmBasicaCadastroAba::AvisarValidacao(const QString& Mensagem) {
    if (Mensagem.trimmed().isEmpty())
        return;
    lblMensagem->clear();
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmAviso, kTituloValidacaoCadastro, Mensagem);
    m.Orientacao = kOrientacaoValidacaoCadastro;
    TMensagemControl::ShowMensagem(m);
}

void TfrmBasicaCadastroAba::AvisarValidacao(const QStringList& Pendencias) {
    if (Pendencias.isEmpty())
        return;
    lblMensagem->clear();
    TMensagemControl::ShowPendencias(kTituloValidacaoCadastro, Pendencias);
}

// Closing becomes the one way out: btCancela is left as it is, so Esc still works, while F12 is
// stopped by the disabled btConfirma. No method of this class enables the body again.
void TfrmBasicaCadastroAba::MarcarIndeterminado(const QString& Mensagem) {
    btConfirma->setEnabled(false);
    pnCorpo->setEnabled(false);
    btCancela->setText(kEncerrarSemConfirmar);
    lblMensagem->setText(Mensagem);
}

bool TfrmBasicaCadastroAba::FocarCampos() {
    // The first field of the record that can be typed in, in tab order: read-only fields
    // (the code of an existing record) and buttons are passed over.
    return platform::ui::FocarPrimeiroEditavel(pnCorpo) || TfrmBasicaBranco::FocarCampos();
}

namespace {

// Whether the key changes the value of the field it is typed into: text, a deletion, the space
// of a check box, an arrow that moves a list's choice.
bool TeclaAlteraCampo(const QKeyEvent& tecla, QWidget* campo) {
    if (platform::ui::EditorSomenteLeitura(campo))
        return false;
    const int k = tecla.key();
    // Ctrl and Alt combinations are commands, not text, so Ctrl+C does not count as typing; a
    // letter with Shift does.
    const bool texto = !tecla.text().isEmpty() && tecla.text().at(0).isPrint() &&
                       !(tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool apaga = k == Qt::Key_Backspace || k == Qt::Key_Delete;
    const bool seta = k == Qt::Key_Up || k == Qt::Key_Down;
    const bool linha = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (qobject_cast<QLineEdit*>(campo))
        return texto || apaga;
    if (qobject_cast<QAbstractSpinBox*>(campo) || qobject_cast<QComboBox*>(campo))
        return texto || apaga || seta;
    if (qobject_cast<QPlainTextEdit*>(campo) || qobject_cast<QTextEdit*>(campo))
        return texto || apaga || linha;
    if (auto* b = qobject_cast<QAbstractButton*>(campo))
        return b->isCheckable() && k == Qt::Key_Space;
    return false;
}

}  // namespace

// Esc and F12 are taken here only without modifiers and when their button is enabled, not hidden
// and has a handler; otherwise they fall through to the ordinary handling at the end.
bool TfrmBasicaCadastroAba::FormKeyDown(QKeyEvent& tecla) {
    if (tecla.modifiers() == Qt::NoModifier &&
        (tecla.key() == Qt::Key_Escape || tecla.key() == Qt::Key_F12)) {
        QPushButton* botao = tecla.key() == Qt::Key_Escape ? btCancela : btConfirma;
        const bool temAcao = tecla.key() == Qt::Key_Escape ? bool(FCancelar) : bool(FSalvar);
        if (botao->isEnabled() && botao->isVisibleTo(this) && temAcao) {
            // Must come before the click: the save handler may read a value that is written on
            // editingFinished.
            if (tecla.key() == Qt::Key_F12)
                ConcluirCampoEmDigitacao();
            // Esc over typed data asks first (No by default), so that a key pressed by
            // mistake never loses it; the "Cancelar" button itself discards at once.
            if (tecla.key() == Qt::Key_Escape && FDigitado &&
                TMensagemControl::ShowConfirmacaoComTitulo(lbDescTela->text(), kDescartarDigitacao,
                                                           MB_DEFBUTTON2) != mrYes)
                return true;
            botao->click();
            return true;
        }
    }
    // One changing key sets the flag, and it stays set until MarcarNaoDigitado; keys that just
    // move or copy leave it alone.
    QWidget* campo = focusWidget();
    if (!FDigitado && campo && tbsDados->isAncestorOf(campo) && TeclaAlteraCampo(tecla, campo))
        FDigitado = true;
    return TfrmBasico::FormKeyDown(tecla);
}

// Sends the signal without moving the focus, and holds it back, as Qt does, for a text the field's
// validator does not accept. Leaving the field later may send it again, so its slots must bear a
// repeat.
void TfrmBasicaCadastroAba::ConcluirCampoEmDigitacao() {
    auto* campo = qobject_cast<QLineEdit*>(focusWidget());
    if (campo && tbsDados->isAncestorOf(campo) && !campo->isReadOnly() &&
        campo->hasAcceptableInput())
        emit campo->editingFinished();
}

// Both kinds of refusal end in the same notice. The result is false even when the text is blank
// and AvisarValidacao shows nothing.
bool TfrmBasicaCadastroAba::Avisando(const std::function<void()>& Passo) {
    try {
        Passo();
    } catch (const platform::base::ERecusa& e) {
        // A rule of the record refused the step: shown as the database's refusals are.
        AvisarValidacao(e.Mensagem());
        return false;
    } catch (const platform::db::DbError& e) {
        AvisarValidacao(e.Mensagem());
        return false;
    }
    return true;
}

// The result is dropped, since the notice has already told the user; any other exception leaves
// through the click.
void TfrmBasicaCadastroAba::btConfirmaClick() {
    if (FSalvar)
        Avisando(FSalvar);
}

// Not run through Avisando, so whatever the handler throws reaches the caller.
void TfrmBasicaCadastroAba::btCancelaClick() {
    if (FCancelar)
        FCancelar();
}

}  // namespace framework
