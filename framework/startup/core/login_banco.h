#pragma once

#include <QString>

namespace framework {

// The Firebird login of the installation. It is never built into the program and never
// kept in config.ini: the environment (BACKOFFICE_DB_USER, BACKOFFICE_DB_PASSWORD) or the
// file "firebird.login" beside the program, readable only by its owner, with the lines
// "usuario=" and "senha=". Without either the user is SYSDBA with no password, which the
// embedded engine accepts and a server refuses.
struct LoginBanco {
    QString usuario;
    QString senha;
};

inline const QString kArquivoLoginBanco = QStringLiteral("firebird.login");

// The file defaults to firebird.login in the program folder.
LoginBanco LerLoginBanco(const QString& arquivo = {});

}  // namespace framework
