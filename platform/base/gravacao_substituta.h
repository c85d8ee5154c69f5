#pragma once

#include <QString>
#include <functional>

namespace platform::base {

// Writes a file so that an existing target is never left half-written: `Gravar` writes the
// temporary file `Temporario` (a name in the target's folder), which is then flushed to disk
// and renamed over the target, and the folder synced. On any failure (of `Gravar`, of the
// flush, or of the move: a target without write permission is refused as the system refuses
// it) the temporary file is removed, the target keeps its content and the exception passes on;
// the system's failures raise std::runtime_error with the system's text.
void GravarSubstituindo(const QString& Destino, const QString& Temporario,
                        const std::function<void(const QString& Caminho)>& Gravar);

// A temporary name beside the target: eight letters or digits, a dot, three more, then the
// extension ("AB12CD34.X9Z.csv").
QString NomeTemporarioAoLado(const QString& Destino, const QString& Extensao);

}  // namespace platform::base
