#pragma once

namespace framework {
class TRegistroComandos;
}

namespace registrations {

// Makes every screen of the registrations available to the main menu under the class names
// the menu map holds: customer groups, customers and the auxiliary registries.
void Registrar(framework::TRegistroComandos& Comandos);

}  // namespace registrations
