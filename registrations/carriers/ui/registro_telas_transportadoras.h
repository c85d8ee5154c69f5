#pragma once

namespace framework {
class TRegistroComandos;
}

namespace registrations {

// Registers the carrier list under the class name of the menu.
void RegistrarTelasTransportadoras(framework::TRegistroComandos& Comandos);

}  // namespace registrations
