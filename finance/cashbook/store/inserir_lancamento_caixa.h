#pragma once

#include "finance/cashbook/core/lancamento_caixa.h"
#include "platform/db/connection.h"

namespace finance {

// The one insert of a cash-book entry for the other modules, on the caller's connection and
// inside the transaction the caller started (it neither commits nor rolls back): registered
// now, with the origin module and the origin id (an empty id is stored as an empty text).
// Answers the new CXA_IDCAIXA; the entry's Codigo is ignored. Database errors are raised.
std::int64_t InserirLancamentoCaixa(platform::db::Connection& Conexao,
                                    const TLancamentoCaixa& Lancamento, const QString& Origem,
                                    const QString& OrigemId);

}  // namespace finance
