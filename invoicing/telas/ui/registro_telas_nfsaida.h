#pragma once

namespace framework {
class TRegistroComandos;
}

namespace invoicing {

// The outgoing-note list of the menu command "btnMovNFSaida": opened with the user's rights,
// then given the program's emission flow, whose progress texts go to the list's wait window.
void RegistrarTelasNFSaida(framework::TRegistroComandos& comandos);

}  // namespace invoicing
