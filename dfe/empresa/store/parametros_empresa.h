#pragma once

#include <QByteArray>
#include <QString>

#include "dfe/empresa/core/parametros_empresa.h"

// The reading of what every document's component is configured from, and the certificate
// expiry's notice to the accountant with its messages.

namespace platform::db {
class Connection;
}
namespace platform::net {
class SmtpMailer;
}

namespace dfe {

// What a document's component is configured from, read in one read-only snapshot
// (configuration and company rows) on the connection; the workstation keys come from
// config.ini, the folders are given.
TParametrosNFeFx LerParametrosNFeFx(platform::db::Connection& conexao, const QByteArray& chave,
                                    const QString& pastaExecutavel, const QString& pastaDocumentos);
// The same on a connection of its own, with the program's folders.
TParametrosNFeFx LerParametrosNFeFx(const QString& definicao, const QByteArray& chave);

// The notice to the accountant with the wait window "Enviando aviso ao contador..." and,
// once sent, the information "For enviado um e-mail ao contador..."; the accountant's
// address comes from TB_CONTADOR on the definition. Never raises.
void AvisarContadorVencimentoCertificado(platform::net::SmtpMailer& email,
                                         const TConfiguracaoNFe& c, const QString& razaoSocial,
                                         const QString& definicao, int dias);

}  // namespace dfe
