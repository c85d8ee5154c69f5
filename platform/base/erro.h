#pragma once

#include <QString>
#include <stdexcept>

namespace platform::base {

// The one base of the suite's own exceptions: the message in the system's words, read with
// Mensagem(); what() holds the same text in UTF-8 for code that only knows std::exception.
// Each area derives its own classes from it.
class EErro : public std::runtime_error {
public:
    explicit EErro(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    QString Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

}  // namespace platform::base
