#pragma once

namespace framework {
class TRegistroComandos;
class TRegistroEditoresConfiguracao;
}  // namespace framework

namespace invoicing {

// The NF-e settings window: the modal window of the menu's "configNFe" and the settings
// centre's NF-e editor.
void RegistrarTelasNFe(framework::TRegistroComandos& comandos,
                       framework::TRegistroEditoresConfiguracao& editores);

}  // namespace invoicing
