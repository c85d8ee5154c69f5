// Sets the write mode of an embedded database file: the build turns the tests' template
// database to asynchronous writes once, so that every copy of it starts that way.
//   banco_teste_gravacao <arquivo.fdb> assincrona|forcada
#include "platform/db/database_admin.h"
#include "platform/db/errors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[2] != "assincrona" && args[2] != "forcada")) {
        std::fprintf(stderr, "uso: banco_teste_gravacao <arquivo.fdb> assincrona|forcada\n");
        return 2;
    }
    platform::db::ConnectionParams p;
    p.database = QFileInfo(args[1]).absoluteFilePath();
    p.user = "SYSDBA";
    const bool forcada = args[2] == "forcada";
    try {
        platform::db::SetForcedWrites(p, forcada);
        if (platform::db::ForcedWrites(p) != forcada) {
            std::fprintf(stderr, "o modo de gravação de %s não mudou\n",
                         qUtf8Printable(p.database));
            return 1;
        }
        platform::db::ClearConnectionPool();
    } catch (const platform::db::DbError& e) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(e.Mensagem()));
        return 1;
    }
    return 0;
}
