#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/general/core/rascunho_os_geral.h"

namespace platform::db {
class Connection;
}

namespace serviceorders {

inline const QString kOrdemNaoEncontrada = QStringLiteral("A ordem de serviço não foi encontrada.");
inline const QString kInformeCodigoOrdem = QStringLiteral("Informe o código da ordem de serviço.");

// The whole stored order on the caller's connection, inside its transaction (the caller has
// locked the order row): the head and every detail array ordered by its key. A missing head
// raises a database error and leaves Ordem as it was.
void LerOSGeral(platform::db::Connection& Conexao, int Codigo, TRascunhoOSGeral& Ordem);
// The same in one read-only snapshot on a connection of its own; a code below 1 is refused
// (framework::EArgumentException) before any connection is made.
void LerOSGeral(const QString& Definicao, int Codigo, TRascunhoOSGeral& Ordem);

}  // namespace serviceorders
