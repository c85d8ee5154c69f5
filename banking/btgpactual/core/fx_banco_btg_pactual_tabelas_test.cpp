/*
 * Registers the layout, then has ConfereTextos check the texts of cobBTGPactual in the shared
 * tables.
 */
#include "banking/btgpactual/core/fx_banco_btg_pactual.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(BTGPactualTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutBTGPactual();
    testing::ConfereTextos(cobBTGPactual);
}

}  // namespace banking
