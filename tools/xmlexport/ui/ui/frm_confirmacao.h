#pragma once

#include "framework/forms/ui/frm_basico.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace tools::xmlexport {

// "Autorização para execução de procedimento": the user name and code of the person who
// authorises a rebuild. "Confirmar" (and F12) only while both are typed; a wrong pair is
// refused with "Erro, usuário ou senha inválida." and the dialog stays open, with no limit
// on attempts; the close box cancels.
class TfrmConfirmacao : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    using TVerificador = std::function<bool(const QString& usuario, const QString& senha)>;

    // The verifier compares with the configured credentials unless given.
    explicit TfrmConfirmacao(QWidget* parent = nullptr, TVerificador verificador = {});

    // The modal dialog: QDialog::Accepted after a confirmed authorisation, Rejected when
    // cancelled or closed.
    static int Confirmacao(QWidget* parent = nullptr, TVerificador verificador = {});

    QLineEdit* edUsuario = nullptr;
    QLineEdit* edSenha = nullptr;
    QLabel* imgFecha = nullptr;
    QLabel* imgAberto = nullptr;

    bool FocarCampos() override;

protected:
    void btConfirmaClick() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void AtualizarEstado();

    TVerificador FVerificador;
};

}  // namespace tools::xmlexport
