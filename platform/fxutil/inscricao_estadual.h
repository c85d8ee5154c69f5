#pragma once

#include <QString>

namespace platform::fxutil {

// State registration (IE) validator for the given state (exact abbreviation, trimmed). Masks
// (".", "-", "/", blanks) are ignored; "ISENTO" (any case) is accepted for every state; an empty
// registration is refused. Answers with an error text, empty when valid.
QString ValidarIE(const QString& ie, const QString& uf);
bool IEValida(const QString& ie, const QString& uf);

// The registration in its state's mask; "ISENTO", an unknown state or a length the state does
// not use give the text unchanged.
QString FormatarIE(const QString& ie, const QString& uf);

}  // namespace platform::fxutil
