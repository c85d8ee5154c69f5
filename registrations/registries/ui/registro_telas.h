#pragma once

namespace framework {
class TRegistroComandos;
}

namespace registrations {

// Registers the list tabs of the auxiliary registries in the shell's commands, under the
// class names the menu map holds.
void RegistrarTelasRegistros(framework::TRegistroComandos& Comandos);

}  // namespace registrations
