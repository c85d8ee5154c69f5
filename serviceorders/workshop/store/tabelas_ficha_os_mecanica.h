#pragma once

#include "platform/db/memory_table.h"
#include "serviceorders/workshop/core/rascunho_os_mecanica.h"

#include <array>

namespace serviceorders {

// The memory tables of the workshop order editor, named by the database columns.
struct TTabelasFichaOSMecanica {
    platform::db::MemoryTable& Cabecalho;
    platform::db::MemoryTable& Carro;
    std::array<platform::db::MemoryTable*, 4> Itens;  // in section order
};

// Cabecalho: one row of the order's head (the number as given; customer and mechanic only
// above 0, dates only above 0). The current row is the one posted.
void CriarCabecalhoOSMecanica(platform::db::MemoryTable& Cabecalho,
                              const TRascunhoOSMecanica& Ordem, int Codigo);
// DadosCarro: one row of the vehicle.
void CriarCarroOSMecanica(platform::db::MemoryTable& Carro, const TVeiculoOSMecanica& Veiculo);
// An item table with the lines in order (calc_ValorTotalItem computed), on its first row.
void CriarItensOSMecanica(platform::db::MemoryTable& Itens, const QList<TItemOSMecanica>& Linhas);
// Inserts a new line: quantity 1, unit price 0.
void NovaLinhaOSMecanica(platform::db::MemoryTable& Itens);
// calc_ValorTotalItem of the current row: quantity × unit price (rounded to four decimals).
void CalcularTotalLinhaOSMecanica(platform::db::MemoryTable& Itens);
// The order the screen holds: a copy of the original with the head, the vehicle (plate without
// "-") and each section's lines in table order; pending edits are posted first and each item
// table keeps its current row.
TRascunhoOSMecanica OSMecanicaDaTela(const TRascunhoOSMecanica& Original,
                                     TTabelasFichaOSMecanica Tabelas);

}  // namespace serviceorders
