#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "transport/mdfe/emission/core/preenchimento_mdfe.h"

#include <optional>

namespace transport {

// The stored manifest with every row its document needs, the company row and the fiscal
// configuration's environment, read in one read-only snapshot; nothing without the manifest.
std::optional<TManifestoArmazenado> LerManifestoArmazenado(platform::db::Connection& Conexao,
                                                           int Numero, int Serie);
std::optional<TManifestoArmazenado> LerManifestoArmazenado(
    int Numero, int Serie, const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace transport
