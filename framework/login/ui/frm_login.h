#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "framework/session/store/confirmacao_supervisor.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace framework {

class TCampoSenha;
class TConfigRegistro;

// The supervisor confirmation dialog: a second person types their user name and password.
// The rules are those of TConfirmacaoSupervisor; the confirm button is enabled only with
// both fields filled (the open lock shows then, the closed one otherwise).
class TfrmLogin : public TfrmBasicaBranco {
    Q_OBJECT
public:
    inline static const QString kLegenda = QStringLiteral("Morlan Davudezoz Ovodivire");

    // CriarForm: the flags, the title in the header and the last user name. The registry
    // preferences and the key of the stored passwords default to the program's.
    TfrmLogin(QWidget* dono, bool aVerificarUsuario, bool aVerificarAdmin, const QString& aTitulo,
              bool aLogon, TConfigRegistro* registro = nullptr,
              std::function<QString()> chave = {});

    QLineEdit* edUsuario = nullptr;
    TCampoSenha* edSenha = nullptr;
    QLabel* imgFecha = nullptr;
    QLabel* imgAberto = nullptr;

    int UsuarioConfirmado() const { return FConfirmacao.UsuarioConfirmado(); }
    int Falhas() const { return FConfirmacao.Falhas(); }

    // Asks a supervisor when the company requires it (RespeitarConfiguracao) or always;
    // true when the action may go on.
    static bool ConfirmarSupervisor(bool RespeitarConfiguracao);

protected:
    void btConfirmaClick() override;

private:
    void AtualizarBotao();

    TConfirmacaoSupervisor FConfirmacao;
};

// ConfirmarSupervisor respecting the company's setting.
bool SolicitarConfirmacaoSupervisor();

}  // namespace framework
