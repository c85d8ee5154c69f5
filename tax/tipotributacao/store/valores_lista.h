#pragma once

#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

#include <QStringList>
#include <QVariant>

namespace tax {

// A numeric column as read from a query or a list row (Currency, or a plain number); NULL is 0.
platform::base::Currency MoedaDe(const QVariant& Valor);
// Adds, for each numeric column, the column <name>_TEXTO with its value written with two
// decimals, which the lists show.
void AdicionarTextosPercentuais(platform::db::MemoryTable& Lista, const QStringList& Campos);

}  // namespace tax
