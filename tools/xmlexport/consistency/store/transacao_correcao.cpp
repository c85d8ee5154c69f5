/*
 * Runs one correction's database transaction and ties a log history to its outcome. A flag set at
 * the start, together with the connection's own state, decides whether a rollback has work to do.
 * The history takes over both handler slots and calls the earlier handlers after its own log
 * lines. Handlers assigned directly must therefore be in place before the history is created, or
 * they displace it.
 */
#include "tools/xmlexport/consistency/store/transacao_correcao.h"

#include "platform/db/connection.h"
#include "platform/db/transaction_options.h"
#include "tools/xmlexport/base/core/log_execucao.h"

namespace tools::xmlexport {

TTransacaoCorrecao::TTransacaoCorrecao(platform::db::Connection& conexao) : conexao_(conexao) {}

TTransacaoCorrecao::~TTransacaoCorrecao() {
    try {
        // Runs while the history still exists, because the installed handlers capture its address.
        // If this throws before they run, the reset below logs the pending entries as undone.
        Rollback();
    } catch (...) {
        // The link is gone; the engine drops the transaction with it.
    }
    auditoria_.reset();
}

void TTransacaoCorrecao::StartTransaction() {
    platform::db::TransactionOptions opcoes;
    opcoes.isolation = platform::db::Isolation::ReadCommitted;
    opcoes.wait = false;
    conexao_.StartTransaction(opcoes);
    iniciada_ = true;
}

bool TTransacaoCorrecao::Active() const {
    return iniciada_ && conexao_.InTransaction();
}

void TTransacaoCorrecao::Commit() {
    // When this throws, the flag stays set, so Rollback can still act while the connection reports
    // a transaction.
    conexao_.Commit();
    iniciada_ = false;
    if (AfterCommit) {
        AfterCommit(this);
    }
}

void TTransacaoCorrecao::Rollback() {
    if (!Active()) {
        iniciada_ = false;
        return;
    }
    // Cleared first, so a rollback that throws is not tried again by the destructor.
    iniciada_ = false;
    conexao_.Rollback();
    if (AfterRollback) {
        AfterRollback(this);
    }
}

TAuditoriaTransacao& TTransacaoCorrecao::CriarAuditoria() {
    if (!auditoria_) {
        auditoria_ = std::make_unique<TAuditoriaTransacao>(*this);
    }
    return *auditoria_;
}

TAuditoriaTransacao::TAuditoriaTransacao(TTransacaoCorrecao& transacao)
    : CommitAnterior(transacao.AfterCommit), RollbackAnterior(transacao.AfterRollback) {
    transacao.AfterCommit = [this](TTransacaoCorrecao* s) { TransacaoConfirmada(s); };
    transacao.AfterRollback = [this](TTransacaoCorrecao* s) { TransacaoDesfeita(s); };
}

TAuditoriaTransacao::~TAuditoriaTransacao() {
    if (!Operacoes.isEmpty()) {
        // With a null sender the entries are logged, but the earlier handler is not called.
        TransacaoDesfeita(nullptr);
    }
}

void TAuditoriaTransacao::TransacaoConfirmada(TTransacaoCorrecao* sender) {
    for (const QString& entrada : Operacoes) {
        try {
            RegistrarLog(QStringLiteral("ALTERACAO_CONFIRMADA"), entrada);
        } catch (...) {
            // The next line is tried.
        }
    }
    // Emptied before chaining, so the destructor does not log confirmed entries as undone.
    Operacoes.clear();
    if (CommitAnterior) {
        CommitAnterior(sender);
    }
}

void TAuditoriaTransacao::TransacaoDesfeita(TTransacaoCorrecao* sender) {
    for (const QString& entrada : Operacoes) {
        try {
            RegistrarLog(QStringLiteral("ALTERACAO_DESFEITA"),
                         entrada + QStringLiteral("; transacao desfeita."));
        } catch (...) {
            // The next line is tried.
        }
    }
    Operacoes.clear();
    if (RollbackAnterior && sender) {
        RollbackAnterior(sender);
    }
}

}  // namespace tools::xmlexport
