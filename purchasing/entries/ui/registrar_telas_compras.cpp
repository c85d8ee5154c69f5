#include "purchasing/entries/ui/registrar_telas_compras.h"

#include "framework/shell/ui/registro_comandos.h"
#include "purchasing/entries/ui/frm_rel_nf_conferencia.h"

namespace purchasing {

void RegistrarTelasCompras(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaRelatorio<TfrmRelNFConferencia>(QStringLiteral("TfrmRelNFConferencia"));
}

}  // namespace purchasing
