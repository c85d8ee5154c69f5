#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <stdexcept>

namespace tools::sped {

// The error the line writer raises. The Portuguese message is kept as a QString; what() holds
// it in UTF-8.
class EFxTXTClassErro : public platform::base::EErro {
public:
    explicit EFxTXTClassErro(const QString& mensagem) : EErro(mensagem) {}
};

}  // namespace tools::sped
