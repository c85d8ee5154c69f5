#pragma once

#include <QByteArray>
#include <QString>

namespace tools::xmlexport {

// The authorisation credentials of the rebuilds: xmlexport.ini [AUTORIZACAO] Usuario, and
// Senha encrypted with the installation's key (as the NF-e passwords are), never in clear.
// An empty key stands for the installation's.

// True exactly when both are configured and the user name and code equal them (letter case
// included). With none configured, a code that does not decrypt or no installation key, no
// confirmation succeeds.
bool ConferirAutorizacao(const QString& usuario, const QString& senha,
                         const QByteArray& chave = {});

// Stores the credentials (the code encrypted).
void GravarAutorizacao(const QString& usuario, const QString& senha, const QByteArray& chave = {});

}  // namespace tools::xmlexport
