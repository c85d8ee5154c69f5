/*
 * Checks the shared text tables for cobCrediSIS, after registering its layout.
 */
#include "banking/credisis/core/fx_banco_credisis.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(CredisisTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutCredisis();
    testing::ConfereTextos(cobCrediSIS);
}

}  // namespace banking
