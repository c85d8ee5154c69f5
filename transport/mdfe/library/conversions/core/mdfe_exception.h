#pragma once

#include "transport/shared/documento/core/documento_transporte_excecao.h"

namespace transport::mdfe {

// Failures of the MDF-e library's own checks.
using EFxMDFeException = documento::EFxDocumentoTransporteException<struct TFamiliaMDFe>;

}  // namespace transport::mdfe
