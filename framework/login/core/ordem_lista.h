#pragma once

#include <QString>

namespace framework {

// The order of a sorted list on screen: Brazilian Portuguese collation without regard to
// case, so blanks come before punctuation ("<< Padrão >>"), then digits, then letters.
bool PrecedeNaLista(const QString& a, const QString& b);

}  // namespace framework
