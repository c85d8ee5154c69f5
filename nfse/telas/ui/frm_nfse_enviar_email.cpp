/*
 * Asks for the recipient of one authorised NFS-e and sends it through the IEnvioEmailNFSe received
 * by the constructor, which is held by reference and must outlive the dialog. The caller sets FXML
 * and FEmailDestinatario after construction and before showing; showEvent copies the address to
 * the editor, and btConfirmaClick hands over the XML, the edited address and both options. A
 * failure is shown and leaves the dialog open, while a success is announced before the base class
 * closes it.
 */
#include "nfse/telas/ui/frm_nfse_enviar_email.h"

#include "framework/messages/core/mensagem_control.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <exception>

namespace nfse {

TfrmNFSeEnviarEmail::TfrmNFSeEnviarEmail(QWidget* AOwner, IEnvioEmailNFSe& AEnvio)
    : framework::TfrmBasicaBranco(AOwner), FEnvio(AEnvio) {
    setObjectName(QStringLiteral("frmNFSeEnviarEmail"));
    setWindowTitle(QStringLiteral("Enviar NFS-e por e-mail"));
    lbDescTela->setText(QStringLiteral("Enviar NFS-e por e-mail"));
    // E-mail addresses keep the case the editor gives them.
    SetTudoMaisculo(false);
    resize(460, 240);
    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(16, 12, 16, 12);
    lbEmailDestinatario = new QLabel(QStringLiteral("E-mail do destinatario"), pnCorpo);
    edEmailDestinatario = new QLineEdit(pnCorpo);
    edEmailDestinatario->setObjectName(QStringLiteral("edEmailDestinatario"));
    lbEmailDestinatario->setBuddy(edEmailDestinatario);
    // What is typed (or pasted) becomes lower case, the cursor kept where it was.
    connect(edEmailDestinatario, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const QString minusculo = texto.toLower();
        if (minusculo != texto) {
            const int cursor = edEmailDestinatario->cursorPosition();
            // setText() does not emit textEdited, so this handler is not entered again, but it
            // moves the cursor to the end, which is why the position is saved first.
            edEmailDestinatario->setText(minusculo);
            edEmailDestinatario->setCursorPosition(cursor);
        }
    });
    ckAnexarPDF = new QCheckBox(QStringLiteral("Anexar o PDF da NFS-e"), pnCorpo);
    ckAnexarPDF->setObjectName(QStringLiteral("ckAnexarPDF"));
    ckAnexarPDF->setChecked(true);
    ckConfirmarLeitura = new QCheckBox(QStringLiteral("Solicitar confirmacao de leitura"), pnCorpo);
    ckConfirmarLeitura->setObjectName(QStringLiteral("ckConfirmarLeitura"));
    ckConfirmarLeitura->setChecked(false);
    corpo->addWidget(lbEmailDestinatario);
    corpo->addWidget(edEmailDestinatario);
    corpo->addSpacing(8);
    corpo->addWidget(ckAnexarPDF);
    corpo->addWidget(ckConfirmarLeitura);
    corpo->addStretch(1);
}

void TfrmNFSeEnviarEmail::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaBranco::showEvent(evento);
    // Done here because the constructor runs before the caller sets the address. Showing the
    // dialog again puts the proposed address back over what was typed.
    edEmailDestinatario->setText(FEmailDestinatario);
    edEmailDestinatario->setFocus();
}

// Both values go into one arg() call, so a "%1" inside erro stays as text.
void TfrmNFSeEnviarEmail::MostrarFalha(const QString& erro) {
    framework::TMensagemControl::ShowErro(
        QStringLiteral("Nao foi possivel enviar a NFS-e por e-mail:%1%2")
            .arg(QStringLiteral("\r\n"), erro));
}

void TfrmNFSeEnviarEmail::btConfirmaClick() {
    try {
        FEnvio.EnviarPorEmail(FXML, edEmailDestinatario->text(), ckAnexarPDF->isChecked(),
                              ckConfirmarLeitura->isChecked());
    } catch (const std::exception& e) {
        // The dialog stays open, so that the address can be corrected and sent again.
        MostrarFalha(QString::fromUtf8(e.what()));
        return;
    } catch (...) {
        // An exception outside std::exception carries no text to read, so the message ends after
        // its fixed part.
        MostrarFalha(QString());
        return;
    }
    framework::TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"),
                                                QStringLiteral("E-mail enviado com sucesso."));
    // Reached only when the send did not throw; the base handler then ends the dialog as accepted.
    framework::TfrmBasicaBranco::btConfirmaClick();
}

}  // namespace nfse
