#pragma once

#include "platform/db/memory_table.h"
#include "serviceorders/general/core/rascunho_os_geral.h"

namespace serviceorders {

// The eight memory tables of the general order editor, named by the database columns.
struct TCachesOSGeral {
    platform::db::MemoryTable& Cabecalho;
    platform::db::MemoryTable& Produtos;
    platform::db::MemoryTable& Servicos;
    platform::db::MemoryTable& Objetos;
    platform::db::MemoryTable& Duplicatas;
    platform::db::MemoryTable& Cartoes;
    platform::db::MemoryTable& Cheques;
    platform::db::MemoryTable& Deslocamentos;
};

// Redefines every table and fills it from the order (one head row; one row per detail, each
// with the order's ID_OSGERAL); each table ends on its first row. A date of 0 or less is left
// null; the travel rows show PERCORRIDA (when KM_FIM > 0) and TEMPO_OS (whole hours, when the
// end is after the start).
void CarregarCachesOSGeral(const TRascunhoOSGeral& Ordem, TCachesOSGeral Tabelas);
// The order as the tables hold it now (a row being edited is posted first; nulls read as 0 or
// empty). Each detail table ends on the row that was current before.
void LerCachesOSGeral(TCachesOSGeral Tabelas, TRascunhoOSGeral& Ordem);

// The whole hours between two moments (truncated), counted on whole milliseconds.
int HorasEntre(TDateTime Inicio, TDateTime Fim);

}  // namespace serviceorders
