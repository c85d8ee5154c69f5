/*
 * Asks for a numeric password in one of two modes, chosen by FNovaSenha. In change mode the three
 * texts go to AlterarSenhaUsuario, whose result code decides between closing and an error on one
 * field. In first-password mode nothing is written: the scrambled form stays in FSenhaInicial for
 * the caller to read after acceptance. Each text change re-evaluates the confirm button, and a
 * refusal or failure leaves the dialog open.
 */
#include "framework/users/ui/frm_usuario_senha.h"

#include "framework/forms/ui/campo_senha.h"
#include "framework/forms/ui/enter_confirma.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/users/store/usuarios.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/dica_campo.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace framework {

TfrmUsuarioSenha::TfrmUsuarioSenha(QWidget* AOwner, bool aNovaSenha, int aCodigo,
                                   const QString& ChaveSenhas)
    : TfrmBasicaBranco(AOwner), FNovaSenha(aNovaSenha), FCodigo(aCodigo), FChave(ChaveSenhas) {
    setObjectName(QStringLiteral("frmUsuarioSenha"));
    setWindowTitle(QString::fromUtf8("Senha de Usuário"));
    lbDescTela->setText(QString::fromUtf8("Senha de Usuário"));
    resize(380, 280);
    auto* campos = new QFormLayout(pnCorpo);
    campos->setContentsMargins(24, 16, 24, 16);
    // Digits only: any other key is discarded as it is typed (or pasted).
    auto* digitos =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    // Builds one password row and its hint row; the three fields share a single validator owned by
    // the dialog.
    auto criar = [&](const char* nome, const QString& rotulo) {
        auto* campo = new TCampoSenha(pnCorpo);
        campo->setObjectName(QString::fromLatin1(nome));
        campo->setValidator(digitos);
        // The typed password is never shown in the clear.
        campo->acMostrarSenha->setVisible(false);
        campo->clear();
        campos->addRow(rotulo, campo);
        // A refused key says why instead of vanishing.
        campos->addRow(QString(), new platform::ui::TDicaCampo(
                                      campo, QStringLiteral("A senha aceita somente números."),
                                      QStringLiteral("A senha tem no máximo %1 dígitos.")
                                          .arg(TCampoSenha::kTamanhoMaximo),
                                      pnCorpo));
        // The slot reads all three fields, so no text may change until the last one has been
        // created; connecting after clear() and making the first call at the end of the
        // constructor respects that.
        connect(campo, &QLineEdit::textChanged, this, [this] { edSenhaAtualPropertiesChange(); });
        return campo;
    };
    edSenhaAtual = criar("edSenhaAtual", QStringLiteral("Senha atual"));
    edSenhaNova = criar("edSenhaNova", QStringLiteral("Nova senha"));
    edRepete = criar("edRepete", QStringLiteral("Digitar novamente"));
    // Enter in the repeated password, the last field, confirms.
    ConfirmarComEnter(edRepete);
    edSenhaAtual->setEnabled(FNovaSenha);
    btCancela->setEnabled(true);
    // The dialog starts on its first field that can be typed in.
    (FNovaSenha ? edSenhaAtual : edSenhaNova)->setFocus();
    edSenhaAtualPropertiesChange();
}

void TfrmUsuarioSenha::edSenhaAtualPropertiesChange() {
    // Only presence is tested here. Differing passwords keep the button enabled and are refused on
    // confirming, with a message.
    const bool novas =
        !edSenhaNova->text().trimmed().isEmpty() && !edRepete->text().trimmed().isEmpty();
    btConfirma->setEnabled(FNovaSenha ? novas && !edSenhaAtual->text().trimmed().isEmpty() : novas);
}

// Resolved at each confirmation, so a problem with the key appears as a message then and does not
// stop the dialog from opening.
QString TfrmUsuarioSenha::Chave() const {
    return FChave.isEmpty() ? LerChaveSenhas() : FChave;
}

// The focus moves before the message is shown, so the user is back in the field to correct once it
// is dismissed.
void TfrmUsuarioSenha::Recusar(TCampoSenha* campo, const QString& mensagem) {
    campo->setFocus();
    TMensagemControl::ShowErro(mensagem);
}

void TfrmUsuarioSenha::btConfirmaClick() {
    // Covers calls that do not come from a click, since a disabled button emits none.
    if (!btConfirma->isEnabled())
        return;
    try {
        if (FNovaSenha) {
            switch (AlterarSenhaUsuario(FCodigo, edSenhaAtual->text(), edSenhaNova->text(),
                                        edRepete->text(), Chave())) {
                // 0 means changed and 1 a wrong current password, which is also the answer for a
                // code with no user; other results are treated as a wrong repetition.
                case 0:
                    FecharCom(QDialog::Accepted);
                    return;
                case 1:
                    Recusar(edSenhaAtual, kSenhaAtualNaoConfere);
                    return;
                default:
                    Recusar(edSenhaNova, kConfirmacaoSenhaNaoConfere);
                    return;
            }
        }
        if (edSenhaNova->text() != edRepete->text()) {
            Recusar(edSenhaNova, kConfirmacaoSenhaNaoConfere);
            return;
        }
        const QString armazenada = EmbaralharSenha(kEmbaralhar, edSenhaNova->text(), Chave());
        // An empty SenhaInicial means "not confirmed" to the caller, so an empty result must not
        // be accepted as a password.
        if (armazenada.isEmpty())
            throw platform::db::DbError(
                QString::fromUtf8("Não foi possível preparar a senha do usuário."));
        FSenhaInicial = armazenada;
        FecharCom(QDialog::Accepted);
    } catch (const EChaveSenhas& e) {
        TMensagemControl::ShowErro(e.Mensagem());
    } catch (const std::exception& e) {
        // FecharCom was not reached, so the dialog stays open for another try.
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

}  // namespace framework
