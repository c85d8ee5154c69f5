#pragma once

#include "banking/boleto/core/fx_tipo_cobranca.h"

// The banks' own texts at rows of the code tables they share with other banks and at the rows
// they word otherwise, checked against what each layout answers: a layout that puts its tables
// together from shared ones keeps its wording when a shared table changes for another bank.
namespace banking::testing {

// Checks every text written out for the layout of `cobranca` (registered beforehand).
void ConfereTextos(TFxTipoCobranca cobranca);

}  // namespace banking::testing
