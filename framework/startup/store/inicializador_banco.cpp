#include "framework/startup/store/inicializador_banco.h"

#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/errors.h"
#include "platform/db/script_runner.h"

#include <QDir>
#include <QFile>

namespace framework {

namespace {

QStringList ArquivosSql(const QString& pasta) {
    QStringList arquivos;
    const QDir dir(pasta);
    for (const QString& nome : dir.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        arquivos << dir.filePath(nome);
    }
    return arquivos;
}

void ExecutarScripts(const platform::db::ConnectionParams& params) {
    platform::db::Connection conexao(params);
    conexao.Open();
    for (const QString& pasta : {QStringLiteral(":/db/schema"), QStringLiteral(":/db/seed")}) {
        for (const QString& arquivo : ArquivosSql(pasta)) {
            QFile file(arquivo);
            if (!file.open(QIODevice::ReadOnly)) {
                throw EInicializacaoBanco(QStringLiteral("Script %1 não encontrado.").arg(arquivo));
            }
            const QString texto = QString::fromUtf8(file.readAll());
            platform::db::ScriptRunner runner(conexao);
            runner.SetStopOnError(true);
            // Each statement commits, so the DDL of one file is visible to the next.
            if (!runner.ExecuteText(texto)) {
                throw EInicializacaoBanco(
                    QStringLiteral("Falha ao criar o banco de dados em %1: %2")
                        .arg(arquivo.mid(1), runner.Errors().join("; ")));
            }
        }
    }
    conexao.Close();
}

}  // namespace

void CriarBancoInicial(const platform::db::ConnectionParams& params) {
    platform::db::CreateDatabase(params, 16384, "ISO8859_1");
    try {
        ExecutarScripts(params);
    } catch (...) {
        try {
            platform::db::ClearConnectionPool();
            platform::db::DropDatabase(params);
        } catch (const platform::db::DbError&) {
            // The first error is the one that matters.
        }
        throw;
    }
}

}  // namespace framework
