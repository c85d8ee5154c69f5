#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/messages/core/progresso_fiscal.h"
#include "framework/startup/store/dtm_conn.h"

#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace dfe::nfe {
class TNFe;
}

namespace invoicing {

class TSessaoNFeFx;

// The body of a note's e-mail: the note, its authorisation and the settings' addresses
// ([NFE] PortalNacional, EmailSuporte, SiteSuporte, FoneSuporte).
QStringList CorpoEmailNFe(const dfe::nfe::TNFe& nfe);

// "Enviar nota fiscal por e-mail" ("Enviar evento por e-mail" for an event): the recipient,
// the carrier's copy, the DANFE attachment and its format, the read receipt; the two choices
// are kept in config.ini for the next e-mail.
class TfrmNFEletronicaEnviarEmail : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    TfrmNFEletronicaEnviarEmail(std::function<std::unique_ptr<TSessaoNFeFx>()> CriarSessao,
                                QWidget* parent = nullptr,
                                const QString& Definicao = framework::kDefinicaoConexao);
    void DefinirDados(const QString& XML, const QString& XMLEvento, const QString& Destinatario,
                      const QString& Transportadora);
    // True when sent; false after a failure it showed itself; raises for a missing recipient
    // and for missing SMTP settings.
    bool Enviar(framework::TAoProgressoFiscal& Progresso);

    QLineEdit* edDestinatario = nullptr;
    QLineEdit* edTransportadora = nullptr;
    QLabel* lbTransportadora = nullptr;
    QCheckBox* chkAnexarPDF = nullptr;
    QCheckBox* chkConfirmarLeitura = nullptr;
    QLabel* lbFormato = nullptr;
    QRadioButton* rbRetrato = nullptr;
    QRadioButton* rbPaisagem = nullptr;

private:
    std::function<std::unique_ptr<TSessaoNFeFx>()> FCriarSessao;
    QString FDefinicao;
    QString FXML, FXMLEvento;
};

}  // namespace invoicing
