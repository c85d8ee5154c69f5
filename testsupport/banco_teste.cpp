#include "testsupport/banco_teste.h"

#include "framework/startup/store/inicializador_banco.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/database_admin.h"
#include "platform/db/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace testsupport {

namespace {

QString Ambiente(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor ? QString::fromLocal8Bit(valor) : QString();
}

// Copies the template to `destino` (a file the embedded engine or the local test server
// opens); false when there is no template or the copy failed, the half-written file removed.
bool CopiarModelo(const QString& destino) {
    const QString modelo = BancoTeste::ArquivoModelo();
    if (modelo.isEmpty() || !QFileInfo::exists(modelo))
        return false;
    if (QFile::copy(modelo, destino) &&
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner))
        return true;
    QFile::remove(destino);
    return false;
}

}  // namespace

QString BancoTeste::ArquivoModelo() {
#ifdef BO_MODELO_BANCO_TESTE
    return QStringLiteral(BO_MODELO_BANCO_TESTE);
#else
    return {};
#endif
}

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

BancoTeste::BancoTeste(Modo modo, Origem origem) {
    const QString nome = "teste-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".fdb";
    if (modo == Modo::Servidor) {
        params_ = ParamsServidor(nome);
    } else {
        params_.database = pasta_.filePath(nome);
        params_.user = "SYSDBA";
    }
    if (origem == Origem::DoZero) {
        framework::CriarBancoInicial(params_);
        return;
    }
    if (modo == Modo::Servidor) {
        // The test server runs as this user on this machine (scripts/firebird-server.sh), so
        // the copy goes straight into its data folder; a server that cannot be reached that
        // way gets a database created through it.
        if (!CopiarModelo(params_.database))
            framework::CriarBancoInicial(params_);
        platform::db::SetForcedWrites(params_, true);
        if (!testsupport::GravacaoForcada(params_))
            throw std::runtime_error("o banco de teste do servidor ficou sem gravação forçada");
        return;
    }
    if (!CopiarModelo(params_.database)) {
        std::fprintf(stderr,
                     "aviso: sem o banco modelo da compilação (%s); criando um banco do zero\n",
                     qUtf8Printable(ArquivoModelo()));
        framework::CriarBancoInicial(params_);
        platform::db::SetForcedWrites(params_, false);
    }
}

BancoTeste::~BancoTeste() {
    try {
        platform::db::ClearConnectionPool();
        platform::db::DropDatabase(params_);
    } catch (const platform::db::DbError&) {
        // A test that left a connection open keeps the file; the folder goes anyway.
    }
}

bool BancoTeste::GravacaoForcada() const {
    return testsupport::GravacaoForcada(params_);
}

bool GravacaoForcada(const platform::db::ConnectionParams& p) {
    const bool forcada = platform::db::ForcedWrites(p);
    // The check's attachment goes, so that the test starts with the connections it opens.
    platform::db::ClearConnectionPool();
    return forcada;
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
