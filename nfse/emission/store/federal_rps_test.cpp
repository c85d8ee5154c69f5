// The RPS's own PIS/COFINS read from TB_RPS on Firebird: a missing row, null columns, values.
#include "nfse/emission/store/federal_rps.h"

#include <gtest/gtest.h>

#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/db/connection.h"

namespace nfse {
namespace {

using teste::M;

TEST(DadosFederaisRPS, AMissingRowNullColumnsAndStoredValues) {
    teste::BancoRPS banco;
    platform::db::Connection conexao(banco.Params());
    TDadosFederaisNFSe d;
    // Filled beforehand to show that a missing row clears the structure as well as returning
    // false.
    d.CST = QStringLiteral("99");
    EXPECT_FALSE(LerDadosFederaisRPS(conexao, 999999, d));
    EXPECT_EQ(d.CST, QString());

    const int vazio = banco.NovoRPS();
    // A leftover amount again, this time for a row that exists with null columns: it must become
    // 0, not stay 1.
    d.Pis = M("1");
    ASSERT_TRUE(LerDadosFederaisRPS(conexao, vazio, d));
    EXPECT_EQ(d.CST, QString());
    for (const Currency v : {d.Base, d.AliqPis, d.AliqCofins, d.Pis, d.Cofins})
        EXPECT_EQ(v, Currency());

    // Six different values, so two columns read in the wrong order would show. The rates have to
    // keep their decimals, as in 0.65.
    const int rps = banco.NovoRPS(
        QStringLiteral("NFSE_CST_PISCOFINS = '01', NFSE_BASE_PISCOFINS = 1000, NFSE_ALIQ_PIS = "
                       "0.65, NFSE_ALIQ_COFINS = 3, NFSE_PIS_PROPRIO = 6.5, "
                       "NFSE_COFINS_PROPRIO = 30"));
    ASSERT_TRUE(LerDadosFederaisRPS(conexao, rps, d));
    EXPECT_EQ(d.CST, QStringLiteral("01"));
    EXPECT_EQ(d.Base, M("1000"));
    EXPECT_EQ(d.AliqPis, M("0.65"));
    EXPECT_EQ(d.AliqCofins, M("3"));
    EXPECT_EQ(d.Pis, M("6.5"));
    EXPECT_EQ(d.Cofins, M("30"));
    // Three reads, one of them without a row, leave no transaction open on the connection.
    EXPECT_FALSE(conexao.InTransaction());
}

}  // namespace
}  // namespace nfse
