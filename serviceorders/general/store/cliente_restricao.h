#pragma once

#include "framework/startup/store/dtm_conn.h"

#include <QString>

namespace serviceorders {

// Whether the customer exists in TBCLIENTE with a situation other than "L" (free); false for
// a free or a missing customer. On a connection of its own.
bool ClienteComRestricao(int Cliente, const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace serviceorders
