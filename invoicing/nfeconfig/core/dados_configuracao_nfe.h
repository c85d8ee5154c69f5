#pragma once

#include <QString>
#include <QtGlobal>

// The company's NF-e configuration row as the components use it.

namespace invoicing {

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

}  // namespace invoicing
