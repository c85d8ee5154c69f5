// The editor's billing rules without a screen: duplicates of an instalment plan, card
// instalments, payments by form and a coupon's discount shared among its items.
#include "invoicing/editor/core/cobranca_nfsaida.h"

#include <gtest/gtest.h>

#include <functional>

namespace invoicing {
namespace {

Currency C(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const ECobrancaNFSaida& e) {
        return e.Mensagem();
    }
    return QString();
}

QString Valores(const std::vector<TDuplicataGerada>& d) {
    QStringList l;
    for (const auto& x : d)
        l << x.NumeroDocumento + QLatin1Char(' ') + x.Vencimento.toString("yyyy-MM-dd") +
                 QLatin1Char(' ') + x.Valor.ToString(2, QLatin1Char('.'));
    return l.join(QLatin1String("; "));
}

TEST(CobrancaNFSaida, DuplicatesOfAPlan) {
    // 2 March 2026 is a Monday; 30 days on falls on Wednesday 1 April, 60 days on a Friday,
    // 90 days on Sunday 31 May.
    const QDate emissao(2026, 3, 2);
    struct TCaso {
        int Nota;
        const char* Base;
        TParcelamentoNFSaida Plano;
        bool IgnorarDomingo;
        const char* Esperado;
    } casos[] = {
        {123,
         "100",
         {3, 30, "N", "N"},
         true,
         "NF000000123/01 2026-04-01 33.33; NF000000123/02 2026-05-01 33.33; "
         "NF000000123/03 2026-06-01 33.34"},
        {123,
         "100",
         {3, 30, "N", "N"},
         false,
         "NF000000123/01 2026-04-01 33.33; NF000000123/02 2026-05-01 33.33; "
         "NF000000123/03 2026-05-31 33.34"},
        // The rest on the first; any value but "S" puts it on the last.
        {0,
         "100",
         {3, 30, "S", "S"},
         true,
         "NF000000000/01 2026-03-02 33.34; NF000000000/02 2026-04-01 33.33; "
         "NF000000000/03 2026-05-01 33.33"},
        {7,
         "100",
         {3, 30, "N", ""},
         true,
         "NF000000007/01 2026-04-01 33.33; NF000000007/02 2026-05-01 33.33; "
         "NF000000007/03 2026-06-01 33.34"},
        // What cards of 40.00 leave of a 100.00 note.
        {5,
         "60",
         {2, 15, "N", "N"},
         true,
         "NF000000005/01 2026-03-17 30.00; NF000000005/02 2026-04-01 30.00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(
            Valores(GerarDuplicatasNFSaida(c.Nota, C(c.Base), c.Plano, emissao, c.IgnorarDomingo)),
            QString::fromLatin1(c.Esperado))
            << c.Esperado;
    EXPECT_EQ(Erro([&] { GerarDuplicatasNFSaida(1, C("10"), {}, emissao, true); }),
              "Informe o tipo de parcelamento.");
}

TEST(CobrancaNFSaida, CardInstalments) {
    // 100.00 in 3 every 30 days from Monday 2 March: the rest on the last; Sunday 31 May moves
    // to 1 June.
    const auto p = GerarParcelasCartaoNFSaida(C("100"), 3, 30, QDate(2026, 3, 2), "NSU1", "AUT", 2);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].Vencimento, QDate(2026, 4, 1));
    EXPECT_EQ(p[2].Vencimento, QDate(2026, 6, 1));
    EXPECT_EQ(p[0].Valor, C("33.33"));
    EXPECT_EQ(p[2].Valor, C("33.34"));
    EXPECT_EQ(p[2].Parcela, 3);
    EXPECT_EQ(p[1].Cartao, 2);
    struct {
        int Parcelas, Intervalo;
        const char *Nsu, *Autorizacao;
        int Cartao;
        const char* Erro;
    } recusas[] = {
        {0, 30, "N", "A", 1, "Favor verificar a quantidade de parcelas."},
        {1, 0, "N", "A", 1, "Favor verificar o Intervalo."},
        {1, 30, " ", "A", 1, "Favor verificar o NSU."},
        {1, 30, "N", "", 1, "Favor verificar a Autorizacao."},
        {1, 30, "N", "A", 0, "Favor verificar a Bandeira."},
    };
    for (const auto& r : recusas)
        EXPECT_EQ(Erro([&] {
                      GerarParcelasCartaoNFSaida(C("10"), r.Parcelas, r.Intervalo,
                                                 QDate(2026, 3, 1), r.Nsu, r.Autorizacao, r.Cartao);
                  }),
                  r.Erro);
}

TEST(CobrancaNFSaida, PaymentsByForm) {
    std::vector<TPagamentoNFSaida> p;
    AdicionarPagamentoNFSaida(p, 1, C("30"), C("100"));
    AdicionarPagamentoNFSaida(p, 2, C("20"), C("100"));
    AdicionarPagamentoNFSaida(p, 1, C("10"), C("100"));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].Valor, C("40"));
    EXPECT_EQ(SomarPagamentosNFSaida(p), C("60"));
    EXPECT_EQ(
        Erro([&] { AdicionarPagamentoNFSaida(p, 3, C("40.01"), C("100")); }),
        QString::fromUtf8("Valos restante do pagamento não pode ser maior do que a diferença!"));
    AdicionarPagamentoNFSaida(p, 3, C("40"), C("100"));
    EXPECT_EQ(Erro([&] { AdicionarPagamentoNFSaida(p, 3, C("0.01"), C("100")); }),
              QString::fromUtf8("Valor total da nota fiscal já informador, não é possível "
                                "adicionar mais formas de pagamento!"));
    EXPECT_EQ(p.size(), 3u);
}

TEST(CobrancaNFSaida, ACouponDiscountSharedAmongItsItems) {
    struct TCaso {
        std::vector<TItemCupomRateio> Itens;
        const char *Produtos, *Desconto, *DescontoItens;
        std::vector<const char*> Descontos, Totais;
    } casos[] = {
        // 10.00 over 60/40.
        {{{1, 60, {}}, {2, 20, {}}}, "100", "10", "0", {"6", "4"}, {"54", "36"}},
        // 100.00 over three equal items: 33.33, 33.33 and the rest 33.34.
        {{{1, 50, {}}, {1, 50, {}}, {1, 50, {}}},
         "150",
         "100",
         "0",
         {"33.33", "33.33", "33.34"},
         {"16.67", "16.67", "16.66"}},
        // A share of an exact number of cents is not cut short by floating-point noise.
        {{{3, 0.7, {}}, {1, 7.9, {}}}, "10", "1", "0", {"0.21", "0.79"}, {"1.89", "7.11"}},
        // The items' own discounts already reach the coupon's: no share.
        {{{1, 10, C("1")}, {1, 10, {}}}, "20", "1", "1", {"1", "0"}, {"9", "10"}},
    };
    for (const auto& c : casos) {
        const auto l =
            RatearDescontoCupom(c.Itens, C(c.Produtos), C(c.Desconto), C(c.DescontoItens));
        ASSERT_EQ(l.size(), c.Descontos.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i].Desconto, C(c.Descontos[i])) << c.Desconto << " item " << i;
            EXPECT_EQ(l[i].Total, C(c.Totais[i])) << c.Desconto << " item " << i;
        }
    }
}

}  // namespace
}  // namespace invoicing
