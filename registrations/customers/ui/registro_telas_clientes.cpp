/*
 * Maps the menu's class names to the code that opens each customer screen: lists through their own
 * AbrirPeloMenu, the rest by type through the registry's templates.
 */
#include "registrations/customers/ui/registro_telas_clientes.h"

#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "framework/shell/ui/registro_comandos.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"
#include "registrations/customers/ui/frm_cliente_objeto.h"
#include "registrations/customers/ui/frm_cliente_recebimento.h"
#include "registrations/customers/ui/frm_rel_cliente.h"

namespace registrations {

void RegistrarTelasClientes(framework::TRegistroComandos& c) {
    // The lambda leaves its second argument unnamed, as AbrirPeloMenu takes the owner alone.
    c.RegistrarTelaLista(
        QStringLiteral("TfrmClienteManutencao"),
        [](QWidget* dono, const QString&) { TfrmClienteManutencao::AbrirPeloMenu(dono); });
    // The name is given as text beside the template type, and the compiler does not compare them,
    // so a renamed class needs both changed.
    c.RegistrarJanelaUnica<TfrmClienteRecebimento>(QStringLiteral("TfrmClienteRecebimento"));
    c.RegistrarTelaLista(
        QStringLiteral("TfrmClienteObjetoManutencaoAba"),
        [](QWidget* dono, const QString&) { TfrmClienteObjetoManutencaoAba::AbrirPeloMenu(dono); });
    c.RegistrarTelaRelatorio<TfrmRelCliente>(QStringLiteral("TfrmRelCliente"));
    c.RegistrarTelaRelatorio<TfrmRelClienteFicha>(QStringLiteral("TfrmRelClienteFicha"));
}

}  // namespace registrations
