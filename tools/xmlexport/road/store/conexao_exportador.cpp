/*
 * Owns the exporter's single database connection, from reading its settings to closing it.
 * Parametros combines the ini file's values with the login file beside it, Abrir opens a
 * connection with them, and NovaConsulta hands out queries on it. Conexao and NovaConsulta throw
 * until Abrir has succeeded.
 */
#include "tools/xmlexport/road/store/conexao_exportador.h"

#include "framework/startup/core/login_banco.h"
#include "platform/db/transaction_options.h"
#include "platform/os/program_info.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/erro_exportador.h"

#include <QDir>
#include <QFileInfo>

namespace tools::xmlexport {

TConexaoExportador::TConexaoExportador(QString arquivoConfig)
    : arquivoConfig_(std::move(arquivoConfig)) {
    if (arquivoConfig_.isEmpty()) {
        arquivoConfig_ = platform::os::ProgramFolder() + QStringLiteral("config.ini");
    }
}

TConexaoExportador::~TConexaoExportador() {
    // Rollback or Close may throw, and an exception leaving a destructor would end the program.
    try {
        Fechar();
    } catch (...) {
        // The link is gone already.
    }
}

QString TConexaoExportador::Ler(const char* chave) const {
    return LerConfigIniDe(arquivoConfig_, QStringLiteral("Config"), QString::fromLatin1(chave))
        .trimmed();
}

QString TConexaoExportador::ServidorIp() const {
    const QString v = Ler("BancoServidor");
    return v.isEmpty() ? QStringLiteral("LocalHost") : v;
}

QString TConexaoExportador::ServidorPorta() const {
    const QString v = Ler("BancoPorta");
    return v.isEmpty() ? QStringLiteral("3050") : v;
}

QString TConexaoExportador::PathArquivoBanco() const {
    return Ler("BancoCaminho");
}

QString TConexaoExportador::StringConexao() const {
    // With server and port unset and the path /dados/a.fdb, this gives
    // LocalHost/3050:/dados/a.fdb.
    return ServidorIp() + QLatin1Char('/') + ServidorPorta() + QLatin1Char(':') +
           PathArquivoBanco();
}

platform::db::ConnectionParams TConexaoExportador::Parametros() const {
    platform::db::ConnectionParams p;
    // Takes the raw key, so an unset server is passed on empty and not as the LocalHost that
    // ServidorIp returns.
    p.server = Ler("BancoServidor");
    bool ok = false;
    const int porta = ServidorPorta().toInt(&ok);
    // Text that is no number, zero or a negative value falls back to 3050.
    p.port = ok && porta > 0 ? porta : 3050;
    p.database = PathArquivoBanco();
    // The login file is looked for in the folder of the ini file, which need not be the program's
    // folder.
    const QString pasta = QFileInfo(arquivoConfig_).absolutePath();
    const framework::LoginBanco login =
        framework::LerLoginBanco(QDir(pasta).filePath(framework::kArquivoLoginBanco));
    p.user = login.usuario;
    p.password = login.senha;
    p.charset = QStringLiteral("ISO8859_1");
    return p;
}

void TConexaoExportador::Abrir() {
    Fechar();
    auto conexao = std::make_unique<platform::db::Connection>(Parametros());
    conexao->SetAutoReconnect(false);
    platform::db::TransactionOptions opcoes;
    opcoes.isolation = platform::db::Isolation::ReadCommitted;
    // A lock held by another transaction makes the statement fail at once instead of waiting for
    // its release.
    opcoes.wait = false;
    conexao->SetDefaultTransactionOptions(opcoes);
    conexao->Open();
    // Stored only after Open succeeds, so a failed attempt leaves no connection and Aberta returns
    // false.
    conexao_ = std::move(conexao);
}

void TConexaoExportador::Fechar() {
    if (!conexao_) {
        return;
    }
    // Moved out first, so conexao_ is already null if Rollback or Close throws. Work not yet
    // committed is discarded.
    std::unique_ptr<platform::db::Connection> conexao = std::move(conexao_);
    if (conexao->InTransaction()) {
        conexao->Rollback();
    }
    conexao->Close();
}

bool TConexaoExportador::Aberta() const {
    return conexao_ && conexao_->IsOpen();
}

bool TConexaoExportador::Responde() {
    if (!Aberta()) {
        return false;
    }
    try {
        auto consulta = NovaConsulta();
        // RDB$DATABASE is Firebird's one-row system table, so a row coming back proves that the
        // server still answers, which Aberta does not ask it.
        consulta->Open(QStringLiteral("select 1 from RDB$DATABASE"));
        return !consulta->Eof();
    } catch (const std::exception&) {
        return false;
    }
}

platform::db::Connection& TConexaoExportador::Conexao() {
    if (!conexao_) {
        throw EExportadorXML(QStringLiteral("Conexao com o banco nao aberta."));
    }
    // The reference is valid only until the next Abrir or Fechar, which destroy the object.
    return *conexao_;
}

std::unique_ptr<platform::db::Query> TConexaoExportador::NovaConsulta() {
    auto consulta = std::make_unique<platform::db::Query>(Conexao());
    // Set here so that each query obtained through this method carries the same time limit.
    consulta->SetTimeoutMs(kTempoComandoMs);
    return consulta;
}

}  // namespace tools::xmlexport
