#pragma once

#include <QString>

namespace platform::fxutil {

// SUFRAMA registration: 9 digits (masks ignored; 8 digits count with a leading zero), the last
// being the modulo-11 check digit of the first eight with weights 9 down to 2 (remainders 0 and
// 1 give 0). Answers with an error text, empty when valid.
QString ValidarSUFRAMA(const QString& inscricao);
bool SUFRAMAValida(const QString& inscricao);

}  // namespace platform::fxutil
