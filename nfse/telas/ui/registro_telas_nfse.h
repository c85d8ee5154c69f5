#pragma once

namespace framework {
class TRegistroComandos;
}

namespace nfse {

// The NFS-e screens of the menu: the list tab "Emissão de Nota Eletrônica de Serviço".
void RegistrarTelasNFSe(framework::TRegistroComandos& Comandos);

}  // namespace nfse
