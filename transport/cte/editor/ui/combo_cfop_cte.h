#pragma once

#include "platform/db/memory_table.h"

#include <QString>
#include <QVariant>
#include <functional>

class QComboBox;

namespace transport {

// Fills the combo with a blank item and an item for each CFOP of the list (CFOP_IDCFOP as its
// data), shown as Texto words it from the code and the description (a null text when the list
// has no CFOP_DESCRESUMIDA).
void PreencherComboCFOPCTe(
    QComboBox& Combo, const platform::db::MemoryTable& CFOPs,
    const std::function<QString(const QString& Codigo, const QString& Descricao)>& Texto);

}  // namespace transport
