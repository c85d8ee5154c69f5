#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "dfe/empresa/core/configuracao_empresa.h"

// What every document's component is configured from besides the configuration row (the
// company row, the workstation's [WEBSERVICE] keys, the folders), the e-mail account of the
// configuration, the transmission error of a failed TLS channel and the certificate-expiry
// check with its notice to the accountant.

namespace platform::net {
class SmtpMailer;
}

namespace dfe {

// What the configuration reads besides the configuration row.
struct TParametrosNFeFx {
    std::optional<TConfiguracaoNFe> configuracao;  // none: the component keeps its defaults
    // The company row.
    QString razaoSocial, website, emailEmpresa;
    QByteArray logomarca;  // EMP_LOGOMARCA; empty: the logo file of the program folder
    QString arquivoLogo;
    // config.ini [WEBSERVICE] of the workstation (no secret among them).
    int timeOut = 20000;
    int aguardarConsultaRet = 5000;
    int intervaloTentativas = 3000;
    int tentativas = 10;
    bool ajustaAguardaConsultaRet = false;
    bool forcarTags = true;
    bool wsSalvarArquivos = false;
    QString pastaCertificados, moduloPKCS11, arquivoCA, pastaConfianca;
    // The program's folder and the documents root.
    QString pastaExecutavel, pastaDocumentos;
    // The company's DANFE margins (mm) and the footer's product text and version.
    double margemSuperior = 8, margemInferior = 8, margemEsquerda = 6, margemDireita = 5.1;
    QString sistema;
};

// The e-mail account of the configuration ("S": implicit TLS; otherwise STARTTLS required).
void ConfigurarEmailNFe(platform::net::SmtpMailer& email, const TConfiguracaoNFe& c,
                        const QString& razaoSocial);

// The text that replaces a transmission error: the secure-channel failure 12175 of the
// Windows HTTP stack; empty for any other error.
QString TextoErroTransmissaoNFe(int httpError);

// The certificate-expiry check: after the expiry a warning and false; fewer than 30 days left a
// warning, the notice to the accountant, and true; otherwise true. The days are whole days
// between the expiry and now.
struct TAvisosCertificado {
    std::function<void(const QString& titulo, const QString& texto)> avisar;
    std::function<void(int dias)> avisarContador;
};
bool VerificarValidadeCertificado(const QDateTime& vencimento, const QDateTime& agora,
                                  const TAvisosCertificado& avisos);

// The e-mail to the accountant, only at 15, 10 and 5 days left, with an accountant's address
// and an SMTP server; true when sent. A failure is logged, never raised.
bool AvisarContadorVencimento(platform::net::SmtpMailer& email, const TConfiguracaoNFe& c,
                              const QString& razaoSocial, const QString& emailContador, int dias);

}  // namespace dfe
