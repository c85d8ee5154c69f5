/*
 * Registers the Itaú layout and compares the bank's texts in the shared tables with the expected
 * ones.
 */
#include "banking/itau/core/fx_banco_itau.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(ItauTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutItau();
    testing::ConfereTextos(cobItau);
}

}  // namespace banking
