#pragma once

#include "transport/shared/documento/core/documento_transporte_grupo.h"

// The MDF-e model follows the transport documents' conventions (documento_transporte_grupo.h);
// latitude and longitude are double.

namespace transport::mdfe {

template <typename T>
using TListaMDFe = documento::TListaDocumento<T>;

}  // namespace transport::mdfe
