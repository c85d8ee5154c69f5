/*
 * Registers Safra's layout first, then checks the bank's texts against the expected ones.
 */
#include "banking/safra/core/fx_banco_safra.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(SafraTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutSafra();
    testing::ConfereTextos(cobBancoSafra);
}

}  // namespace banking
