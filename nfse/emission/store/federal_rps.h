#pragma once
// The RPS's own PIS/COFINS as stored in TB_RPS, for the federal group of its DPS.

#include "nfse/emission/core/servico_dps.h"

namespace platform::db {
class Connection;
}

namespace nfse {

// False when the RPS row is missing; null columns read as empty text and 0.
bool LerDadosFederaisRPS(platform::db::Connection& AConexao, std::int32_t ARPS,
                         TDadosFederaisNFSe& ADados);

}  // namespace nfse
