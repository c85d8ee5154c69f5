/*
 * Checks the texts held in the shared tables for Caixa, once its layout is registered.
 */
#include "banking/caixa/core/fx_caixa_economica.h"

#include <gtest/gtest.h>

#include "banking/testing/textos_esperados.h"

namespace banking {

TEST(CaixaEconomicaTabelas, TextosDoBancoNasTabelasCompartilhadas) {
    RegistrarLayoutCaixa();
    testing::ConfereTextos(cobCaixaEconomica);
}

}  // namespace banking
