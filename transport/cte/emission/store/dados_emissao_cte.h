#pragma once

#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/library/dacte/core/dacte_rl.h"

#include "invoicing/nfeconfig/core/configurar_nfe_fx.h"
#include "platform/net/smtp_mailer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace transport {

// The emission module of the CT-e: owns the CT-e component, its DACTE and its mail account,
// configures them from the company's fiscal configuration and fills the component's one
// document from the CT-e tables. Each caller keeps a module of its own.
class TdCTe {
public:
    // The program's database; the installation's key of the stored passwords when none is
    // given.
    explicit TdCTe(QByteArray chaveSenhas = {});
    ~TdCTe();
    TdCTe(const TdCTe&) = delete;
    TdCTe& operator=(const TdCTe&) = delete;

    cte::TFxCTe& FxCTe() { return *FxCTe_; }
    cte::TFxCTeDACTeRL& FxCTeDACTeRL1() { return *FxCTeDACTeRL1_; }
    platform::net::SmtpMailer& DIZeVaviCTe() { return DIZeVaviCTe_; }
    // Progress texts for the wait window; unset unless a caller sets it.
    std::function<void(const QString&)> AoProgresso;
    // The moment of the certificate-validity check (now unless a caller sets it).
    std::function<QDateTime()> Agora;
    // The program folder (its SCHEMAS) and the documents root; empty: the program's own.
    QString PastaPrograma, PastaDocumentos;

    // Configures the component, its DACTE and the folders for the model from the company row,
    // the fiscal configuration and config.ini, then checks the certificate's validity (also
    // without a configuration row; its errors propagate).
    void Configurar(cte::TModeloCTe AModeloCTe);
    // The mail account of the fiscal configuration (implicit TLS on "S", STARTTLS otherwise).
    void ConfigurarEmail();
    // The DACTE alone, for a preview: no certificate, folder or web-service setting.
    void ConfigurarPreviaDACTe(cte::TModeloCTe Modelo);

    // Replaces the component's document list with the CT-e of the number and series, filled
    // from the database; its emission form becomes the component's.
    void Criar(int aNumero, int aSerie);

    // The component's handlers: the status as a progress text (with the environment), a
    // failed transmission into the error log (the secure-channel failure 12175 raises the TLS
    // message), and the component's log lines into the application log.
    void FxCTeStatusChange();
    void FxCTeTransmitError(int HttpError, int InternalError, const QString& URL,
                            const QString& DadosEnviados, const QString& SoapAction, bool& Retentar,
                            bool& Tratado);
    void FxCTeGerarLog(const QString& ALogLine, bool& Tratado);

private:
    // Margins, system text, site and e-mail of the DACTE from the company row.
    void ConfigurarDACTe(const invoicing::TParametrosNFeFx& p);
    invoicing::TParametrosNFeFx LerParametros();
    void VerificarValidadeCertificado();

    QByteArray chaveSenhas_;
    invoicing::TParametrosNFeFx parametros_;
    platform::net::SmtpMailer DIZeVaviCTe_;
    std::unique_ptr<cte::TFxCTeDACTeRL> FxCTeDACTeRL1_;
    std::unique_ptr<cte::TFxCTe> FxCTe_;
};

}  // namespace transport
