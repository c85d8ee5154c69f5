#pragma once

namespace tools::sped {

// True when the code is one of the IBGE municipality table or 9999999 (a place abroad). The
// code is compared as a number, so 0, negatives and codes of fewer digits never pass.
bool CodigoMunicipioValido(int codigo);

}  // namespace tools::sped
