#pragma once

#include <QString>
#include <cstdint>

namespace framework {

// Process-wide version of a registry's list (by registry name, case-insensitive): the
// registry raises it on every confirmed write, and a selector whose loaded version differs
// reloads its list. A registry never raised is at version 0.
std::uint64_t VersaoListaCadastro(const QString& Registro);
// Raises the registry's version by one and returns the new value.
std::uint64_t IncrementarVersaoListaCadastro(const QString& Registro);

}  // namespace framework
