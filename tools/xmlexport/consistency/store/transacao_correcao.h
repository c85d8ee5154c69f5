#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform::db {
class Connection;
}

namespace tools::xmlexport {

class TAuditoriaTransacao;

// The transaction of one audited correction on the back-office connection: read committed and
// "nowait" (a row another writer holds fails at once; a lock taken stays until the end), with
// after-commit and after-rollback handlers that receive the transaction as sender. It owns the
// history of its changes (TAuditoriaTransacao) and ends with it; one still open at destruction
// is rolled back.
class TTransacaoCorrecao {
public:
    using Manipulador = std::function<void(TTransacaoCorrecao* sender)>;

    explicit TTransacaoCorrecao(platform::db::Connection& conexao);
    ~TTransacaoCorrecao();
    TTransacaoCorrecao(const TTransacaoCorrecao&) = delete;
    TTransacaoCorrecao& operator=(const TTransacaoCorrecao&) = delete;

    platform::db::Connection& Conexao() const { return conexao_; }
    void StartTransaction();
    // Commits, then the after-commit handler.
    void Commit();
    // Rolls back an open transaction, then the after-rollback handler; nothing when none is open.
    void Rollback();
    bool Active() const;

    Manipulador AfterCommit;
    Manipulador AfterRollback;

    // The history object of the transaction; nullptr until the first change registers one.
    TAuditoriaTransacao* Auditoria() const { return auditoria_.get(); }
    TAuditoriaTransacao& CriarAuditoria();

private:
    platform::db::Connection& conexao_;
    bool iniciada_ = false;
    std::unique_ptr<TAuditoriaTransacao> auditoria_;
};

// The history of the changes of one transaction: entries prepared before the commit become
// ALTERACAO_CONFIRMADA lines after it, or ALTERACAO_DESFEITA lines after a rollback or when the
// object ends with entries still pending. A log line that cannot be written is skipped, so that
// ending a transaction never fails because of the log.
class TAuditoriaTransacao {
public:
    // Stores the transaction's handlers and installs its own, which chain to them.
    explicit TAuditoriaTransacao(TTransacaoCorrecao& transacao);
    ~TAuditoriaTransacao();
    TAuditoriaTransacao(const TAuditoriaTransacao&) = delete;
    TAuditoriaTransacao& operator=(const TAuditoriaTransacao&) = delete;

    // "Acao <action>; ID <id>; motivo <reason>" of each pending change, in order.
    QStringList Operacoes;
    TTransacaoCorrecao::Manipulador CommitAnterior;
    TTransacaoCorrecao::Manipulador RollbackAnterior;

    void TransacaoConfirmada(TTransacaoCorrecao* sender);
    void TransacaoDesfeita(TTransacaoCorrecao* sender);
};

}  // namespace tools::xmlexport
