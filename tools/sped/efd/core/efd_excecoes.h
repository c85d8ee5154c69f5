#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <stdexcept>

namespace tools::sped::efd {

// The errors of the SPED files; the Portuguese message is kept as a QString, what() holds it
// in UTF-8.
class EFxSPEDException : public platform::base::EErro {
public:
    explicit EFxSPEDException(const QString& mensagem) : EErro(mensagem) {}
};

// The error of the EFD ICMS/IPI writers, conversions and file component.
class EFxSPEDFiscalException : public EFxSPEDException {
public:
    using EFxSPEDException::EFxSPEDException;
};

// The error of a New operation whose parent record is missing.
inline EFxSPEDFiscalException SemPai(const char* filho, const char* pai) {
    return EFxSPEDFiscalException(
        QStringLiteral("O registro %1 deve ser filho do registro %2, e não existe nenhum %2 pai!")
            .arg(QLatin1String(filho), QLatin1String(pai)));
}

}  // namespace tools::sped::efd
