#pragma once

#include <QString>
#include <cstdint>

namespace products {

inline const QString kMenuProdutos = QStringLiteral("btnCadProduto");

// The product catalogue's version (process-wide, from 0): the product list raises it after
// every confirmed save and activation change; selectors and editors that keep a product
// catalogue reload it when the value differs from the one they loaded.
std::uint64_t VersaoCadastroProdutos();
std::uint64_t IncrementarVersaoCadastroProdutos();

}  // namespace products
