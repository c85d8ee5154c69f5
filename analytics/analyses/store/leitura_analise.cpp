/*
 * Opens the snapshot connection that a read works on, undoes its transaction after a failure, and
 * converts numeric columns to currency.
 */
#include "analytics/analyses/store/leitura_analise.h"

#include "analytics/analyses/core/erros_analise.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {

std::unique_ptr<platform::db::Connection> ConexaoLeituraAnalise(const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    // A silent reconnection would lose the transaction, and later statements would no longer see
    // the same snapshot.
    conexao->SetAutoReconnect(false);
    platform::db::TransactionOptions opcoes;
    opcoes.isolation = platform::db::Isolation::Snapshot;
    opcoes.readOnly = true;
    conexao->Open();
    conexao->StartTransaction(opcoes);
    return conexao;
}

void DesfazerLeituraAnalise(platform::db::Connection& Conexao) noexcept {
    try {
        if (Conexao.InTransaction()) {
            Conexao.Rollback();
        }
    } catch (...) {
    }
}

platform::base::Currency MoedaAnalise(const platform::db::Field& Campo) {
    // Up to four decimals fit the currency type exactly. A larger scale goes through the text,
    // where 1.00005000 becomes 1.0000, and a value that cannot be parsed is an error.
    if (Campo.Scale() <= 4) {
        return Campo.AsCurrency();
    }
    const auto c = platform::base::Currency::Parse(Campo.AsString());
    if (!c) {
        throw EOperacaoAnalise(QString::fromUtf8("Valor fora do limite na coluna %1: %2.")
                                   .arg(Campo.Name(), Campo.AsString()));
    }
    return *c;
}

}  // namespace analytics
