#pragma once

#include "platform/db/connection.h"
#include "platform/db/memory_table.h"

#include <QString>

namespace registrations {

// Copies the rows the statement selects into Destino (a lookup table of a register tab) and
// closes the connection after, also when the read fails; then the read's own failure is the
// one reported, not a failure of the close.
void CarregarTabelaApoio(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino,
                         const QString& Sql);

}  // namespace registrations
