/*
 * Registers the bank's layout before comparing its texts in the shared tables with expected ones.
 */
#include "banking/bancobrasil/core/fx_banco_brasil.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(BancoBrasilTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutBancoBrasil();
    testing::ConfereTextos(cobBancoDoBrasil);
}

}  // namespace banking
