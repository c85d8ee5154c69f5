#pragma once

#include <QDate>

#include "framework/startup/store/dtm_conn.h"
#include "invoicing/rules/core/totais_nota.h"

namespace platform::db {
class MemoryTable;
}

// The totals of the outgoing note being edited, read from the draft's item and service tables.
namespace invoicing {

// The company's EMP_INDDEDUZDESON and CONFIGURADA (1 when the NF-e configuration row exists,
// else 0), on a connection of its own that the query owns.
framework::TConsultaComConexao AbrirParametrosDesoneracao();

// Adds up every product line and service line of the tables (their amounts rounded per line,
// the IBS/CBS of each line on the company query's connection), the IRRF at `aliquotaIRRF` % of
// the services' ISS base and the note total. The tables' current rows are restored, also when
// a line's IBS/CBS fails (the error goes on: no emission date, a line without classification
// or rule, a database error).
void LerTotaisFichaNFSaida(platform::db::MemoryTable& itens, platform::db::MemoryTable& servicos,
                           TTotaisFichaNFSaida& totais, double aliquotaIRRF,
                           const QDate& dataEmissao);

}  // namespace invoicing
