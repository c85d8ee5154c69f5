#pragma once

namespace framework {
class TRegistroComandos;
}

namespace registrations {

// Offers the vehicle and vehicle model lists to the menu.
void RegistrarTelasVeiculos(framework::TRegistroComandos& Comandos);

}  // namespace registrations
