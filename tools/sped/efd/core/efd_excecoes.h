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

// The same text as the run time's plain error, where a writer names the missing parent in a
// message of its own.
inline platform::base::EErro SemPaiSimples(const char* filho, const char* pai) {
    return platform::base::EErro(
        QStringLiteral("O registro %1 deve ser filho do registro %2, e não existe nenhum %2 pai!")
            .arg(QLatin1String(filho), QLatin1String(pai)));
}

}  // namespace tools::sped::efd
