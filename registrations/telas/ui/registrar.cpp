/*
 * Fills the caller's command registry with the registrations screens and keeps no state of its
 * own. Customer groups and contracts are registered directly, and the other areas through their
 * own functions.
 */
#include "registrations/telas/ui/registrar.h"

#include "framework/shell/ui/registro_comandos.h"
#include "registrations/carriers/ui/registro_telas_transportadoras.h"
#include "registrations/contracts/ui/frm_contrato.h"
#include "registrations/customergroups/ui/frm_cliente_grupo.h"
#include "registrations/customers/ui/registro_telas_clientes.h"
#include "registrations/migration/ui/frm_migracao_cadastros.h"
#include "registrations/registries/ui/registro_telas.h"
#include "registrations/suppliers/ui/registro_telas_fornecedores.h"
#include "registrations/vehicles/ui/registro_telas_veiculos.h"

namespace registrations {

void Registrar(framework::TRegistroComandos& Comandos) {
    // The string is the lookup key, so it must match the requested name exactly. The callback
    // passes on only the owner widget and drops the window that AbrirPeloMenu returns.
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmClienteGrupoManutencaoAba"),
        [](QWidget* dono, const QString&) { TfrmClienteGrupoManutencaoAba::AbrirPeloMenu(dono); });
    RegistrarTelasRegistros(Comandos);
    RegistrarTelasClientes(Comandos);
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmContratoManutencaoAba"),
        [](QWidget* dono, const QString&) { TfrmContratoManutencaoAba::AbrirPeloMenu(dono); });
    RegistrarTelasFornecedores(Comandos);
    RegistrarTelasTransportadoras(Comandos);
    RegistrarTelasVeiculos(Comandos);
    RegistrarTelasMigracao(Comandos);
}

}  // namespace registrations
