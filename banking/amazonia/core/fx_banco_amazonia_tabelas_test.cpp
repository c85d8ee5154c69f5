/*
 * Registers the Amazonia layout first, then checks the shared code tables' texts under its
 * collection kind.
 */
#include "banking/amazonia/core/fx_banco_amazonia.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(AmazoniaTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutAmazonia();
    testing::ConfereTextos(cobBancoDaAmazonia);
}

}  // namespace banking
