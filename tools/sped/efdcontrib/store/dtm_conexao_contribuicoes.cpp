/*
 * Opens the database connection with a read-only default transaction and reads the company's
 * document through it. A failed opening leaves the constructor as EConexaoContribuicoes, so an
 * object that exists was connected at least once.
 */
#include "tools/sped/efdcontrib/store/dtm_conexao_contribuicoes.h"

#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

namespace tools::efdcontrib {

using platform::db::Connection;
using platform::db::ConnectionParams;
using platform::db::Isolation;
using platform::db::TransactionOptions;

TdtmConexao::TdtmConexao(const framework::TConfigINI& config)
    : TdtmConexao(framework::ParametrosConexaoInstalacao(config)) {}

TdtmConexao::TdtmConexao(const ConnectionParams& params)
    : conexao_(std::make_unique<Connection>(params)) {
    // No reconnection behind the run's back: a dropped link fails the step it cut.
    conexao_->SetAutoReconnect(false);
    conexao_->SetDefaultTransactionOptions(
        TransactionOptions{Isolation::ReadCommitted, true, false, 0, {}});
    try {
        conexao_->Open();
    } catch (const platform::base::EErro& e) {
        // The destructor does not run for an object whose constructor throws; the unique_ptr
        // member still frees the connection.
        throw EConexaoContribuicoes(kMensagemFalhaConexaoContribuicoes + e.Mensagem());
    }
}

// Work left open is undone, not committed.
TdtmConexao::~TdtmConexao() {
    if (conexao_->InTransaction()) {
        conexao_->Rollback();
    }
}

QString TdtmConexao::CnpjEmpresa() {
    // Joins a transaction the caller already has open and starts one only when there is none. Only
    // its own transaction is ended here, on success or failure, so the caller's stays as it was.
    const bool propria = !conexao_->InTransaction();
    if (propria) {
        conexao_->StartTransaction(
            TransactionOptions{Isolation::ReadCommitted, true, false, 0, {}});
    }
    QString r;
    try {
        platform::db::Query q(*conexao_);
        q.Open(QStringLiteral("select EMP_CNPJCPF from TBEMPRESA where EMP_IDEMPRESA = 1"));
        r = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
        q.Close();
    } catch (...) {
        if (propria) {
            conexao_->Rollback();
        }
        throw;
    }
    if (propria) {
        conexao_->Commit();
    }
    return r;
}

}  // namespace tools::efdcontrib
