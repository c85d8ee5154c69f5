#pragma once

namespace framework {
class TRegistroComandos;
}

namespace purchasing {

// The quotation screens the program opens by their class names: the list
// "TfrmCotacaoManutencao" and the report "TfrmSugestaoCompra".
void RegistrarTelasCotacao(framework::TRegistroComandos& Comandos);

}  // namespace purchasing
