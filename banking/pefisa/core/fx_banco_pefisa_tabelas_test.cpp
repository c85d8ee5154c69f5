/*
 * Registers the Pefisa layout, then checks its code texts against the shared expected ones.
 */
#include "banking/pefisa/core/fx_banco_pefisa.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(PefisaTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutPefisa();
    testing::ConfereTextos(cobBancoPefisa);
}

}  // namespace banking
