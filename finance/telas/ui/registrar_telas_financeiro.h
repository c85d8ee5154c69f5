#pragma once

namespace framework {
class TRegistroComandos;
}

namespace finance {

// Makes the finance screens available to the main menu under the class names the menu map
// holds.
void RegistrarTelasFinanceiro(framework::TRegistroComandos& Comandos);

}  // namespace finance
