/*
 * Hands the type of the NFS-e maintenance tab to the command registry, under a text key.
 */
#include "nfse/telas/ui/registro_telas_nfse.h"

#include "framework/shell/ui/registro_comandos.h"
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"

namespace nfse {

void RegistrarTelasNFSe(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista<TfrmNFSeManutencaoAba>(QStringLiteral("TfrmNFSeManutencaoAba"));
}

}  // namespace nfse
