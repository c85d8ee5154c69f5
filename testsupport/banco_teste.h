#pragma once

#include "platform/db/connection_params.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// A fresh database with the shipped schema for one test suite, dropped at the end: a copy of
// the template database the build makes once from db/schema and db/seed (the same
// initialiser as dbinit), so that no test pays for creating one.
// Embedded: a file in a temporary folder, with asynchronous writes (nothing here needs the
// pages on disk at each commit, and forced writes cost more than the test's own work).
// Server: a file in the test server's data folder, reached over TCP with the login of the
// environment (BO_TEST_FB_*), always with forced writes: every test on the server is about
// what a commit leaves behind when its answer is lost (the TCP relay) or its client is
// killed (the emission's SIGKILL tests), and those must see the durable behaviour.
class BancoTeste {
public:
    enum class Modo { Embarcado, Servidor };
    // Modelo: a copy of the build's template. DoZero: created by the initialiser as a new
    // installation's is (with its forced writes), for a test of what building from scratch
    // leaves.
    enum class Origem { Modelo, DoZero };

    explicit BancoTeste(Modo modo = Modo::Embarcado, Origem origem = Origem::Modelo);
    ~BancoTeste();
    BancoTeste(const BancoTeste&) = delete;
    BancoTeste& operator=(const BancoTeste&) = delete;

    const platform::db::ConnectionParams& Params() const { return params_; }
    // A folder of the suite's own (for config.ini, SCRIPTS, LOG ...).
    QString Pasta() const { return pasta_.path(); }

    // True when the database writes its pages synchronously (forced writes).
    bool GravacaoForcada() const;

    // The template database the build made, empty when this build has none.
    static QString ArquivoModelo();

    // True when the environment names a Firebird server for the TCP tests.
    static bool ServidorDisponivel();
    // Login and address of the test server from the environment.
    static platform::db::ConnectionParams ParamsServidor(const QString& arquivo);

private:
    QTemporaryDir pasta_;
    platform::db::ConnectionParams params_;
};

// True when the database `p` names writes its pages synchronously (forced writes): the tests
// about what a lost answer or a killed client leaves behind assert it.
bool GravacaoForcada(const platform::db::ConnectionParams& p);

// Registers under `nome` the connection definition of the database `p` names, as the
// program's own definitions are (Firebird, ISO8859_1).
void RegistrarDefinicao(const QString& nome, const platform::db::ConnectionParams& p);

}  // namespace testsupport
