/*
 * Reads and raises the product catalogue's version through the framework's list versions; both
 * calls must pass the same key to refer to one counter.
 */
#include "products/product/core/versao_cadastro_produtos.h"

#include "framework/cadastro/core/versao_lista_cadastro.h"

namespace products {

namespace {
const QString kRegistroProdutos = QStringLiteral("Produtos");
}

std::uint64_t VersaoCadastroProdutos() {
    return framework::VersaoListaCadastro(kRegistroProdutos);
}

std::uint64_t IncrementarVersaoCadastroProdutos() {
    return framework::IncrementarVersaoListaCadastro(kRegistroProdutos);
}

}  // namespace products
