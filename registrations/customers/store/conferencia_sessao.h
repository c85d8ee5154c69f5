#pragma once

#include "platform/db/cached_updates.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace platform::db {
class Connection;
}

namespace registrations {

// The read-back of the master-detail edit sessions (customer import, suppliers, carriers): what a
// write left in the database compared with the session's cached rows, on the write's connection.

// The rows of a select of one master code, each with the values of the given columns.
QVector<QVector<QVariant>> LerLinhasSessao(platform::db::Connection& Conexao, const QString& Sql,
                                           int Codigo, const QStringList& Campos);
// The one row read back equals the cache's first row, column by column.
bool MestreConfere(platform::db::Connection& Conexao, const QString& Sql, int Codigo,
                   const platform::db::CachedTable& Tabela);
// The rows read back are as many as the cache's and each cached row is found by its key with
// every column equal.
bool DetalheConfere(platform::db::Connection& Conexao, const QString& Sql, int Codigo,
                    const platform::db::CachedTable& Tabela, const QStringList& Chave);

}  // namespace registrations
