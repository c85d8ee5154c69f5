/*
 * Registers the layout, then compares the bank's texts in the shared tables with the expected
 * ones.
 */
#include "banking/brasilsicoob/core/fx_banco_brasil_sicoob.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(BrasilSicoobTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutBrasilSicoob();
    testing::ConfereTextos(cobBancoDoBrasilSICOOB);
}

}  // namespace banking
