/*
 * Builds accent-free, case-folded keys one character at a time and answers substring searches by
 * looking for one key inside the other.
 */
#include "platform/fxutil/chave_sem_acentos.h"

#include "platform/fxutil/texto.h"

namespace platform::fxutil {

QString ChaveSemAcentos(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto)
        r += LetraSemAcento(c);
    return r.toCaseFolded();
}

bool ContemSemAcentos(const QString& entrada, const QString& texto) {
    return ChaveSemAcentos(entrada).contains(ChaveSemAcentos(texto));
}

}  // namespace platform::fxutil
