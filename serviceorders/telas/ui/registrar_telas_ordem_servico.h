#pragma once

namespace framework {
class TRegistroComandos;
}

namespace serviceorders {

// Makes the service-order screens available to the main menu under the class names the menu
// map holds.
void RegistrarTelasOrdemServico(framework::TRegistroComandos& Comandos);

}  // namespace serviceorders
