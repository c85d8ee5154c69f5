#pragma once

#include <QString>

namespace framework {

// The display of a CNAE code: a subclass (above 99) zero-filled to seven digits as
// "47.11-3/02", a division with two digits ("05").
QString TextoCodigoCNAE(int codigo);

}  // namespace framework
