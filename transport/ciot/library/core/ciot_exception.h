#pragma once

#include "dfe/base/core/dfe_exception.h"

namespace transport::ciot {

// Raised by the contract list and the contracts for their own checks.
class EFxCIOTException : public dfe::EFxDFeException {
public:
    using EFxDFeException::EFxDFeException;
};

}  // namespace transport::ciot
