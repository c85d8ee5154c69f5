#pragma once

#include <QString>

namespace platform::db {
class MemoryTable;
}

namespace framework {

// Lists the registrations load into their combo boxes: each reads every row on a new
// connection of "DtmConn_Firebird", closes the destination and gives it the query's data.
void CarregarUFs(platform::db::MemoryTable& Destino);
void CarregarCidadesDaUF(platform::db::MemoryTable& Destino, const QString& UF);
// The IBS/CBS tax classifications: CCLASSTRIB and DESCRICAO as "code - description".
void CarregarClassificacoesTributarias(platform::db::MemoryTable& Destino);

}  // namespace framework
