#pragma once

namespace framework {
class TRegistroComandos;
}

namespace registrations {

// Registers the customer screens in the shell's commands under the class names of the menu.
void RegistrarTelasClientes(framework::TRegistroComandos& Comandos);

}  // namespace registrations
