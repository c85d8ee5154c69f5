#pragma once

namespace framework {
class TRegistroComandos;
}

namespace purchasing {

// The purchasing screens the shell opens by their class names.
void RegistrarTelasCompras(framework::TRegistroComandos& Comandos);

}  // namespace purchasing
