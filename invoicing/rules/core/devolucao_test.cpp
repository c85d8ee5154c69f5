/*
 * Checks the return rules with small in-memory lines: the balance and the proportional shares, the
 * consumption of balances over several lines, and the choice of CFOP and mapping column. Expected
 * amounts are exact Currency values, so a change of rounding by one cent fails here. Refusals are
 * checked by message as well as by type where the text matters.
 */
#include "invoicing/rules/core/devolucao.h"

#include <gtest/gtest.h>

namespace invoicing {
namespace {

// The parse result is dereferenced unchecked, so the text must be a valid number.
Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// Unitario and the cost fields stay 0 unless the test sets them, which is enough for balance
// checks.
TItemOrigemDevolucao Linha(int numero, int produto, const char* unidade, const char* quantidade,
                           const char* devolvida = "0") {
    TItemOrigemDevolucao i;
    i.Numero = numero;
    i.Produto = produto;
    i.Unidade = QString::fromLatin1(unidade);
    i.Quantidade = M(quantidade);
    i.JaDevolvida = M(devolvida);
    return i;
}

TEST(Devolucao, BalanceAndTheChosenQuantity) {
    const TItemOrigemDevolucao l = Linha(7, 1, "UN", "10", "4");
    EXPECT_EQ(SaldoItemOrigem(l), M("6"));
    // 5 returned of 3 would be −2; the balance stops at 0.
    EXPECT_EQ(SaldoItemOrigem(Linha(1, 1, "UN", "3", "5")), Currency());
    TItemSelecionadoDevolucao s;
    SelecionarItemDevolucao(l, s, M("6"));
    EXPECT_EQ(s.Quantidade, M("6"));
    // 6.0001 is one raw unit above the balance of 6, the closest value that must be refused.
    for (const char* q : {"6.0001", "0", "-1"}) {
        try {
            SelecionarItemDevolucao(l, s, M(q));
            // Reached only when no exception came, which would otherwise pass unnoticed.
            ADD_FAILURE() << q;
        } catch (const EDevolucao& e) {
            EXPECT_EQ(e.Mensagem(),
                      "O item 7 tem saldo de 6,00. Informe uma quantidade maior que "
                      "zero e dentro desse saldo.");
        }
    }
    // 1 of 3 with a discount of 1.00 at 10.00: the discount 0.33 and the products 9.67; the
    // other values in proportion, halves away from zero.
    TItemOrigemDevolucao o = Linha(1, 1, "UN", "3");
    o.Unitario = 10;
    o.Desconto = M("1");
    o.Frete = M("0.015");
    o.Seguro = M("3");
    o.Despesas = M("0.03");
    SelecionarItemDevolucao(o, s, M("1"));
    EXPECT_EQ(s.Desconto, M("0.33"));
    EXPECT_EQ(s.TotalProdutos, M("9.67"));
    EXPECT_EQ(s.Frete, M("0.01"));  // 0.005 away from zero
    EXPECT_EQ(s.Seguro, M("1"));
    EXPECT_EQ(s.Despesas, M("0.01"));
    // 9.67 + 0.01 + 1.00 + 0.01; the discount is not taken off a second time.
    EXPECT_EQ(TotalItemSelecionado(s), M("10.69"));
}

TEST(Devolucao, BalancesConsumedInOrder) {
    std::vector<TItemOrigemDevolucao> v = {Linha(1, 5, "UN", "10"), Linha(2, 6, "UN", "8"),
                                           Linha(3, 5, " un ", "5")};
    EXPECT_EQ(ConsumirSaldoDevolucao(v, 5, "UN", 0, M("12")), Currency());
    EXPECT_EQ(v[0].JaDevolvida, M("10"));
    EXPECT_EQ(v[2].JaDevolvida, M("2"));
    EXPECT_EQ(v[1].JaDevolvida, Currency());
    // Only the named line; what does not fit is returned.
    EXPECT_EQ(ConsumirSaldoDevolucao(v, 5, "un", 3, M("4")), M("1"));
    EXPECT_EQ(v[2].JaDevolvida, M("5"));
    EXPECT_EQ(ConsumirSaldoDevolucao(v, 5, "CX", 0, M("1")), M("1")) << "another unit";
    EXPECT_EQ(ConsumirSaldoDevolucao(v, 6, "UN", 1, M("1")), M("1")) << "line of another product";
}

TEST(Devolucao, ReturnCFOP) {
    struct Caso {
        bool saida;
        int origem, configurado, classe, esperado;
    };
    // The codes without a default, such as 5404 and 6405, expect 0 and not an exception; the last
    // cases show a fitting configured code winning over the default.
    const Caso casos[] = {
        {false, 5102, 0, 0, 1202},   {false, 6102, 0, 1, 2202}, {false, 5102, 0, 2, 0},
        {false, 5101, 0, 0, 1201},   {false, 5401, 0, 0, 1410}, {false, 5405, 0, 0, 1411},
        {false, 6404, 0, 1, 2411},   {false, 5404, 0, 0, 0},    {false, 6405, 0, 1, 0},
        {true, 1102, 0, 0, 5202},    {true, 2403, 0, 1, 6411},  {true, 1101, 0, 0, 5201},
        {true, 3102, 0, 2, 0},       {true, 5102, 0, 0, 0},     {false, 5102, 1203, 0, 1203},
        {true, 1102, 5209, 0, 5209},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ResolverCFOPDevolucao(c.saida, c.origem, c.configurado, c.classe), c.esperado)
            << c.origem << " " << c.configurado << " " << c.classe;
    try {
        ResolverCFOPDevolucao(false, 5102, 5202, 0);
        ADD_FAILURE();
    } catch (const EDevolucao& e) {
        EXPECT_EQ(e.Mensagem(),
                  "O de/para de CFOP da devolucao e incompativel com entrada/saida ou destino.");
    }
    // 8202 lies above the accepted range, and class 3 below is no destination.
    EXPECT_THROW(ResolverCFOPDevolucao(true, 1102, 8202, 0), EDevolucao);
    EXPECT_THROW(ResolverCFOPDevolucao(true, 1102, 0, 3), EDevolucao);
    EXPECT_EQ(SufixoCFOPDevolucao(false, 5403), 0);
    EXPECT_EQ(SufixoCFOPDevolucao(false, 6403), 0);

    EXPECT_EQ(ColunaCFOPOperacao(true, "SP", " sp ", false), "CFOP_SAI_DE");
    EXPECT_EQ(ColunaCFOPOperacao(false, "SP", "RJ", false), "CFOP_ENT_FE");
    // The return row wins although saida is true, and "ex" matches without regard to case.
    EXPECT_EQ(ColunaCFOPOperacao(true, "SP", "ex", true), "CFOP_DEV_EX");
    EXPECT_TRUE(CFOPTextoValido(" 5102 "));
    EXPECT_FALSE(CFOPTextoValido("0"));
    EXPECT_FALSE(CFOPTextoValido("51A2"));
}

}  // namespace
}  // namespace invoicing
