#pragma once

#include "tools/sped/testing/verificador_sped.h"

namespace tools::sped::testing {

// The EFD ICMS/IPI frame as the validator knows it, from the layout guide: block order,
// the record codes the writers produce, the number of fields of each (REG not counted; two
// numbers where the layout version changes it) and the parent of each record of block C.
const LeiauteSped& LeiauteEfdIcmsIpi();

}  // namespace tools::sped::testing
