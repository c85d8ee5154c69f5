#pragma once

#include "platform/db/connection_params.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// A fresh database created from the shipped schema for one test suite, dropped at the end.
// Embedded: a file in a temporary folder. Server: a file in the server's test folder,
// reached over TCP with the login of the environment (BO_TEST_FB_*).
class BancoTeste {
public:
    enum class Modo { Embarcado, Servidor };

    explicit BancoTeste(Modo modo = Modo::Embarcado);
    ~BancoTeste();
    BancoTeste(const BancoTeste&) = delete;
    BancoTeste& operator=(const BancoTeste&) = delete;

    const platform::db::ConnectionParams& Params() const { return params_; }
    // A folder of the suite's own (for config.ini, SCRIPTS, LOG ...).
    QString Pasta() const { return pasta_.path(); }

    // True when the environment names a Firebird server for the TCP tests.
    static bool ServidorDisponivel();
    // Login and address of the test server from the environment.
    static platform::db::ConnectionParams ParamsServidor(const QString& arquivo);

private:
    QTemporaryDir pasta_;
    platform::db::ConnectionParams params_;
};

// Registers under `nome` the connection definition of the database `p` names, as the
// program's own definitions are (Firebird, ISO8859_1).
void RegistrarDefinicao(const QString& nome, const platform::db::ConnectionParams& p);

}  // namespace testsupport
