#pragma once

#include <QString>
#include <stdexcept>

namespace banking {

// The error of the bank-slip component, its records and its layouts. The Portuguese message
// is kept as a QString; what() holds it in UTF-8.
class EFxBoleto : public std::runtime_error {
public:
    explicit EFxBoleto(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

}  // namespace banking
