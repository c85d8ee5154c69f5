/*
 * Registers the vehicle list and the vehicle model list with the command registry, each under its
 * class name as text, so that text must match the registered type.
 */
#include "registrations/vehicles/ui/registro_telas_veiculos.h"

#include "framework/shell/ui/registro_comandos.h"
#include "registrations/vehicles/ui/frm_carro_manutencao.h"
#include "registrations/vehicles/ui/frm_carro_modelo.h"

namespace registrations {

void RegistrarTelasVeiculos(framework::TRegistroComandos& c) {
    c.RegistrarTelaLista<TfrmCarroManutencaoAba>(QStringLiteral("TfrmCarroManutencaoAba"));
    c.RegistrarTelaLista<TfrmCarroModeloManutencaoAba>(
        QStringLiteral("TfrmCarroModeloManutencaoAba"));
}

}  // namespace registrations
