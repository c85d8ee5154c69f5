#pragma once

#include "dfe/codes/core/tabela_codigos.h"

namespace transport::cte {

using dfe::TLinhaCodigo;
using dfe::TTabelaCodigos;

}  // namespace transport::cte
