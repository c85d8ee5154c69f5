/*
 * Registers the two service-order list screens with the command registry, each under a text key
 * equal to its class name; renaming a class leaves the key unchanged unless edited too.
 */
#include "serviceorders/telas/ui/registrar_telas_ordem_servico.h"

#include "framework/shell/ui/registro_comandos.h"
#include "serviceorders/lists/ui/frm_ordem_servico_manutencao.h"
#include "serviceorders/lists/ui/frm_os_geral_manutencao.h"

namespace serviceorders {

void RegistrarTelasOrdemServico(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista<TfrmOSGeralManutencao>(QStringLiteral("TfrmOSGeralManutencao"));
    Comandos.RegistrarTelaLista<TfrmOrdemServicoManutencao>(
        QStringLiteral("TfrmOrdemServicoManutencao"));
}

}  // namespace serviceorders
