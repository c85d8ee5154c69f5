#pragma once

#include "framework/users/core/operador_comissao.h"

#include <QVector>

namespace framework {

// The active users (USU_ATIVO 'S') of type "O", the outside agents, when Terceiros is true,
// of any other type when false (a user without type, null or blank, is in neither list), ordered by
// name; on a connection of its own on the definition. The sales commission reports list sellers and
// agents with it, the service orders' commission report the technicians.
QVector<TOperadorComissao> ListarOperadoresComissao(const QString& Definicao, bool Terceiros);

}  // namespace framework
