/*
 * Runs a modal dialog that asks for a user name and a code, and confirms only when a verifier
 * function approves the pair. Every edit of either field recomputes one readiness state, which
 * enables the confirm button and swaps the two padlock images. Confirming passes the typed texts
 * to the verifier: a refusal shows an error and leaves the dialog as it was, an approval goes on
 * to the base class. The close box ends in the same rejected result as a cancel.
 */
#include "tools/xmlexport/ui/ui/frm_confirmacao.h"

#include "framework/messages/core/mensagem_control.h"
#include "tools/xmlexport/ui/store/autorizacao.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tools::xmlexport {

namespace {

// A padlock, shut or open.
QPixmap Cadeado(bool aberto) {
    QPixmap p(64, 64);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x12, 0x37, 0x54), 5));
    // The open shackle sits 10 pixels further right, from x 30 to 54 against 20 to 44, and gets no
    // right leg below, so it hangs off the body, which ends at x 52.
    const QRectF arco = aberto ? QRectF(30, 6, 24, 30) : QRectF(20, 6, 24, 30);
    // Angles count in sixteenths of a degree, so 180 * 16 draws the upper half of the ellipse. Its
    // ends fall at y 21, the middle of a rectangle from 6 to 36, where the legs start.
    g.drawArc(arco, 0, 180 * 16);
    g.drawLine(QPointF(arco.left(), 21), QPointF(arco.left(), 30));
    if (!aberto) {
        g.drawLine(QPointF(arco.right(), 21), QPointF(arco.right(), 30));
    }
    g.setPen(Qt::NoPen);
    g.setBrush(aberto ? QColor(0x2E, 0x8B, 0x57) : QColor(0xAB, 0x28, 0x36));
    g.drawRoundedRect(QRectF(12, 30, 40, 28), 4, 4);
    return p;
}

}  // namespace

TfrmConfirmacao::TfrmConfirmacao(QWidget* parent, TVerificador verificador)
    : TfrmBasicaBranco(parent), FVerificador(std::move(verificador)) {
    setObjectName(QStringLiteral("frmConfirmacao"));
    setWindowTitle(QString::fromUtf8("Autorização para execução de procedimento"));
    lbDescTela->setText(QString::fromUtf8("Autorização"));
    lbDescTela->setMinimumWidth(0);
    SetTudoMaisculo(false);
    // Calling an empty std::function throws, so the default has to be in place before the confirm
    // button can be used.
    if (!FVerificador) {
        FVerificador = [](const QString& usuario, const QString& senha) {
            return ConferirAutorizacao(usuario, senha);
        };
    }

    auto* grade = new QGridLayout(pnCorpo);
    grade->setContentsMargins(12, 10, 16, 10);
    grade->setHorizontalSpacing(14);
    auto* moldura = new QFrame(pnCorpo);
    moldura->setFrameShape(QFrame::StyledPanel);
    moldura->setFixedSize(80, 80);
    auto* pilha = new QGridLayout(moldura);
    pilha->setContentsMargins(8, 8, 8, 8);
    imgFecha = new QLabel(moldura);
    imgFecha->setObjectName(QStringLiteral("imgFecha"));
    imgFecha->setPixmap(Cadeado(false));
    imgAberto = new QLabel(moldura);
    imgAberto->setObjectName(QStringLiteral("imgAberto"));
    imgAberto->setPixmap(Cadeado(true));
    pilha->addWidget(imgFecha, 0, 0, Qt::AlignCenter);
    // Both images share one cell; AtualizarEstado keeps exactly one of them visible.
    pilha->addWidget(imgAberto, 0, 0, Qt::AlignCenter);
    grade->addWidget(moldura, 0, 0, 4, 1, Qt::AlignTop);

    auto* lbUsuario = new QLabel(QString::fromUtf8("Usuário"), pnCorpo);
    edUsuario = new QLineEdit(pnCorpo);
    edUsuario->setObjectName(QStringLiteral("edUsuario"));
    lbUsuario->setBuddy(edUsuario);
    auto* lbSenha = new QLabel(QStringLiteral("Senha"), pnCorpo);
    edSenha = new QLineEdit(pnCorpo);
    edSenha->setObjectName(QStringLiteral("edSenha"));
    edSenha->setEchoMode(QLineEdit::Password);
    edSenha->setStyleSheet(QStringLiteral("lineedit-password-character: 35;"));  // "#"
    edSenha->setMaxLength(6);
    lbSenha->setBuddy(edSenha);
    grade->addWidget(lbUsuario, 0, 1);
    grade->addWidget(edUsuario, 1, 1);
    grade->addWidget(lbSenha, 2, 1);
    grade->addWidget(edSenha, 3, 1);
    grade->setRowStretch(4, 1);
    setTabOrder(edUsuario, edSenha);
    setTabOrder(edSenha, btConfirma);
    setTabOrder(btConfirma, btCancela);

    connect(edUsuario, &QLineEdit::textChanged, this, [this] { AtualizarEstado(); });
    connect(edSenha, &QLineEdit::textChanged, this, [this] { AtualizarEstado(); });
    // No textChanged has fired yet, so this call sets the starting state: button disabled, padlock
    // shut.
    AtualizarEstado();
    resize(380, 200);
}

int TfrmConfirmacao::Confirmacao(QWidget* parent, TVerificador verificador) {
    TfrmConfirmacao dialogo(parent, std::move(verificador));
    return dialogo.exec() == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected;
}

bool TfrmConfirmacao::FocarCampos() {
    edUsuario->setFocus(Qt::OtherFocusReason);
    return true;
}

void TfrmConfirmacao::AtualizarEstado() {
    // The texts are not trimmed, so a single space counts as typed and reaches the verifier.
    const bool pronto = !edUsuario->text().isEmpty() && !edSenha->text().isEmpty();
    btConfirma->setEnabled(pronto);
    imgFecha->setVisible(!pronto);
    imgAberto->setVisible(pronto);
}

void TfrmConfirmacao::btConfirmaClick() {
    if (!FVerificador(edUsuario->text(), edSenha->text())) {
        framework::TMensagemControl::ShowErro(
            QString::fromUtf8("Erro, usuário ou senha inválida."));
        // Returning before the base handler is what keeps the dialog open; the typed texts are
        // left for correction.
        return;
    }
    TfrmBasicaBranco::btConfirmaClick();
}

void TfrmConfirmacao::closeEvent(QCloseEvent* evento) {
    // The close box is a cancel.
    if (!FFecharOK && isVisible()) {
        evento->accept();
        FecharCom(QDialog::Rejected);
        // The base handler is skipped here; it gets the event only when FFecharOK is set or the
        // dialog is not visible.
        return;
    }
    TfrmBasicaBranco::closeEvent(evento);
}

}  // namespace tools::xmlexport
