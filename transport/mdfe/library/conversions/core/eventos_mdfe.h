#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"

// The texts an MDF-e event record shows of its type and organ: the organ code, the six-digit
// type code, the description an event request carries in descEvento and the display text.

namespace transport::mdfe {

// The organ of an event: the stored code when not 0, else the first two digits of the access
// key (the state code), 0 when they are no number.
int cOrgaoEvento(int cOrgao, const QString& chMDFe);
// The six-digit code of the type; empty when the type has none.
QString TipoEvento(dfe::TFxTipoEvento tipo);
// The descEvento of the type; empty for a type not in the table.
QString DescEvento(dfe::TFxTipoEvento tipo);
// The display text of the type; "Não Definido" for a type not in the table.
QString DescricaoTipoEvento(dfe::TFxTipoEvento tipo);

}  // namespace transport::mdfe
