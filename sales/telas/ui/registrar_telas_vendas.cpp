/*
 * Binds each sales screen class to a text key in the command registry it is given and keeps no
 * state of its own. Report screens and list screens go through different registration templates.
 */
#include "sales/telas/ui/registrar_telas_vendas.h"

#include "framework/shell/ui/registro_comandos.h"
#include "sales/consignments/ui/frm_condicional_manutencao.h"
#include "sales/consignments/ui/frm_rel_produto_devolucoes.h"
#include "sales/orders/ui/frm_pedido_manutencao.h"
#include "sales/orders/ui/frm_rel_pedido_estoque_produto.h"
#include "sales/quotes/ui/frm_orcamento_manutencao.h"

namespace sales {

void RegistrarTelasVendas(framework::TRegistroComandos& Comandos) {
    // The compiler does not compare the key with the class, so a renamed class needs its string
    // checked against the menu map by hand.
    Comandos.RegistrarTelaRelatorio<TfrmRelPedidoEstoqueProduto>(
        QStringLiteral("TfrmRelPedidoEstoqueProduto"));
    Comandos.RegistrarTelaRelatorio<TfrmRelProdutoDevolucoes>(
        QStringLiteral("TfrmRelProdutoDevolucoes"));
    Comandos.RegistrarTelaLista<TfrmOrcamentoManutencao>(QStringLiteral("TfrmOrcamentoManutencao"));
    Comandos.RegistrarTelaLista<TfrmPedidoManutencao>(QStringLiteral("TfrmPedidoManutencao"));
    Comandos.RegistrarTelaLista<TfrmCondicionalManutencao>(
        QStringLiteral("TfrmCondicionalManutencao"));
}

}  // namespace sales
