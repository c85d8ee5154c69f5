#pragma once

#include "framework/forms/ui/frm_basico.h"

#include <QString>

class QLabel;

namespace framework {

class TCampoSenha;

// "Senha de Usuário": changes the password of an existing user (current password, new one
// and its repetition) or, for a new user, chooses the first one. Passwords are digits only,
// at most 6; they are never written to a log or shown by a message.
class TfrmUsuarioSenha : public TfrmBasicaBranco {
    Q_OBJECT
public:
    // CriarForm: aNovaSenha true changes the password of the user aCodigo; false chooses
    // the first password (no current one). The key of the stored passwords defaults to the
    // installation's.
    TfrmUsuarioSenha(QWidget* AOwner, bool aNovaSenha, int aCodigo,
                     const QString& ChaveSenhas = {});

    TCampoSenha* edSenhaAtual = nullptr;
    TCampoSenha* edSenhaNova = nullptr;
    TCampoSenha* edRepete = nullptr;

    bool NovaSenha() const { return FNovaSenha; }
    int Codigo() const { return FCodigo; }
    // The chosen first password in its stored (scrambled) form; empty until confirmed.
    QString SenhaInicial() const { return FSenhaInicial; }

protected:
    void btConfirmaClick() override;

private:
    void edSenhaAtualPropertiesChange();
    QString Chave() const;
    void Recusar(TCampoSenha* campo, const QString& mensagem);

    bool FNovaSenha = false;
    int FCodigo = 0;
    QString FChave;
    QString FSenhaInicial;
};

inline const QString kSenhaAtualNaoConfere = QString::fromUtf8("Senha atual digitada não confere");
inline const QString kConfirmacaoSenhaNaoConfere =
    QString::fromUtf8("Nova senha digitada e a confirmação da senha não conferem");

}  // namespace framework
