/*
 * Registers the Santander layout and compares the bank's texts with the shared expected-text
 * tables.
 */
#include "banking/santander/core/fx_banco_santander.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(SantanderTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutSantander();
    testing::ConfereTextos(cobSantander);
}

}  // namespace banking
