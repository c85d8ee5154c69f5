#pragma once

#include <QString>

namespace tools::xmlexport {

// The text with passwords, certificate data and private keys replaced before it reaches the
// log: "key=value" pairs of the known keys (beginning at a word boundary) become
// "key=[OMITIDO]", JSON members of the known keys keep their name and show "[OMITIDO]" in
// quotes, and PEM private-key blocks become "[CHAVE PRIVADA OMITIDA]". A text without any of
// the trigger words comes back unchanged.
QString OcultarSegredos(const QString& texto);

}  // namespace tools::xmlexport
