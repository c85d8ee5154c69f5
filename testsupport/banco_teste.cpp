#include "testsupport/banco_teste.h"

#include "framework/startup/store/inicializador_banco.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/database_admin.h"
#include "platform/db/errors.h"

#include <QUuid>
#include <cstdlib>

namespace testsupport {

namespace {

QString Ambiente(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor ? QString::fromLocal8Bit(valor) : QString();
}

}  // namespace

bool BancoTeste::ServidorDisponivel() {
    return !Ambiente("BO_TEST_FB_HOST").isEmpty() && !Ambiente("BO_TEST_FB_DIR").isEmpty();
}

platform::db::ConnectionParams BancoTeste::ParamsServidor(const QString& arquivo) {
    platform::db::ConnectionParams p;
    p.server = Ambiente("BO_TEST_FB_HOST");
    p.port = Ambiente("BO_TEST_FB_PORT").isEmpty() ? 3050 : Ambiente("BO_TEST_FB_PORT").toInt();
    p.user = Ambiente("BO_TEST_FB_USER");
    p.password = Ambiente("BO_TEST_FB_PASSWORD");
    p.database = Ambiente("BO_TEST_FB_DIR") + "/" + arquivo;
    return p;
}

BancoTeste::BancoTeste(Modo modo) {
    const QString nome = "teste-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".fdb";
    if (modo == Modo::Servidor) {
        params_ = ParamsServidor(nome);
    } else {
        params_.database = pasta_.filePath(nome);
        params_.user = "SYSDBA";
    }
    framework::CriarBancoInicial(params_);
}

BancoTeste::~BancoTeste() {
    try {
        platform::db::ClearConnectionPool();
        platform::db::DropDatabase(params_);
    } catch (const platform::db::DbError&) {
        // A test that left a connection open keeps the file; the folder goes anyway.
    }
}

void RegistrarDefinicao(const QString& nome, const platform::db::ConnectionParams& p) {
    platform::db::ConnectionDefinitions::Global().Add(nome, {{"DriverID", "FB"},
                                                             {"Server", p.server},
                                                             {"Port", QString::number(p.port)},
                                                             {"Database", p.database},
                                                             {"User_Name", p.user},
                                                             {"Password", p.password},
                                                             {"CharacterSet", "ISO8859_1"}});
}

}  // namespace testsupport
