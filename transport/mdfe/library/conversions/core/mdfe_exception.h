#pragma once

#include "dfe/base/core/dfe_exception.h"

namespace transport::mdfe {

// Failures of the MDF-e library's own checks; the message goes through unchanged.
class EFxMDFeException : public dfe::EFxDFeException {
public:
    using dfe::EFxDFeException::EFxDFeException;
};

}  // namespace transport::mdfe
