/*
 * Checks the bank's texts in the shared tables, registering the layout before looking them up by
 * cobBanese.
 */
#include "banking/banese/core/fx_banco_banese.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(BaneseTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutBanese();
    testing::ConfereTextos(cobBanese);
}

}  // namespace banking
