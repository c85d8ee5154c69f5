#pragma once
// The bank-slip window tests' writes into their suite's database.

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QString>
#include <QVariantList>

namespace banking::teste {

// Runs one statement with its values on a connection of its own (committed when it closes).
inline void ExecutarNoBanco(const platform::db::ConnectionParams& Banco, const QString& Sql,
                            const QVariantList& Valores = {}) {
    platform::db::Connection c(Banco);
    c.Open();
    platform::db::Query q(c);
    q.SetSQL(Sql);
    q.SetParamValues(Valores);
    q.ExecSQL();
}

}  // namespace banking::teste
