#pragma once
// Numbers inside the NFS-e messages, written as a Brazilian workstation writes them (decimal
// comma) whatever the process locale.

#include "platform/base/currency.h"

#include <QString>

namespace nfse {

// "0.00": two decimals, rounded half away from zero, "1234,50" (no thousands separator).
QString FormatarDuasCasas(platform::base::Currency AValor);
// "%<largura>.2f": two decimals right-aligned in the width with blanks.
QString FormatarDuasCasas(platform::base::Currency AValor, int ALargura);
// The shortest form: "100", "99,99", "0,65", "-1,5".
QString FormatarCurto(platform::base::Currency AValor);

}  // namespace nfse
