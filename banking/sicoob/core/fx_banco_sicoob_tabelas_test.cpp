/*
 * Registers the Sicoob layout before the shared test helper checks the texts for cobBancoSicoob.
 */
#include "banking/sicoob/core/fx_banco_sicoob.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(SicoobTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutSicoob();
    testing::ConfereTextos(cobBancoSicoob);
}

}  // namespace banking
