/*
 * Registers the product maintenance list with the command registry; running the command opens it
 * through AbrirPeloMenu, passing on the owner widget.
 */
#include "products/product/ui/registro_telas_produtos.h"

#include "framework/shell/ui/registro_comandos.h"
#include "products/product/ui/frm_produto_manutencao.h"

namespace products {

void RegistrarTelasProdutos(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmProdutoManutencao"),
        [](QWidget* dono, const QString&) { TfrmProdutoManutencao::AbrirPeloMenu(dono); });
}

}  // namespace products
