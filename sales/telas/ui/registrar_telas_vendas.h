#pragma once

namespace framework {
class TRegistroComandos;
}

namespace sales {

// Makes the sales screens available to the main menu under the class names the menu map holds.
void RegistrarTelasVendas(framework::TRegistroComandos& Comandos);

}  // namespace sales
