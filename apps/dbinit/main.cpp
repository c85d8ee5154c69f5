// Creates a new database with the shipped schema, for a new installation and for tests.
//   dbinit <file>                 embedded engine, a local file
//   dbinit <server>[/<port>]:<path>   through a Firebird server, with the login of the
//                                 installation (BACKOFFICE_DB_USER / BACKOFFICE_DB_PASSWORD
//                                 or firebird.login beside the program)
// With BACKOFFICE_SENHA_KOVRAL set, the built-in account "KOVRAL" is created with that
// password (at most 6 characters), scrambled with the key of the installation
// (BACKOFFICE_CHAVE_SENHAS or "chavesenhas" in the installation's secrets).
#include "framework/startup/core/login_banco.h"
#include "framework/startup/store/inicializador_banco.h"
#include "platform/db/errors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>

namespace {

platform::db::ConnectionParams ParamsDoEndereco(const QString& endereco) {
    platform::db::ConnectionParams p;
    const auto login = framework::LerLoginBanco();
    p.user = login.usuario;
    p.password = login.senha;
    // A one-letter prefix before ':' would be a drive letter; on this platform a server
    // address is "host:path" or "host/port:path" with an absolute path.
    static const QRegularExpression servidor("^([^/:]+)(?:/(\\d+))?:(/.*)$");
    const auto m = servidor.match(endereco);
    if (m.hasMatch()) {
        p.server = m.captured(1);
        p.port = m.captured(2).isEmpty() ? 3050 : m.captured(2).toInt();
        p.database = m.captured(3);
    } else {
        p.database = QFileInfo(endereco).absoluteFilePath();
    }
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "uso: dbinit <arquivo.fdb | servidor[/porta]:caminho>\n");
        return 2;
    }
    const auto params = ParamsDoEndereco(args[1]);
    try {
        framework::CriarBancoInicial(params, qEnvironmentVariable("BACKOFFICE_SENHA_KOVRAL"));
    } catch (const framework::EInicializacaoBanco& e) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(e.Mensagem()));
        return 1;
    } catch (const platform::db::DbError& e) {
        std::fprintf(stderr, "Não foi possível criar o banco de dados %s: %s\n",
                     qUtf8Printable(params.ConnectionText()), qUtf8Printable(e.Mensagem()));
        return 1;
    }
    std::printf("Banco de dados criado: %s\n", qUtf8Printable(params.ConnectionText()));
    if (!qEnvironmentVariable("BACKOFFICE_SENHA_KOVRAL").isEmpty()) {
        std::printf("Usuário %s criado.\n", qUtf8Printable(framework::kUsuarioKovral));
    }
    return 0;
}
