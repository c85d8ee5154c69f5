#pragma once

namespace framework {
class TRegistroComandos;
}

namespace tax {

// Makes the screens of the fiscal registries available to the main menu under their window
// class names.
void RegistrarTelasTax(framework::TRegistroComandos& Comandos);

}  // namespace tax
