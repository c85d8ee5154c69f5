#pragma once

namespace framework {
class TRegistroComandos;
}

namespace analytics {

// Makes the report screens available to the main menu under the class names the menu map
// holds, and the analysis centre under its command button.
void RegistrarTelasAnalytics(framework::TRegistroComandos& Comandos);

// Whether the logged-in user may open the analysis centre: its right and at least one dataset.
bool PermissaoCentralAnalises();

}  // namespace analytics
