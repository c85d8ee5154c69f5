#pragma once

namespace framework {
class TRegistroComandos;
}

namespace transport {

// The MDF-e list tab for the menu command "Manifesto de Documentos Eletrônico".
void RegistrarTelasMDFe(framework::TRegistroComandos& Comandos);

}  // namespace transport
