#pragma once

namespace platform::db {
class Connection;
}

namespace tools::xmlexport {

// Drops the triggers MRL_NFCE_UNICIDADE, MRL_NFCE_AMBIENTE and MRL_NFCE_LIBERAR that earlier
// versions installed, each only when the catalogue has it, outside any transaction of the
// exporter. An error stops at that trigger and goes on to the caller.
void RemoverProtecaoLegada(platform::db::Connection& conexao);

}  // namespace tools::xmlexport
