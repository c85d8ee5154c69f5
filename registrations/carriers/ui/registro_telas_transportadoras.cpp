/*
 * Adds the carrier list window to the command registry. The callback captures nothing, passes its
 * owner widget to AbrirPeloMenu and ignores its string argument.
 */
#include "registrations/carriers/ui/registro_telas_transportadoras.h"

#include "framework/shell/ui/registro_comandos.h"
#include "registrations/carriers/ui/frm_transportadora_manutencao.h"

namespace registrations {

void RegistrarTelasTransportadoras(framework::TRegistroComandos& c) {
    c.RegistrarTelaLista(
        QStringLiteral("TfrmTransportadoraManutencao"),
        [](QWidget* dono, const QString&) { TfrmTransportadoraManutencao::AbrirPeloMenu(dono); });
}

}  // namespace registrations
