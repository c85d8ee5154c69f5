#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "dfe/empresa/store/parametros_empresa.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "invoicing/nfeconfig/core/configurar_nfe_fx.h"
#include "platform/net/smtp_mailer.h"

// The configured NF-e component of one fiscal operation: the component, its DANFE and its
// e-mail account built from the company's NF-e configuration row, the company row, this
// workstation's [WEBSERVICE] keys and the program's folders.

namespace invoicing {

class TSessaoNFeFx {
public:
    // The three components linked, with their fixed settings; not configured yet.
    TSessaoNFeFx() : TSessaoNFeFx(QStringLiteral("TSessaoNFeFx")) {}
    virtual ~TSessaoNFeFx();
    TSessaoNFeFx(const TSessaoNFeFx&) = delete;
    TSessaoNFeFx& operator=(const TSessaoNFeFx&) = delete;

    // A session configured from the database on the definition (the installation's key of
    // the stored passwords when none is given).
    static std::unique_ptr<TSessaoNFeFx> CriarConfigurada(
        const QString& definicao = QStringLiteral("DtmConn_Firebird"), QByteArray chave = {});
    // Applies the parameters to the three components.
    void Configurar(const dfe::TParametrosNFeFx& p);

    dfe::nfe::TFxNFe FxNFe;
    dfe::nfe::TFxNFeDANFeRL FxNFeDANFeRL1;
    platform::net::SmtpMailer DIZeVavi;
    // Receives the wait window's text at each status change ("" closes it); may be empty.
    std::function<void(const QString&)> AoProgresso;

    // The expiry check of the component's certificate (loaded when needed): warnings through
    // the message service and the notice to the accountant at 15, 10 and 5 days. A failure
    // (no certificate can be loaded) gives false when silencioso, else it propagates.
    bool VerificarValidadeCertificado(bool silencioso,
                                      const QDateTime& agora = QDateTime::currentDateTime());

    // Configures the components from the database on the definition.
    void ConfigurarDoBanco(const QString& definicao, QByteArray chave = {});

protected:
    // `nome` names the module in the status-change log lines.
    explicit TSessaoNFeFx(const QString& nome);

private:
    QString nome_;
    QString definicao_;
    dfe::TParametrosNFeFx parametros_;
};

}  // namespace invoicing
