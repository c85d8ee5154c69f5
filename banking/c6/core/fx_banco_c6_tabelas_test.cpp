/*
 * Registers the C6 layout first, then compares the shared tables' texts for cobBancoC6.
 */
#include "banking/c6/core/fx_banco_c6.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(C6Tabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutC6();
    testing::ConfereTextos(cobBancoC6);
}

}  // namespace banking
