#pragma once

#include <span>

#include "platform/db/query.h"

namespace platform::db {
class MemoryTable;
}  // namespace platform::db

namespace banking {

// A field of a bank-slip screen's grid table: name, type, text size as declared and caption.
struct TCampoGradeBoleto {
    const char* Nome;
    platform::db::FieldType Tipo;
    int Tamanho;
    const char* Rotulo;
};

// Adds the fields to the table in order, a value (numeric) shown as ",#0.00".
void AdicionarCamposGradeBoleto(platform::db::MemoryTable& Tabela,
                                std::span<const TCampoGradeBoleto> Campos);

}  // namespace banking
