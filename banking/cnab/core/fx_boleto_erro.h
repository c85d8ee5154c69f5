#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <stdexcept>

namespace banking {

// The error of the bank-slip component, its records and its layouts. The Portuguese message
// is kept as a QString; what() holds it in UTF-8.
class EFxBoleto : public platform::base::EErro {
public:
    explicit EFxBoleto(const QString& mensagem) : EErro(mensagem) {}
};

}  // namespace banking
