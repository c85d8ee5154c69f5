#pragma once

namespace framework {
class TRegistroComandos;
}

namespace purchasing {

// The DF-e window the shell opens by its class name ("TfrmDistribuicaoDFeManutencao").
void RegistrarTelasDistribuicao(framework::TRegistroComandos& Comandos);

}  // namespace purchasing
