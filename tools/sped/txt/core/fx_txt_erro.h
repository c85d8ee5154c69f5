#pragma once

#include <QString>
#include <stdexcept>

namespace tools::sped {

// The error the line writer raises. The Portuguese message is kept as a QString; what() holds
// it in UTF-8.
class EFxTXTClassErro : public std::runtime_error {
public:
    explicit EFxTXTClassErro(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

}  // namespace tools::sped
