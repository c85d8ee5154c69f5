#pragma once

#include <functional>

// The rounding of the outgoing note's amounts.
namespace invoicing {

// ABNT NBR 5891 to `casas` decimals on the binary value, as the note's figures are rounded:
// the value is split at the tens, the digits kept are taken with representation noise removed
// (half away from zero at 9 decimals), a tie ("50" after the kept digits) goes to the even
// kept digit unless digits beyond the "50" exceed the tolerance 0.00001. So 2.675 gives 2.68,
// 2.665 gives 2.66 and 2.6651 gives 2.67; 2.665000001 stays 2.66 (within the tolerance), where
// platform::fxutil::ArredondarAbnt would give 2.67. The sign is kept: -2.675 gives -2.68.
double Arredondar(int casas, double valor);

// The rounding handed to the free functions of the note's calculation (casas, valor).
using TArredondar = std::function<double(int casas, double valor)>;

// Arredondar as a TArredondar.
TArredondar FuncaoArredondar();

}  // namespace invoicing
