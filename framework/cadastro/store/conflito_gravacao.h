#pragma once

#include <QString>
#include <exception>

namespace framework {

// A save that met a row another workstation holds (lock or update conflict of a "nowait"
// transaction, deadlock, a reserved table) or has changed since it was read (a statement
// that matched no row on the values read).
bool ConflitoDeGravacao(const std::exception& Erro);

// The one text of such a save, in every registry and editing session (customer card,
// product, registries ...), naming the record when it has a name.
QString MensagemConflitoGravacao(const QString& Registro);

}  // namespace framework
