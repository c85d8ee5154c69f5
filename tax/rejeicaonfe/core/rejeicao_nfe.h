#pragma once

#include <array>

namespace tax {

inline constexpr int kTotalRejeicoesDefinitivas = 941;

// The status codes of the tax authority's answer to an NF-e sending that are final
// rejections (the note must be corrected and sent anew), in ascending order, 126 to 1368.
const std::array<int, kTotalRejeicoesDefinitivas>& CodigosRejeicaoDefinitiva();

// True when the status code is in the table.
bool RejeicaoDefinitivaNFe(int Status);

}  // namespace tax
