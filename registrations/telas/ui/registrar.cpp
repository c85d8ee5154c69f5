#include "registrations/telas/ui/registrar.h"

#include "framework/shell/ui/registro_comandos.h"
#include "registrations/customergroups/ui/frm_cliente_grupo.h"
#include "registrations/customers/ui/registro_telas_clientes.h"
#include "registrations/registries/ui/registro_telas.h"

namespace registrations {

void Registrar(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmClienteGrupoManutencaoAba"),
        [](QWidget* dono, const QString&) { TfrmClienteGrupoManutencaoAba::AbrirPeloMenu(dono); });
    RegistrarTelasRegistros(Comandos);
    RegistrarTelasClientes(Comandos);
}

}  // namespace registrations
