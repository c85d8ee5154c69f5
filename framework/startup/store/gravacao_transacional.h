#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"

#include <QString>
#include <functional>

namespace framework {

// One document write in one transaction on a transactional connection of the definition:
// Escrever runs after the start, then the commit, then the connection is closed. A commit
// whose outcome is unknown closes the connection quietly and hands the error's text to
// Indeterminada, which raises the writer's own "indeterminate" error (should it return, the
// original error goes on); any other failure rolls back and goes on to the caller.
void GravarNumaTransacao(const QString& Definicao,
                         const std::function<void(platform::db::Connection& Conexao)>& Escrever,
                         const std::function<void(const QString& Erro)>& Indeterminada);

}  // namespace framework
