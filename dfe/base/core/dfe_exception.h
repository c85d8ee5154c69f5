#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <stdexcept>

namespace dfe {

// Base of the fiscal core's exceptions: an ordinary exception carrying a message.
class EFxException : public platform::base::EErro {
public:
    explicit EFxException(const QString& msg);
};

// Every failure of the fiscal core.
class EFxDFeException : public EFxException {
public:
    using EFxException::EFxException;
    static EFxDFeException CreateDef(const QString& msg, int /*dummy*/) {
        return EFxDFeException(msg);
    }
};

// The certificate's private key cannot be exported.
class EFxDFeExceptionNoPrivateKey : public EFxDFeException {
public:
    using EFxDFeException::EFxDFeException;
};

// A web-service call timed out.
class EFxDFeExceptionTimeOut : public EFxDFeException {
public:
    using EFxDFeException::EFxDFeException;
};

// A stored enumeration value that is out of range.
class EFxConversaoEnumeradoException : public EFxException {
public:
    using EFxException::EFxException;
};

}  // namespace dfe
