#pragma once

#include "dfe/base/core/dfe_exception.h"

namespace transport::cte {

// Failures of the CT-e library's own checks.
class EFxCTeException : public dfe::EFxDFeException {
public:
    using dfe::EFxDFeException::EFxDFeException;
};

}  // namespace transport::cte
