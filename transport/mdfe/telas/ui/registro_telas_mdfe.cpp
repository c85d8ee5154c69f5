/*
 * Registers the MDF-e maintenance form as a list screen in the shell's command registry, under its
 * class name.
 */
#include "transport/mdfe/telas/ui/registro_telas_mdfe.h"

#include "framework/shell/ui/registro_comandos.h"
#include "transport/mdfe/telas/ui/frm_mdfe_manutencao.h"

namespace transport {

void RegistrarTelasMDFe(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista<TfrmMDFeManutencao>(QStringLiteral("TfrmMDFeManutencao"));
}

}  // namespace transport
