#pragma once

#include "transport/shared/documento/core/documento_transporte_grupo.h"

// The CT-e model follows the transport documents' conventions (documento_transporte_grupo.h).

namespace transport::cte {

template <typename T>
using TListaCTe = documento::TListaDocumento<T>;

}  // namespace transport::cte
