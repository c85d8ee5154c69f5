#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"

namespace invoicing {

// The customers' list of the invoicing and finance screens, on a connection of its own:
// CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF, CLI_ENDERECO (the address, ", "
// and its number) and SITUACAO ("ATIVO", "INATIVO", "NEGATIVADO" for L, B, S), ordered by
// name; only the active customers when asked, else all.
void CarregarListaClientes(platform::db::MemoryTable& Destino, bool SomenteAtivos);

// The client pick list of the outgoing notes' list, on a connection of its own: every customer
// with code, name, trade name, CPF/CNPJ, state registration and UF (the customers' search of
// kind 0), read through the list's own connection definition.
void CarregarClientesNFSaida(platform::db::MemoryTable& Destino,
                             const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace invoicing
