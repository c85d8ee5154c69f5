#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "nfse/telas/core/envio_email_nfse.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace nfse {

// "Enviar NFS-e por e-mail": the recipient and two options for sending one authorised NFS-e.
class TfrmNFSeEnviarEmail : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmNFSeEnviarEmail(QWidget* AOwner, IEnvioEmailNFSe& AEnvio);

    QLabel* lbEmailDestinatario = nullptr;
    QLineEdit* edEmailDestinatario = nullptr;
    QCheckBox* ckAnexarPDF = nullptr;
    QCheckBox* ckConfirmarLeitura = nullptr;

    // Set by the caller before showing: the authorised XML and the proposed recipient (the
    // taker's e-mail stored with the RPS).
    QString FXML;
    QString FEmailDestinatario;

protected:
    void showEvent(QShowEvent* evento) override;
    void btConfirmaClick() override;

private:
    void MostrarFalha(const QString& erro);

    IEnvioEmailNFSe& FEnvio;
};

}  // namespace nfse
