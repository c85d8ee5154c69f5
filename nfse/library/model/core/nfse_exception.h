#pragma once

#include "dfe/base/core/dfe_exception.h"

namespace nfse::library {

// Failures of the NFS-e library (configuration and programming faults; the authority's and the
// library's own service errors are items of a response, not exceptions).
class EFxNFSeException : public dfe::EFxDFeException {
public:
    using dfe::EFxDFeException::EFxDFeException;
};

}  // namespace nfse::library
