#pragma once

namespace framework {
class TRegistroComandos;
class TRegistroEditoresConfiguracao;
}  // namespace framework

// The CIOT screens of the program: the list "Operações de Transporte (CIOT)" for its menu
// command, and the settings centre's section "CIOT" (the channel configurations), each time
// opened over the repository the composition root gives.

namespace transport {

void RegistrarTelasCIOT(framework::TRegistroComandos& comandos,
                        framework::TRegistroEditoresConfiguracao& editores);

}  // namespace transport
