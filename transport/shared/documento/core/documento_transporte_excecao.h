#pragma once

#include "dfe/base/core/dfe_exception.h"

namespace transport::documento {

// Failures of a transport document library's own checks (one type per family, named by the
// family's tag); the message goes through unchanged.
template <typename Familia>
class EFxDocumentoTransporteException : public dfe::EFxDFeException {
public:
    using dfe::EFxDFeException::EFxDFeException;
};

}  // namespace transport::documento
