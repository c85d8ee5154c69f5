#pragma once

#include <QString>

namespace platform::fxutil {

// The text as the searches compare it, ignoring accents and case: each accented letter turned
// into its base letter (LetraSemAcento), then case folded. "Análise" and "ANALISE" give the
// same key, so a search compares the keys of the typed text and of the entry.
QString ChaveSemAcentos(const QString& texto);

// Whether the entry contains the typed text, ignoring accents and case (an empty text is in
// every entry).
bool ContemSemAcentos(const QString& entrada, const QString& texto);

}  // namespace platform::fxutil
