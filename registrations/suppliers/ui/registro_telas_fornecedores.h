#pragma once

namespace framework {
class TRegistroComandos;
}

namespace registrations {

// Registers the supplier list and the supplier report under the class names of the menu.
void RegistrarTelasFornecedores(framework::TRegistroComandos& Comandos);

}  // namespace registrations
