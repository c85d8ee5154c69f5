#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The company's fiscal configuration row as every document's component uses it, its mandatory
// items, and the one way its certificate reaches a component's settings or a certificate
// facade.

namespace dfe {

class TCertificadosConf;
class TDFeSSL;

// The row as every program reads it (passwords in clear, for the components only).
struct TConfiguracaoNFe {
    QString Email;
    QString OrientacaoDANFE;  // "R" portrait, "P" landscape
    QString CertificadoNumero, CertificadoSenha;
    QString TipoAmbiente;  // "P" production, "H" homologation
    QString UFDestino;
    QString ProxyHost, ProxyPorta, ProxyUsuario, ProxySenha;
    QString SMTPServidor, SMTPPorta, SMTPUsuario, SMTPSenha;
    QString SMTPSenhaSegura;  // "S" implicit TLS, "N" STARTTLS
    int ModoFusoHorario = 0;  // 0 operating system, 1 by the UF, 2 manual
    QString FusoHorarioManual;
    qint64 UltimoNSU = 0;
};

// The mandatory items left empty, each "\r\n" + its caption: certificate number, e-mail,
// DANFE orientation, environment type and UF, in this order. With the pages named, each caption
// says where the field is: `paginaEmail` for the e-mail, `paginaGeral` for the others
// ("Email, na página \"Envio de e-mail\"").
QString CamposObrigatoriosNFe(const TConfiguracaoNFe& c, const QString& paginaGeral = {},
                              const QString& paginaEmail = {});

// The certificate's password as the crypto back-end takes it: UTF-8, which OpenSSL reads a
// PKCS#12 password in (so that any character of the typed password counts, accented or not).
QByteArray SenhaCertificado(const TConfiguracaoNFe& c);
// Applies the row's certificate (serial number and password) to a component's settings; the
// second form for a program that carries the two values read from the row.
void AplicarCertificado(const TConfiguracaoNFe& c, TCertificadosConf& certificados);
void AplicarCertificado(const QString& numeroSerie, const QString& senha,
                        TCertificadosConf& certificados);
// Gives a certificate facade that lists or loads certificates by itself (a picker, a window
// showing the chosen certificate) the row's password only.
void AplicarSenhaCertificado(const TConfiguracaoNFe& c, TDFeSSL& ssl);

}  // namespace dfe
