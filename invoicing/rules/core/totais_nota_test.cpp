/*
 * Builds small notes in memory and checks their sums, from the rounding of each line to the final
 * note total. M and Item turn literals into lines, and the parameters switch on the IRRF rate, the
 * desonerated deduction and the IBS/CBS callbacks one test at a time.
 */
#include "invoicing/rules/core/totais_nota.h"

#include <gtest/gtest.h>

namespace invoicing {
namespace {

// Parses text so that the amounts are not first written as doubles. The result is dereferenced
// unchecked, so only literals that parse may be passed.
Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

TItemNFSaidaTotais Item(const char* quantidade, const char* unitario, const char* total) {
    TItemNFSaidaTotais i;
    i.NFSI_QUANTIDADE = M(quantidade);
    i.NFSI_VLRUNITARIO = M(unitario);
    i.NFSI_VLRTOTAL = M(total);
    return i;
}

// Every item amount is rounded to the cent on its line before the sum: two freights of 0.006
// make 0.02 (not 0.01), and ties go to the even cent (0.005 counts 0.00, 0.015 counts 0.02).
TEST(TotaisNota, ItemAmountsRoundPerLine) {
    std::vector<TItemNFSaidaTotais> itens = {Item("1", "10", "10"), Item("1", "10", "10")};
    itens[0].NFSI_FRETE = itens[1].NFSI_FRETE = M("0.006");
    itens[0].NFSI_SEGURO = M("0.005");
    itens[1].NFSI_SEGURO = M("0.015");
    // Each 1.0049 counts as 1.00; summed first, 2.0098 would round to 2.01.
    itens[0].NFSI_VLRICMS = M("1.0049");
    itens[1].NFSI_VLRICMS = M("1.0049");
    const TTotaisFichaNFSaida t = SomarTotaisFichaNFSaida(itens, {}, {});
    EXPECT_DOUBLE_EQ(t.Frete, 0.02);
    EXPECT_DOUBLE_EQ(t.Seguro, 0.02);
    EXPECT_DOUBLE_EQ(t.ValorICMS, 2.0);
    EXPECT_DOUBLE_EQ(t.TotalItens, 20);
    // 20 of items plus 0.02 of freight and 0.02 of insurance; the ICMS is not added.
    EXPECT_DOUBLE_EQ(t.ValorNota, 20.04);
}

TEST(TotaisNota, ProductValueWeightsAndQuantityZero) {
    // With quantity 0 the product value falls back to the line total, 15, instead of 0 × 10.
    std::vector<TItemNFSaidaTotais> itens = {Item("0", "10", "15"), Item("2.5", "3.333", "8.33")};
    // Weights are per unit: 2.5 × 1.001 gives 2.5025 and 2.5 × 1.25 gives 3.125 before rounding.
    itens[1].NFSI_PESOLIQUIDO = M("1.001");
    itens[1].NFSI_PESOBRUTO = M("1.25");
    const TTotaisFichaNFSaida t = SomarTotaisFichaNFSaida(itens, {}, {});
    EXPECT_DOUBLE_EQ(t.ValorProdutos, 15 + 8.33);  // 8.3325 rounds to 8.33
    EXPECT_DOUBLE_EQ(t.PesoLiquido, 2.5);          // 2.5025
    EXPECT_DOUBLE_EQ(t.PesoBruto, 3.12);           // 3.125: tie to the even cent
}

TEST(TotaisNota, IRRFOnlyWithServicesAndTheDesoneratedDeduction) {
    std::vector<TItemNFSaidaTotais> itens = {Item("1", "100", "100")};
    itens[0].NFSI_VICMSDESON = M("10");
    itens[0].NFSI_ST_VLRICMS = M("5");
    itens[0].NFSI_IPI_VLRIMPOSTO = M("2");
    itens[0].NFSI_IPI_VDEVOL = M("1");
    TParametrosTotaisNota p;
    p.AliquotaIRRF = 1.5;
    TTotaisFichaNFSaida t = SomarTotaisFichaNFSaida(itens, {}, p);
    // The rate is set, but without services its base is zero.
    EXPECT_DOUBLE_EQ(t.ValorIRRF, 0);
    // 100 + 5 + 2 + 1; the 10 of desonerated ICMS counts only once the flag is set below, giving
    // 98.
    EXPECT_DOUBLE_EQ(t.ValorNota, 108);
    p.DeduzDesonerado = true;
    t = SomarTotaisFichaNFSaida(itens, {}, p);
    EXPECT_DOUBLE_EQ(t.ValorNota, 98);

    TServicoNFSaidaTotais s;
    s.NFSS_VLTOTAL = M("200");
    s.NFSS_ISSQN_VLBC = M("200");
    s.NFSS_ISSQN_VLIMPOSTO = M("10.005");  // services are summed as stored
    t = SomarTotaisFichaNFSaida(itens, {s}, p);
    // 1.5% of 200. The ISS of 10.005 stays out of the note total.
    EXPECT_DOUBLE_EQ(t.ValorIRRF, 3);
    EXPECT_DOUBLE_EQ(t.ServicosISS, 10.005);
    EXPECT_DOUBLE_EQ(t.ValorNota, 98 + 200 - 3);
}

TEST(TotaisNota, IBSCBSOfEveryLineSumExactly) {
    std::vector<TItemNFSaidaTotais> itens = {Item("1", "1", "1"), Item("1", "1", "1")};
    TServicoNFSaidaTotais s;
    s.NFSS_VLTOTAL = M("1");
    TParametrosTotaisNota p;
    // The positions seen prove that each callback runs once per line and in order.
    std::vector<std::size_t> itensVistos, servicosVistos;
    // The sums read the first four values: base, state IBS, municipal IBS and CBS. The last three
    // do not enter the totals.
    p.PreviaItem = [&](std::size_t i) {
        itensVistos.push_back(i);
        return TValoresRTCItem{M("1"),    M("0.0001"), M("0"),   M("0.0009"),
                               M("0.01"), M("0"),      M("0.09")};
    };
    p.RTCServico = [&](std::size_t i) {
        servicosVistos.push_back(i);
        return TValoresRTCItem{M("1"),    M("0.0001"), M("0.0002"), M("0.0009"),
                               M("0.01"), M("0.02"),   M("0.09")};
    };
    p.NFeConfigurada = true;
    const TTotaisFichaNFSaida t = SomarTotaisFichaNFSaida(itens, {s}, p);
    EXPECT_EQ(itensVistos, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(servicosVistos, (std::vector<std::size_t>{0}));
    // Two products and one service give 3 × 1. The municipal 0.0002 comes from the service alone,
    // and rounding to cents would have lost it.
    EXPECT_EQ(t.BaseIBSCBS, M("3"));
    EXPECT_EQ(t.IBSUF, M("0.0003"));
    EXPECT_EQ(t.IBSMun, M("0.0002"));
    EXPECT_EQ(t.CBS, M("0.0027"));
    EXPECT_TRUE(t.NFeConfigurada);
}

}  // namespace
}  // namespace invoicing
