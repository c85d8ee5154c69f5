/*
 * Registers the SC/RS layout, then has the shared helper compare its texts with the expected ones.
 */
#include "banking/cresol/core/fx_banco_cresol_scrs.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(CresolSCRSTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutCresolSCRS();
    testing::ConfereTextos(cobBancoCresolSCRS);
}

}  // namespace banking
