#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

namespace platform::db {
class Connection;
}

namespace tools::xmlexport {

class TTransacaoCorrecao;

// An update of one TBCUPOMFISCAL row as the caller prepared it: the SQL text from the caller's
// own constants with :NAME parameters and their values by upper-case name. No outside text
// ever enters the SQL.
struct TComandoCorrecao {
    QString SQL;
    QVariantMap Parametros;
    // Runs after the history is prepared, right before the commit (tests fail there).
    std::function<void()> AntesDoCommit;
};

// The prepared history of one change made in the open transaction: ALTERACAO_PREPARADA with
// the row before (`antes`) and after, and the entry pending in the transaction's history.
// Raises "Historico exige transacao ativa." without an open transaction.
void RegistrarHistorico(platform::db::Connection& conexao, TTransacaoCorrecao* transacao, qint64 id,
                        const QString& acao, const QString& motivo, const QString& antes);

// The command as an audited correction of the row, in a transaction of its own: the row locked
// first, exactly one row updated, the imports read back, the history prepared, then the commit.
// Returns only after the commit; any failure leaves the row as it was and reaches the caller,
// a commit that left the transaction open among them ("Correcao nao confirmada pelo banco;
// nada foi alterado.").
void ExecutarCorrecaoAuditada(platform::db::Connection& conexao, const TComandoCorrecao& comando,
                              const QString& acao, const QString& motivo, qint64 id);

// The read-back check of DESCONSIDERAR_AUSENCIA_PDV, IMPORTAR_XML_PDV and IMPORTAR_XML_ARQUIVO
// inside the correction's transaction (nothing for other actions).
void ConferirGravacao(platform::db::Connection& conexao, const TComandoCorrecao& comando,
                      const QString& acao, qint64 id);

// Raises "Correcao bloqueada: registros dependentes em <table> precisam de tratamento
// especifico." when a row of another table refers through a foreign key to a row of `tabela`
// whose `campoId` is the id. `tabela` and `campoId` are the caller's constants.
void VerificarDependentes(platform::db::Connection& conexao, TTransacaoCorrecao* transacao,
                          const QString& tabela, const QString& campoId, qint64 id);

}  // namespace tools::xmlexport
