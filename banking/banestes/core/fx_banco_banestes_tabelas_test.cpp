/*
 * Registers the Banestes layout, then runs the shared check of expected texts for cobBanestes.
 */
#include "banking/banestes/core/fx_banco_banestes.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(BanestesTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutBanestes();
    testing::ConfereTextos(cobBanestes);
}

}  // namespace banking
