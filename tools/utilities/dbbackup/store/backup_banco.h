#pragma once

#include "platform/db/connection.h"
#include "tools/utilities/dbbackup/core/config_backup.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

namespace tools::dbbackup {

inline const QString kMensagemSemBanco = QString::fromUtf8("Banco de dados não configurado!");
inline const QString kMensagemFalhaConexao =
    QString::fromUtf8("Não foi possível conectar ao Banco de dados: ");
inline const QString kMensagemSucesso =
    QString::fromUtf8("Cópia de Segurança efetuada com sucesso!");

// dbbackup's connection: opened at the start on the settings' database (ISO8859_1) with its
// transaction (read committed, record versions, no wait) kept open to the end. A failure
// raises EBackup with kMensagemFalhaConexao and the error's text.
class TBancoBackup {
public:
    explicit TBancoBackup(const platform::db::ConnectionParams& params);
    platform::db::Connection& Conexao() { return *conexao_; }
    const platform::db::ConnectionParams& Params() const { return params_; }

private:
    platform::db::ConnectionParams params_;
    std::unique_ptr<platform::db::Connection> conexao_;
};

// Records `hoje` (a date without time) in DTULTIMO_BKP of every TBCONTROLE row and commits,
// starting the transaction again. A failure is shown titled "Atualização" and gives false.
bool AtualizarDataBackup(platform::db::Connection& conexao, const QDate& hoje);

// The paths of one run.
struct TCaminhosBackup {
    QString Zip;     // the archive the user chose
    QString Backup;  // PathArquivoBackup
    QString ZipTmp;  // PathArquivoZipTMP
};

// One backup run from the backup service to the chosen archive (the window's part is the
// dialog, the messages and the buttons). The chosen archive is replaced only by a complete
// one: a failure anywhere leaves it as it was. Failures raise EBackup (or the service's
// DbError) with the text for the user.
class TExecucaoBackup {
public:
    std::function<void(const QString& linha)> AoLog;
    std::function<void(const QString& texto)> AoStatus;
    // The compression's percentage; -1 when it ends.
    std::function<void(int percentual)> AoProgresso;
    // Lets the window repaint.
    std::function<void()> Repintar;
    // The server's backup service (platform::db::BackupDatabase); a server on another
    // machine writes the file where this program does not see it.
    std::function<void(const platform::db::ConnectionParams& banco, const QString& arquivo,
                       const std::function<void(const QString&)>& linha)>
        Servico;

    void Executar(const platform::db::ConnectionParams& banco, const TCaminhosBackup& caminhos);

private:
    void Log(const QString& linha);
    void Status(const QString& texto);
};

}  // namespace tools::dbbackup
