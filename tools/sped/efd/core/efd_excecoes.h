#pragma once

#include <QString>
#include <stdexcept>

namespace tools::sped::efd {

// The errors of the SPED files; the Portuguese message is kept as a QString, what() holds it
// in UTF-8.
class EFxSPEDException : public std::runtime_error {
public:
    explicit EFxSPEDException(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// The error of the EFD ICMS/IPI writers, conversions and file component.
class EFxSPEDFiscalException : public EFxSPEDException {
public:
    using EFxSPEDException::EFxSPEDException;
};

}  // namespace tools::sped::efd
