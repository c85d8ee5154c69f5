#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"

// The texts of the CT-e event types: the description an event request carries in descEvento
// and the text shown for the type. The table keeps the published texts as they are, including
// two misspelt ones of types no CT-e request writes.

namespace transport::cte {

// The descEvento of the type; empty for a type not in the table.
QString DescEvento(dfe::TFxTipoEvento tipo);
// The display text of the type; "Não Definido" for a type not in the table.
QString DescricaoTipoEvento(dfe::TFxTipoEvento tipo);

}  // namespace transport::cte
