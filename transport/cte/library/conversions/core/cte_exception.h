#pragma once

#include "transport/shared/documento/core/documento_transporte_excecao.h"

namespace transport::cte {

// Failures of the CT-e library's own checks.
using EFxCTeException = documento::EFxDocumentoTransporteException<struct TFamiliaCTe>;

}  // namespace transport::cte
