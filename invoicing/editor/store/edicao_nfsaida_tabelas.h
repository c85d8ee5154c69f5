#pragma once
// The small steps over the draft's tables that the editing of an outgoing note and its checks
// before a save share.

#include "platform/db/memory_table.h"

#include <QString>

namespace invoicing::edicao {

// A field's text, trimmed.
QString Texto(const platform::db::MemoryTable& t, const char* campo);
// Posts the row being edited or inserted, if any.
void Postar(platform::db::MemoryTable& t);
// Cancels the row being edited and deletes every row.
void ExcluirTodos(platform::db::MemoryTable& t);
// The model digits of a key (positions 21 and 22); 0 when the key is too short.
int ModeloChave(const QString& chave);

}  // namespace invoicing::edicao
