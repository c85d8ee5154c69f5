#pragma once

#include "platform/db/memory_table.h"

namespace invoicing {

// The customers' list of the invoicing and finance screens, on a connection of its own:
// CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF, CLI_ENDERECO (the address, ", "
// and its number) and SITUACAO ("ATIVO", "INATIVO", "NEGATIVADO" for L, B, S), ordered by
// name; only the active customers when asked, else all.
void CarregarListaClientes(platform::db::MemoryTable& Destino, bool SomenteAtivos);

}  // namespace invoicing
