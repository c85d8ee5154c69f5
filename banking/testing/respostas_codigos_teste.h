#pragma once

#include <string>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_tipos.h"

namespace banking::testing {

// SHA-256 of every answer the component's layout gives from its code tables in `formato`: the
// kind of each return and remittance code from 0 to 150, the return code, text and remittance
// code of each occurrence kind, and the reason text of each kind for the codes 0 to 150 (given
// as a number and as two digits). Pinned in a layout's tests, it shows a change made to a table
// that several layouts share for one of them. The component's format is restored.
std::string DigestoDasRespostasDeCodigos(TFxBoleto& boleto, TFxLayoutRemessa formato);

}  // namespace banking::testing
