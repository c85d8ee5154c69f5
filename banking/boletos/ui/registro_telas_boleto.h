#pragma once

namespace framework {
class TRegistroComandos;
class TRegistroEditoresConfiguracao;
}  // namespace framework

namespace banking {

// The bank-slip screens: the configuration dialog as the modal window of the menu's
// "configBoleto" and as the settings centre's bank-slip editor.
void RegistrarTelasBoleto(framework::TRegistroComandos& comandos,
                          framework::TRegistroEditoresConfiguracao& editores);

}  // namespace banking
