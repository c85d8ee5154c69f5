/*
 * Registers the TfrmOSGeralManutencao list screen alone, under the same key that
 * RegistrarTelasOrdemServico gives it.
 */
#include "serviceorders/telas/ui/registrar_telas_servicos.h"

#include "framework/shell/ui/registro_comandos.h"
#include "serviceorders/lists/ui/frm_os_geral_manutencao.h"

namespace serviceorders {

void RegistrarTelasServicos(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista<TfrmOSGeralManutencao>(QStringLiteral("TfrmOSGeralManutencao"));
}

}  // namespace serviceorders
