/*
 * Registers the Ailos layout first, then compares the bank's texts in the shared tables with
 * expected ones.
 */
#include "banking/ailos/core/fx_banco_ailos.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(AilosTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutAilos();
    testing::ConfereTextos(cobBancoAilos);
}

}  // namespace banking
