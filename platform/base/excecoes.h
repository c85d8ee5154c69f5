#pragma once

#include "platform/base/erro.h"

#include <stdexcept>

namespace platform::base {

// The refusals of the run-time library, named as its classes: a bad argument, a missing one,
// one out of range, an operation not allowed now.
class EArgumentException : public EErro {
public:
    using EErro::EErro;
};
class EArgumentNilException : public EArgumentException {
public:
    using EArgumentException::EArgumentException;
};
class EArgumentOutOfRangeException : public EArgumentException {
public:
    using EArgumentException::EArgumentException;
};
class EInvalidOpException : public EErro {
public:
    using EErro::EErro;
};
// The silent abort: ends an operation without a message; the global handler ignores it.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace platform::base
