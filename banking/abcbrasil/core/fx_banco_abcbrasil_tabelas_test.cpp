/*
 * Registers the bank's layout first, then compares its shared-table texts with the expected ones.
 */
#include "banking/abcbrasil/core/fx_banco_abcbrasil.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(ABCBrasilTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutABCBrasil();
    testing::ConfereTextos(cobBancoABCBrasil);
}

}  // namespace banking
