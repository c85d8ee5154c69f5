#pragma once

#include "dfe/base/core/dfe_exception.h"

namespace dfe::nfe {

// Failures of the NF-e library's own checks.
class EFxNFeException : public EFxDFeException {
public:
    using EFxDFeException::EFxDFeException;
};

}  // namespace dfe::nfe
