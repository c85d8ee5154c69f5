/*
 * Runs the fuel lookup against an embedded test database, once for an inserted code and once for a
 * code that was not inserted.
 */
#include "invoicing/filling/store/monofasico_combustivel.h"

#include <gtest/gtest.h>

#include "dfe/empresa/testing/banco_configuracao_teste.h"

namespace invoicing {
namespace {

TEST(MonofasicoCombustivel, TheRowOfTheAnpCodeOrTheEmptyRecord) {
    dfe::testing::BancoConfiguracao banco(testsupport::BancoTeste::Modo::Embarcado,
                                          QStringLiteral("CombustivelTeste"));
    // The unit carries two trailing blanks and ORIGCOMB is 0, so the checks below show that the
    // padding is trimmed and that a stored 0 does not turn into -1.
    banco.Exec(
        "insert into TB_COMBUSTIVEIS_MONOFASICA (CPRODANP, DESCRICAO, PBIO, ORIGCOMB, UTRIB, "
        "ADREMICMS) values (820101001, 'OLEO DIESEL B S10', 14, 0, 'L  ', 1.1200)");
    const auto d = LerTributacaoMonofasicaCombustivel(820101001, banco.Definicao());
    EXPECT_EQ(d.cProdANP, 820101001);
    EXPECT_EQ(d.Descricao, "OLEO DIESEL B S10");
    EXPECT_EQ(d.pBio, 14);
    EXPECT_EQ(d.origComb, 0);
    EXPECT_EQ(d.uTrib, "L");
    EXPECT_DOUBLE_EQ(d.adRemICMS, 1.12);
    const auto nada = LerTributacaoMonofasicaCombustivel(210203001, banco.Definicao());
    EXPECT_EQ(nada.cProdANP, -1);
    EXPECT_EQ(nada.pBio, -1);
    EXPECT_EQ(nada.origComb, -1);
    EXPECT_TRUE(nada.Descricao.isEmpty() && nada.uTrib.isEmpty());
    EXPECT_DOUBLE_EQ(nada.adRemICMS, 0);
}

}  // namespace
}  // namespace invoicing
