#pragma once

#include "tools/sped/testing/verificador_sped.h"

namespace tools::sped::testing {

// The EFD ICMS/IPI frame as the validator knows it, from the layout guide: block order,
// the record codes the writers produce, the number of fields of each (REG not counted; two
// numbers where the layout version changes it) and the parent of each record of blocks B, C, D,
// E, G, H, K and 1.
const LeiauteSped& LeiauteEfdIcmsIpi();

// The EFD Contribuições frame, from its layout guide: block order, the codes of every block, the
// number of fields of each (two numbers where the layout version changes it) and the parents of
// their records.
const LeiauteSped& LeiauteEfdContribuicoes();

}  // namespace tools::sped::testing
