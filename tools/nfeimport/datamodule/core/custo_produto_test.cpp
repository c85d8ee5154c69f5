#include "tools/nfeimport/datamodule/core/custo_produto.h"

#include <gtest/gtest.h>

#include <functional>

namespace tools::nfeimport {
namespace {

using platform::base::Currency;

Currency C(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

products::TPoliticaCustoProduto Politica(const char* regime) {
    return {QString::fromLatin1(regime), C("1.65"), C("7.6"), C("4"), C("20")};
}

// The example of the normal regime.
products::TEntradaFormacaoPreco Exemplo() {
    products::TEntradaFormacaoPreco e;
    e.ValorCompra = C("100");
    e.ValorVenda = C("200");
    e.Margem = C("30");
    e.AliquotaICMS = C("18");
    e.ValorICMSST = C("5");
    e.ValorDIFAL = C("3");
    e.ValorFCP = C("2");
    e.IPI = {C("10"), true};
    e.Despesa = {C("4"), false};
    e.Frete = {C("5"), true};
    e.Desconto = {C("2"), true};
    return e;
}

TEST(CustoProdutoTest, TheFiguresOfEachRegime) {
    struct Caso {
        const char* nome;
        std::function<void(products::TPoliticaCustoProduto&, products::TEntradaFormacaoPreco&)>
            ajustar;
        TFigurasCustoProduto esperado;
    };
    const Caso casos[] = {
        {"normal regime",
         {},
         {3.30, 15.20, 36.00, 120.00, 181.50, 226.875, 45.375, 294.9375, -11.8457}},
        {"E behaves as N",
         [](auto& p, auto&) { p.Regime = "E"; },
         {3.30, 15.20, 36.00, 120.00, 181.50, 226.875, 45.375, 294.9375, -11.8457}},
        // No sale taxes: total 181.50 - 54.50 = 127.00; PMZ 158.75.
        {"MEI",
         [](auto& p, auto&) { p.Regime = "M"; },
         {0, 0, 0, 120.00, 127.00, 158.75, 31.75, 206.375, 25.9843}},
        // ICMS at the Simples rate: 8.00 instead of 36.00.
        {"Simples Nacional",
         [](auto& p, auto&) { p.Regime = "S"; },
         {3.30, 15.20, 8.00, 120.00, 153.50, 191.875, 38.375, 249.4375, 4.2345}},
        {"fixed cost 100",
         [](auto& p, auto&) { p.CustoFixo = C("100"); },
         {3.30, 15.20, 36.00, 120.00, 181.50, 0, -181.50, 0, 0}},
        // A negative percentage counts as the amount it states: IPI -10 instead of +10.
        {"a negative percentage",
         [](auto&, auto& e) {
             e.IPI = {C("-10"), true};
         },
         {3.30, 15.20, 36.00, 100.00, 161.50, 201.875, 40.375, 262.4375, -0.9288}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        products::TPoliticaCustoProduto p = Politica("N");
        products::TEntradaFormacaoPreco e = Exemplo();
        if (c.ajustar)
            c.ajustar(p, e);
        const TFigurasCustoProduto f = CalcularCustoProduto(p, e);
        EXPECT_DOUBLE_EQ(f.VlrPis, c.esperado.VlrPis);
        EXPECT_DOUBLE_EQ(f.VlrCofins, c.esperado.VlrCofins);
        EXPECT_DOUBLE_EQ(f.VlrICMS, c.esperado.VlrICMS);
        EXPECT_DOUBLE_EQ(f.CustoMaisImpostos, c.esperado.CustoMaisImpostos);
        EXPECT_DOUBLE_EQ(f.CustoTotal, c.esperado.CustoTotal);
        EXPECT_DOUBLE_EQ(f.PMZ, c.esperado.PMZ);
        EXPECT_DOUBLE_EQ(f.CustoOperacional, c.esperado.CustoOperacional);
        EXPECT_DOUBLE_EQ(f.SugestaoVenda, c.esperado.SugestaoVenda);
        EXPECT_NEAR(f.MargenReal, c.esperado.MargenReal, 0.00005);
    }
}

}  // namespace
}  // namespace tools::nfeimport
