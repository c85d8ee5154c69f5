/*
 * Carries out a backup run and records its date. Executar clears the old working file, has the
 * database service write a new one, compresses it into a temporary archive and only then copies
 * that archive over the chosen one; progress goes out through optional callbacks on the way. The
 * connection held by TBancoBackup is separate from this: the run receives only parameters, while
 * AtualizarDataBackup works on a connection and leaves it with a transaction open whenever it can.
 */
#include "tools/utilities/dbbackup/store/backup_banco.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/backup_service.h"
#include "platform/db/transaction_options.h"
#include "tools/utilities/core/mensagem_erro.h"
#include "tools/utilities/dbbackup/core/linhas_gbak.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace tools::dbbackup {

namespace {

// Without wait, a row locked by another transaction makes the update fail at once and not hang
// until the lock is released.
platform::db::TransactionOptions OpcoesTransacao() {
    platform::db::TransactionOptions o;
    o.isolation = platform::db::Isolation::ReadCommitted;
    o.wait = false;
    return o;
}

// True when something (a file or a link, followed or not) has the name.
bool Existe(const QString& caminho) {
    // lstat looks at the name itself, so a link whose target is missing still counts. With stat it
    // would seem absent, would not be removed, and the exclusive open in Executar would then fail
    // on it.
    struct stat st {};
    return ::lstat(QFile::encodeName(caminho).constData(), &st) == 0;
}

}  // namespace

// The default options are set before StartTransaction, which is given none of its own. When a step
// fails the constructor throws, so no object with a half-open connection is left for the caller.
TBancoBackup::TBancoBackup(const platform::db::ConnectionParams& params)
    : params_(params), conexao_(std::make_unique<platform::db::Connection>(params)) {
    try {
        conexao_->SetAutoReconnect(false);
        conexao_->SetDefaultTransactionOptions(OpcoesTransacao());
        conexao_->Open();
        conexao_->StartTransaction();
    } catch (const platform::base::EErro& e) {
        throw EBackup(kMensagemFalhaConexao + e.Mensagem());
    }
}

bool AtualizarDataBackup(platform::db::Connection& conexao, const QDate& hoje) {
    try {
        if (!conexao.InTransaction()) {
            conexao.StartTransaction();
        }
        conexao.ExecSQL(QStringLiteral("UPDATE TBCONTROLE SET DTULTIMO_BKP=:DTBACKUP"), {hoje});
        conexao.Commit();
        // Commit ended the transaction, and the connection is expected to have one open between
        // calls.
        conexao.StartTransaction();
        return true;
    } catch (const platform::base::EErro& e) {
        // Rolling back is possible only while the link and the transaction still exist. It comes
        // before the message, so the failed transaction is not held while the message is shown.
        if (conexao.IsOpen() && conexao.InTransaction()) {
            try {
                conexao.Rollback();
                conexao.StartTransaction();
            } catch (const platform::base::EErro&) {
                // The link is gone; the next run reports it.
            }
        }
        tools::utilities::MostrarErro(
            QString::fromUtf8("Atualização"),
            QStringLiteral("Ocorreu o seguinte erro ao atualizar a data de Backup:\r\r") +
                e.Mensagem());
        return false;
    }
}

void TExecucaoBackup::Log(const QString& linha) {
    // The callbacks are optional, and calling an empty std::function would throw
    // std::bad_function_call.
    if (AoLog) {
        AoLog(linha);
    }
    if (Repintar) {
        Repintar();
    }
}

void TExecucaoBackup::Status(const QString& texto) {
    if (AoStatus) {
        AoStatus(texto);
    }
    if (Repintar) {
        Repintar();
    }
}

// Works synchronously and keeps nothing in the object, so the same object can run again after a
// failure. Working files left by a failed run are removed by the next one, each just before it is
// made anew.
void TExecucaoBackup::Executar(const platform::db::ConnectionParams& banco,
                               const TCaminhosBackup& caminhos) {
    const QString excluindo = QStringLiteral("Iniciando backup - Excluindo arquivo : ");
    if (QFileInfo::exists(caminhos.Zip)) {
        // The chosen archive is replaced at the end, by the complete new one: until then a
        // failure leaves it as it was.
        Log(excluindo + caminhos.Zip);
        Log(QString());
    }
    // The old file has to go before the service runs; otherwise the size check below could take it
    // for the new backup.
    if (Existe(caminhos.Backup)) {
        Log(excluindo + caminhos.Backup);
        Log(QString());
        if (::unlink(QFile::encodeName(caminhos.Backup).constData()) != 0) {
            throw EBackup(QString::fromUtf8("Erro ao excluir o arquivo de backup já existente:\n") +
                          ErroSistema(errno));
        }
    }

    Status(QStringLiteral("Efetuando o backup do banco de dados."));
    // The service's own lines are English: each goes to the log in Portuguese.
    const auto linha = [this](const QString& texto) { Log(TraduzirLinhaGbak(texto)); };
    // A replacement for the service gets the same three arguments; without one the platform's own
    // is called.
    if (Servico) {
        Servico(banco, caminhos.Backup, linha);
    } else {
        platform::db::BackupDatabase(banco, caminhos.Backup, linha);
    }
    // QFileInfo gives size 0 for a missing file too, so this covers both an absent and an empty
    // backup.
    if (QFileInfo(caminhos.Backup).size() <= 0) {
        throw EBackup(
            QString::fromUtf8("O servidor não gravou o arquivo de backup em %1. Execute o "
                              "backup no computador do servidor do banco de dados.")
                .arg(caminhos.Backup));
    }

    Status(QStringLiteral("Compactando arquivo de backup..."));
    const QString erroTemporario =
        QString::fromUtf8("Erro ao excluir arquivo temporário compactado:\n");
    const QByteArray temporario = QFile::encodeName(caminhos.ZipTmp);
    if (Existe(caminhos.ZipTmp) && ::unlink(temporario.constData()) != 0) {
        throw EBackup(erroTemporario + ErroSistema(errno));
    }
    // Made here, owner-only and exclusively: a name someone placed meanwhile is refused, never
    // followed.
    const int fd =
        ::open(temporario.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw EBackup(erroTemporario + ErroSistema(errno));
    }
    ::close(fd);
    // The entry's name is fixed, whatever the path of the backup file.
    CompactarArquivo(caminhos.Backup, caminhos.ZipTmp, QStringLiteral("backup.fbk"),
                     [this](int percentual) {
                         if (AoProgresso) {
                             AoProgresso(percentual);
                         }
                         if (Repintar) {
                             Repintar();
                         }
                     });
    // Sent after the last percentage, and not at all when the compression throws.
    if (AoProgresso) {
        AoProgresso(-1);
    }

    Status(QStringLiteral("Copiando arquivo de backup para o local escolhido."));
    // The working files are removed only after the copy. If it throws, both stay until the next
    // run clears them.
    CopiarSubstituindo(caminhos.ZipTmp, caminhos.Zip);
    QFile::remove(caminhos.ZipTmp);
    QFile::remove(caminhos.Backup);
}

}  // namespace tools::dbbackup
