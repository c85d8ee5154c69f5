#pragma once

#include "finance/cashbook/core/lancamento_caixa.h"
#include "platform/db/connection.h"

#include <QVariant>

namespace finance {

namespace mensagens_caixa {
inline const QString kSemTransacao =
    QString::fromUtf8("Informe uma transação ativa para lançar no caixa.");
inline const QString kSemCodigo = QString::fromUtf8("O banco não retornou o código do lançamento.");
}  // namespace mensagens_caixa

// The one insert of a cash-book entry for the other modules, on the caller's connection and
// inside the transaction the caller started (it neither commits nor rolls back): registered
// now, with the origin module and the origin id (an empty id is stored as an empty text).
// Answers the new CXA_IDCAIXA; the entry's Codigo is ignored. Without an active transaction
// it raises DbError "Informe uma transação ativa para lançar no caixa." before any statement;
// database errors are raised for the caller to roll its document back.
std::int64_t InserirLancamentoCaixa(platform::db::Connection& Conexao,
                                    const TLancamentoCaixa& Lancamento, const QString& Origem,
                                    const QString& OrigemId);

// The same insert with the origin id as given: a null QVariant stores a null (the entries
// typed in the cash book).
std::int64_t InserirLancamentoCaixaComOrigem(platform::db::Connection& Conexao,
                                             const TLancamentoCaixa& Lancamento,
                                             const QString& Origem, const QVariant& OrigemId);

}  // namespace finance
