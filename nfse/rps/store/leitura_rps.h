#pragma once
// Readers of the RPS tables that the rules need: the event of an RPS row and the national code
// tables.

#include "nfse/rps/core/linha_rps.h"
#include "nfse/rps/core/rascunho_rps.h"

#include <QString>

namespace platform::db {
class Connection;
}

namespace nfse {

// The event of a TB_RPS row (the NFSE_EVT_* columns), texts as stored, not trimmed.
TDadosEventoNFSe LerEventoNFSe(const ILinhaRPS& ALinha);

// Whether the trimmed code is one of TB_NFSE_CTRIBNAC (national taxation codes) or of
// TB_NFSE_NBS; an empty code is none.
bool CodigoNacionalCadastrado(platform::db::Connection& AConexao, const QString& ACodigo);
bool CodigoNBSCadastrado(platform::db::Connection& AConexao, const QString& ACodigo);

}  // namespace nfse
