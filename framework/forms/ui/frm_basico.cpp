/*
 * Provides the base behaviour of the dialogs: key handling, guarded closing, and a frame of title
 * strip, body and button bar. A filter converts or refuses typed characters and hands keys to
 * FormKeyDown, which derived classes extend by calling the base first. While FFecharOK is false,
 * close events and done are dropped; FecharCom sets it and then finishes. When shown by the
 * program, the framed dialog first fits its buttons and size to the screen, and then the base puts
 * the focus in a field.
 */
#include "framework/forms/ui/frm_basico.h"

#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "platform/ui/dica_campo.h"
#include "platform/ui/estilo_botao.h"
#include "platform/ui/fontes.h"
#include "platform/ui/teclas_formulario.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace framework {

TfrmBasico::TfrmBasico(QWidget* parent) : QDialog(parent) {
    FFiltro = new platform::ui::TFiltroTeclasFormulario(this);
    FFiltro->DefinirConversao(&MaiusculaTecla);
    FFiltro->DefinirRecusa([](QChar c) { return c == QLatin1Char('\'') || c == QLatin1Char(';'); });
    // The call is resolved when a key arrives, not during construction, so overrides in derived
    // classes are reached.
    FFiltro->DefinirPrevisualizacao([this](QKeyEvent& tecla) { return FormKeyDown(tecla); });
    setFont(platform::ui::FontePixels(QStringLiteral("Tahoma"), 11));
}

TfrmBasico::~TfrmBasico() = default;

void TfrmBasico::SetTudoMaisculo(bool valor) {
    FTudoMaisculo = valor;
    FFiltro->DefinirConversaoAtiva(valor);
}

bool TfrmBasico::FocarCampos() {
    return platform::ui::FocarPrimeiroEditavel(this);
}

bool TfrmBasico::FormKeyDown(QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_F9 && tecla.modifiers() == Qt::AltModifier) {
        TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"), objectName());
        return true;
    }
    return false;
}

void TfrmBasico::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, such as a restore after minimising; the focus
    // must not jump then.
    if (!evento->spontaneous()) {
        // A field that refuses a key says why, never drops it silently.
        platform::ui::AvisarRecusasDosCampos(this);
        FocarCampos();
    }
}

void TfrmBasico::closeEvent(QCloseEvent* evento) {
    if (!FFecharOK) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void TfrmBasico::done(int resultado) {
    // QDialog's accept and reject both end in done, so this check holds them back as well.
    if (FFecharOK) {
        QDialog::done(resultado);
    }
}

void TfrmBasico::reject() {
    // Escape arrives here, and so does a close that closeEvent lets through. A cancel button that
    // is hidden or disabled blocks both; only a dialog with no such button closes directly.
    if (FBotaoCancelar && FBotaoCancelar->isVisibleTo(this) && FBotaoCancelar->isEnabled()) {
        FBotaoCancelar->click();
    } else if (!FBotaoCancelar && FFecharOK) {
        QDialog::reject();
    }
}

void TfrmBasico::FecharCom(int resultado) {
    FFecharOK = true;
    // Calls the QDialog version directly. The flag stays set, so later closes are allowed too.
    QDialog::done(resultado);
}

void FecharJanelaOuAba(QWidget* janela) {
    // Inside an MDI area the parent is the subwindow that wraps the widget, and that is what has
    // to close. janela must not be null.
    if (auto* aba = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        aba->close();
    else
        janela->close();
}

// --- TfrmBasicaBranco ----------------------------------------------------------------

TfrmBasicaBranco::TfrmBasicaBranco(QWidget* parent) : TfrmBasico(parent) {
    resize(594, 319);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    pnTop = new QFrame(this);
    pnTop->setObjectName(QStringLiteral("pnTop"));
    pnTop->setFixedHeight(34);
    pnTop->setStyleSheet(QStringLiteral("QFrame#pnTop { background-color: #E7EFF7; }"));
    lbDescTela = new QLabel(QString::fromUtf8("Descrição da tela"), pnTop);
    lbDescTela->setObjectName(QStringLiteral("lbDescTela"));
    lbDescTela->setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), 15, true));
    lbDescTela->setStyleSheet(QStringLiteral("color: #123754; background: transparent;"));
    lbDescTela->move(12, 7);
    lbDescTela->setMinimumWidth(560);
    raiz->addWidget(pnTop);

    pnCorpo = new QWidget(this);
    pnCorpo->setObjectName(QStringLiteral("pnCorpo"));
    raiz->addWidget(pnCorpo, 1);

    pnBotton = new QFrame(this);
    pnBotton->setObjectName(QStringLiteral("pnBotton"));
    pnBotton->setFixedHeight(42);
    pnBotton->setStyleSheet(QStringLiteral(
        "QFrame#pnBotton { background-color: #F4F7FA; border-top: 1px solid #D5DDE6; }"));
    auto* barra = new QHBoxLayout(pnBotton);
    barra->setContentsMargins(0, 5, 10, 5);
    barra->addStretch(1);
    pnBotoes = new QWidget(pnBotton);
    auto* botoes = new QHBoxLayout(pnBotoes);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->setSpacing(8);
    btCancela = new QPushButton(QStringLiteral("Cancelar"), pnBotoes);
    btCancela->setObjectName(QStringLiteral("btCancela"));
    btCancela->setFixedSize(110, 32);
    btConfirma = new QPushButton(QStringLiteral("Confirmar"), pnBotoes);
    btConfirma->setObjectName(QStringLiteral("btConfirma"));
    btConfirma->setToolTip(QStringLiteral("F12"));
    btConfirma->setFixedSize(108, 32);
    for (QPushButton* b : {btCancela, btConfirma}) {
        // Otherwise Enter in a field would press a button instead of moving on.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    platform::ui::AplicarBotaoPlano(
        btConfirma, {QColor(0x00, 0x5B, 0x9F), QColor(0x06, 0x4D, 0x83), QColor(0x08, 0x3C, 0x64),
                     QColor(0xE5, 0xE9, 0xEE)});
    platform::ui::AplicarBotaoPlano(
        btCancela, {QColor(0xAB, 0x28, 0x36), QColor(0x8D, 0x21, 0x30), QColor(0x75, 0x19, 0x25),
                    QColor(0xE5, 0xE9, 0xEE)});
    barra->addWidget(pnBotoes);
    raiz->addWidget(pnBotton);

    connect(btConfirma, &QPushButton::clicked, this, [this] { btConfirmaClick(); });
    connect(btCancela, &QPushButton::clicked, this, [this] { btCancelaClick(); });
    // Makes Escape press this button, which ends in FecharCom with Rejected.
    DefinirBotaoCancelar(btCancela);
}

bool TfrmBasicaBranco::focusNextPrevChild(bool next) {
    // Enter moves on as Tab does: moving on from a field never stops on "Cancelar" (a second
    // Enter would cancel) but on "Confirmar", whatever the buttons' places on the bar.
    QWidget* antes = focusWidget();
    const bool moveu = TfrmBasico::focusNextPrevChild(next);
    // Leaving "Confirmar" is the exception: without the test on antes, the focus would bounce back
    // and "Cancelar" could not be reached by Tab.
    if (next && focusWidget() == btCancela && antes != btConfirma && btConfirma->isVisible() &&
        btConfirma->isEnabled())
        btConfirma->setFocus(Qt::TabFocusReason);
    return moveu;
}

bool TfrmBasicaBranco::FormKeyDown(QKeyEvent& tecla) {
    if (TfrmBasico::FormKeyDown(tecla)) {
        return true;
    }
    if (tecla.key() == Qt::Key_F12 && tecla.modifiers() == Qt::NoModifier) {
        if (btConfirma->isEnabled() && btConfirma->isVisibleTo(this)) {
            btConfirma->click();
        }
        // F12 counts as handled even when the button is disabled or hidden, so it goes no further.
        return true;
    }
    return false;
}

void TfrmBasicaBranco::showEvent(QShowEvent* evento) {
    // A caption never set stands for the designer's default, the component name.
    if (windowTitle().isEmpty() || windowTitle() == objectName()) {
        setWindowTitle(lbDescTela->text().trimmed());
    }
    if (!evento->spontaneous()) {
        // Wider buttons raise the dialog's minimum size, so they are settled before it is measured
        // against the screen.
        AjustarBotoesAoTexto();
        CaberNaTela();
    }
    TfrmBasico::showEvent(evento);
}

void TfrmBasicaBranco::AjustarBotoesAoTexto() {
    for (QPushButton* b : {btConfirma, btCancela}) {
        const int largura = b->sizeHint().width();
        // Only widens: a short caption keeps the fixed width set in the constructor.
        if (largura > b->width())
            b->setFixedWidth(largura);
    }
}

void TfrmBasicaBranco::CaberNaTela() {
    QScreen* tela = screen();
    if (!tela || !layout()) {
        return;
    }
    const QRect area = tela->availableGeometry();
    // Room for the window manager's frame and title bar.
    const QSize espaco(std::max(320, area.width() - 16), std::max(240, area.height() - 40));
    layout()->activate();
    const QSize minimo = minimumSizeHint().expandedTo(minimumSize());
    // Only the body moves into a scroll area, so the title strip and the buttons stay in view.
    // FRolagemCorpo keeps later shows from wrapping it again.
    if (!FRolagemCorpo && (minimo.height() > espaco.height() || minimo.width() > espaco.width())) {
        auto* rolagem = new QScrollArea(this);
        rolagem->setObjectName(QStringLiteral("scrCorpo"));
        rolagem->setFrameShape(QFrame::NoFrame);
        rolagem->setWidgetResizable(true);
        layout()->replaceWidget(pnCorpo, rolagem);
        rolagem->setWidget(pnCorpo);
        FRolagemCorpo = rolagem;
        // A minimum size set earlier would stop the dialog from shrinking to the space available.
        setMinimumSize(0, 0);
        layout()->activate();
    }
    const QSize alvo = size().boundedTo(espaco);
    if (alvo != size()) {
        resize(alvo);
    }
    // Inside the free area of the screen.
    QRect g(pos(), size());
    // With a free area from 0 to 799 and a window 300 wide at 700, the limit is 499 and the window
    // moves there. The inner max keeps the upper bound from falling below the lower one when the
    // window is wider than the area; it then sits at the left edge.
    g.moveLeft(std::clamp(g.left(), area.left(), std::max(area.left(), area.right() - g.width())));
    g.moveTop(std::clamp(g.top(), area.top(), std::max(area.top(), area.bottom() - g.height())));
    if (g.topLeft() != pos()) {
        move(g.topLeft());
    }
}

void TfrmBasicaBranco::btConfirmaClick() {
    FecharCom(QDialog::Accepted);
}

void TfrmBasicaBranco::btCancelaClick() {
    FecharCom(QDialog::Rejected);
}

}  // namespace framework
