#pragma once

#include <span>

#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// The reasons of a refused command in the CNAB 400 returns of Banco da Amazônia and CrediSIS,
// which publish the same list in the same words.
std::span<const CodigoTexto> MotivosComandoRecusado400();

}  // namespace banking
