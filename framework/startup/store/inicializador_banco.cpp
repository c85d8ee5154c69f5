/*
 * Prepares everything that can be refused before touching the database: the password is checked,
 * the key found and the stored form computed, and only then is the database created and filled
 * from the SQL scripts in the resources. The scrambled password is handed down to the script step
 * as a plain string, where an empty one means that no account is wanted. Once the database exists,
 * an exception from the scripts or the account insert leads to a drop before it travels on to the
 * caller.
 */
#include "framework/startup/store/inicializador_banco.h"

#include "framework/startup/core/embaralhar_senha.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/errors.h"
#include "platform/db/script_runner.h"
#include "platform/os/installation_secrets.h"

#include <QDir>
#include <QFile>

namespace framework {

namespace {

// Sorting by name fixes the run order inside a folder, and it compares text: "10_x.sql" would run
// before "9_x.sql". A folder without scripts gives an empty list, not an error.
QStringList ArquivosSql(const QString& pasta) {
    QStringList arquivos;
    const QDir dir(pasta);
    for (const QString& nome : dir.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        arquivos << dir.filePath(nome);
    }
    return arquivos;
}

// The values follow the order of the markers in the SQL, so the account name appears twice, for
// APELIDO and NOME.
void CriarUsuarioKovral(platform::db::Connection& conexao, const QString& senhaArmazenada) {
    conexao.ExecSQL(
        QStringLiteral("insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, "
                       "USU_ATIVO, USU_SENHA, USU_CONECTADO) values (next value for "
                       "GEN_TBUSUARIO_ID, :APELIDO, :NOME, :TIPO, :ATIVO, :SENHA, :CONECTADO)"),
        {kUsuarioKovral, kUsuarioKovral, QStringLiteral("M"), QStringLiteral("S"), senhaArmazenada,
         QStringLiteral("N")});
}

void ExecutarScripts(const platform::db::ConnectionParams& params, const QString& senhaArmazenada) {
    platform::db::Connection conexao(params);
    conexao.Open();
    // The schema folder goes first because the seed rows need its tables.
    for (const QString& pasta : {QStringLiteral(":/db/schema"), QStringLiteral(":/db/seed")}) {
        for (const QString& arquivo : ArquivosSql(pasta)) {
            QFile file(arquivo);
            if (!file.open(QIODevice::ReadOnly)) {
                throw EInicializacaoBanco(QStringLiteral("Script %1 não encontrado.").arg(arquivo));
            }
            const QString texto = QString::fromUtf8(file.readAll());
            // A runner per file keeps the errors quoted below to those of this script.
            platform::db::ScriptRunner runner(conexao);
            runner.SetStopOnError(true);
            // Each statement commits, so the DDL of one file is visible to the next.
            if (!runner.ExecuteText(texto)) {
                // mid(1) drops the colon of the resource path: ":/db/seed/a.sql" is shown as
                // "/db/seed/a.sql".
                throw EInicializacaoBanco(
                    QStringLiteral("Falha ao criar o banco de dados em %1: %2")
                        .arg(arquivo.mid(1), runner.Errors().join("; ")));
            }
        }
    }
    // Comes after the scripts because the insert needs TBUSUARIO and its generator.
    if (!senhaArmazenada.isEmpty()) {
        CriarUsuarioKovral(conexao, senhaArmazenada);
    }
    conexao.Close();
}

}  // namespace

// The explicit range is stricter than QChar::isDigit, which also takes digits of other scripts.
bool SenhaKovralAceita(const QString& senha) {
    if (senha.isEmpty() || senha.size() > kTamanhoMaximoSenha) {
        return false;
    }
    for (QChar c : senha) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

void CriarBancoInicial(const platform::db::ConnectionParams& params, const QString& senhaKovral,
                       const QString& chaveSenhas) {
    // Stays empty without a password; the key is then neither read nor checked.
    QString senhaArmazenada;
    if (!senhaKovral.isEmpty()) {
        if (!SenhaKovralAceita(senhaKovral)) {
            throw EInicializacaoBanco(
                QStringLiteral("A senha do usuário %1 deve ter de 1 a %2 dígitos (somente "
                               "números), pois a troca de senha só aceita números.")
                    .arg(kUsuarioKovral)
                    .arg(kTamanhoMaximoSenha));
        }
        QString chave = chaveSenhas;
        try {
            if (chave.isEmpty()) {
                chave = LerChaveSenhas();
            }
        } catch (const EChaveSenhas& e) {
            throw EInicializacaoBanco(e.Mensagem());
        } catch (const platform::os::SecretsError& e) {
            throw EInicializacaoBanco(e.Mensagem());
        }
        // Checks a key from either source, the caller's argument or the setting.
        if (!ChaveSenhasValida(chave)) {
            throw EInicializacaoBanco(QStringLiteral("A chave das senhas deve ter %1 caracteres.")
                                          .arg(kTamanhoChaveSenhas));
        }
        senhaArmazenada = EmbaralharSenha(kEmbaralhar, senhaKovral, chave);
    }
    // Stands outside the try on purpose: if creation itself fails, for instance because the file
    // already exists, the drop below must not run on a database this call did not make.
    platform::db::CreateDatabase(params, 16384, "ISO8859_1");
    try {
        ExecutarScripts(params, senhaArmazenada);
    } catch (...) {
        try {
            // Pooled connections could still hold the database open, so they go before the drop.
            platform::db::ClearConnectionPool();
            platform::db::DropDatabase(params);
        } catch (const platform::db::DbError&) {
            // The first error is the one that matters.
        }
        throw;
    }
}

}  // namespace framework
