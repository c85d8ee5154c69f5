// The access key of an entry split and checked against the entry's supplier and data.
#include "purchasing/entries/core/chave_nfentrada.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

// The key's last ten digits belong to no part and are not checked. The first comparison shows that
// punctuation in the CNPJ and leading zeros in number and series do not matter.
TEST(ChaveNFEntradaTest, SplitsTheKeyAndListsTheDifferences) {
    const QString chave = "35270312345678000199550010000004561000000017";
    const TChaveNFe p = DecomporChaveNFe(chave);
    EXPECT_EQ(p.Chave_UF, "35");
    EXPECT_EQ(p.Chave_Emissao, "2703");
    EXPECT_EQ(p.Chave_CNPJ, "12345678000199");
    EXPECT_EQ(p.Chave_Modelo, "55");
    EXPECT_EQ(p.Chave_Serie, "001");
    EXPECT_EQ(p.Chave_Numero, "000000456");
    EXPECT_TRUE(
        DivergenciasChaveNFe(p, "12.345.678/0001-99", 456, "1", QDate(2027, 3, 20)).isEmpty());
    // All four values differ here, which also fixes the order of the lines: heading, document,
    // number, series, month.
    EXPECT_EQ(
        DivergenciasChaveNFe(p, "12.345.678/0001-98", 457, "2", QDate(2027, 4, 1)),
        QStringList({"Os seguintes dados divergem da chave informada (NF-e / Chave):",
                     "CNPJ/CPF: 12345678000198 / 12345678000199",
                     QString::fromUtf8("Número: 457 / 456"), QString::fromUtf8("Série: 2 / 1"),
                     QString::fromUtf8("Emissão (AAMM): 2704 / 2703")}));
}

}  // namespace
}  // namespace purchasing
