#pragma once

namespace framework {
class TRegistroComandos;
}

namespace analytics {

// Makes the report screens available to the main menu under the class names the menu map
// holds.
void RegistrarTelasAnalytics(framework::TRegistroComandos& Comandos);

}  // namespace analytics
