// The quote's totals, the discount spread over the active items and the instalments of a plan,
// as tables of cases.
#include "sales/quotes/core/orcamento.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

#include <vector>

namespace sales {
namespace {

using platform::base::Currency;

// Amounts are written as text so that no binary fraction gets in. The result of Parse is
// dereferenced unchecked, so the literal must be a valid number.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Starts from NovoItemOrcamento, so the discount is zero unless a test sets it.
TItemOrcamento Item(const char* quantidade, const char* preco, bool cancelado = false) {
    TItemOrcamento i = NovoItemOrcamento();
    i.Quantidade = M(quantidade);
    i.Preco = M(preco);
    i.Cancelado = cancelado;
    return i;
}

TEST(OrcamentoTest, TotalsLeaveCancelledItemsOutAndRoundOnce) {
    TRascunhoOrcamento o = NovoOrcamento(7, QDate(2026, 5, 4));
    EXPECT_EQ(o.TipoDesconto, "P");
    EXPECT_EQ(o.Validade, QDate(2026, 5, 4));
    // 0.333 x 0.0015 = 0.0004995: one rounding to four decimals (ties to even) gives 0.0005.
    o.Itens = {Item("3", "3.33"), Item("0.333", "0.0015"), Item("2", "10", true)};
    // 3 x 3.33 - 0.99 = 9.00. With the 0.0005 of the second item the quote comes to 9.0005; the
    // cancelled 2 x 10 adds nothing.
    o.Itens[0].Desconto = M("0.99");
    EXPECT_EQ(o.Itens[0].Total(), M("9.00"));
    EXPECT_EQ(o.Itens[1].Total(), M("0.0005"));
    EXPECT_EQ(o.Total(), M("9.0005"));
    // Every item cancelled: 0, and the save refuses it.
    for (auto& i : o.Itens)
        i.Cancelado = true;
    EXPECT_EQ(o.Total(), Currency());
    EXPECT_EQ(NormalizarPlacaOrcamento("  ABC-1234 "), "ABC1234");
}

// Runs each case with the real two-decimal rounding and checks the single shares as well as their
// sum, then checks the refusals.
TEST(OrcamentoTest, DiscountSpreadOverTheActiveItems) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, bool>> brutos;  // gross value, cancelled
        const char* desconto;
        std::vector<const char*> esperado;
    };
    // In the second case the active base is 30, so the shares are 0.3333 and 0.6667, which round
    // to 0.33 and 0.67 and leave no difference. In the last the base is 1000 and the rounded
    // shares again add up to 10, so the expected values show the rounding alone.
    const std::vector<Caso> casos = {
        {"three equal shares, the first takes the cent",
         {{"10", false}, {"10", false}, {"10", false}},
         "10",
         {"3.34", "3.33", "3.33"}},
        {"a cancelled first item gets nothing; the first active one takes the rest",
         {{"50", true}, {"10", false}, {"20", false}},
         "1",
         {"0", "0.33", "0.67"}},
        {"zero clears every discount, cancelled ones too",
         {{"10", true}, {"10", false}},
         "0",
         {"0", "0"}},
        {"shares by ABNT: 1.005 stays 1.00 (tie, even), 1.015 becomes 1.02",
         {{"100.5", false}, {"101.5", false}, {"798", false}},
         "10",
         {"1.00", "1.02", "7.98"}},
    };
    for (const Caso& c : casos) {
        QList<TItemOrcamento> itens;
        for (const auto& [bruto, cancelado] : c.brutos) {
            // Quantity 1 makes the price the gross value of the item.
            itens.append(Item("1", bruto, cancelado));
            // A leftover discount on every item, cancelled ones included, shows that the old
            // values are replaced and not added to.
            itens.last().Desconto = M("5");
        }
        DistribuirDescontoOrcamento(itens, ArredondarValorOrcamento, M(c.desconto));
        Currency soma;
        for (int n = 0; n < itens.size(); ++n) {
            EXPECT_EQ(itens[n].Desconto, M(c.esperado[n])) << c.nome << " item " << n;
            soma += itens[n].Desconto;
        }
        // Exact equality: the sum must match to the last decimal, with cancelled items
        // contributing zero.
        EXPECT_EQ(soma, M(c.desconto)) << c.nome;
    }

    // Refusals leave the items as they were.
    struct Recusa {
        const char* desconto;
        bool cancelarTudo;
        QString mensagem;
    };
    // The active base is 1 x 10 + 2 x 10 = 30, so a discount of 30 tests the boundary, where equal
    // is already too much. With both items cancelled the base is 0 and even 1 is refused with the
    // same message.
    for (const Recusa& r : {Recusa{"-0.01", false, mensagens_orcamento::kDescontoNegativo},
                            Recusa{"30", false, mensagens_orcamento::kDescontoInferior},
                            Recusa{"1", true, mensagens_orcamento::kDescontoInferior}}) {
        QList<TItemOrcamento> itens = {Item("1", "10", r.cancelarTudo), Item("2", "10")};
        itens[1].Cancelado = r.cancelarTudo;
        // A marker value: it must still be there after the refusal.
        itens[0].Desconto = M("1.5");
        try {
            DistribuirDescontoOrcamento(itens, ArredondarValorOrcamento, M(r.desconto));
            // Reached only when the call returns normally, so a missing exception fails the test
            // instead of passing unnoticed.
            ADD_FAILURE() << r.desconto;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), r.mensagem) << r.desconto;
        }
        EXPECT_EQ(itens[0].Desconto, M("1.5"));
    }
}

// Checks the amounts first, then the due dates, then the refusals.
TEST(OrcamentoTest, InstalmentsOfAPlan) {
    struct Caso {
        const char* nome;
        const char* total;
        int parcelas;
        const char* juros;
        bool diferencaPrimeira;
        std::vector<const char*> valores;
    };
    // In the first two cases 100 / 3 gives 33.33 and the remaining one takes 100 - 2 x 33.33 =
    // 33.34. With a single instalment of 0.125 nothing is subtracted from C, so the expected value
    // keeps its three decimals although the regular instalment would be 0.13.
    const std::vector<Caso> casos = {
        {"difference to the first", "100", 3, "0", true, {"33.34", "33.33", "33.33"}},
        {"difference to the last", "100", 3, "0", false, {"33.33", "33.33", "33.34"}},
        {"2 % interest", "100", 2, "2", false, {"51.00", "51.00"}},
        // 100 x 1.012345 = 101.2345 exactly; 101.2345 / 3 = 33.74 (cents), the last takes
        // 101.2345 - 2 x 33.74 = 33.7545.
        {"1.2345 % interest kept exact", "100", 3, "1.2345", false, {"33.74", "33.74", "33.7545"}},
        // 33.3333 x 1.012345 = 33.74480... (C not rounded): 16.87 each, the last 16.8748.
        {"an unrounded C", "33.3333", 2, "1.2345", false, {"16.87", "16.8748"}},
        // Halves of a cent go away from zero: 0.125 / 1 gives 0.13, the difference -0.005.
        {"the cent's half away from zero", "0.125", 1, "0", false, {"0.125"}},
        {"negative interest is not applied", "10", 2, "-5", true, {"5.00", "5.00"}},
    };
    const QDate inicio(2026, 1, 31);
    for (const Caso& c : casos) {
        TPlanoParcelamentoOrcamento plano;
        plano.Parcelas = c.parcelas;
        plano.Intervalo = 30;
        plano.Juros = M(c.juros);
        plano.DiferencaPrimeiraParcela = c.diferencaPrimeira;
        const QList<TParcelaOrcamento> p = CalcularParcelasOrcamento(plano, inicio, M(c.total));
        // ASSERT ends the test on a wrong count, before the loop below could index past the
        // expected values.
        ASSERT_EQ(p.size(), c.parcelas) << c.nome;
        for (int n = 0; n < p.size(); ++n)
            EXPECT_EQ(p[n].Valor, M(c.valores[n])) << c.nome << " parcela " << n;
    }

    // Due dates: at once or after the interval, then interval by interval.
    TPlanoParcelamentoOrcamento plano;
    plano.Parcelas = 2;
    plano.Intervalo = 30;
    // The interval counts days, not months: 30 days after 31 January 2026 is 2 March, as February
    // has 28 days.
    EXPECT_EQ(CalcularParcelasOrcamento(plano, inicio, M("10"))[0].Vencimento, QDate(2026, 3, 2));
    // The first instalment now falls on the start date, and the second takes the date the first
    // one had before.
    plano.PrimeiraAVista = true;
    const auto p = CalcularParcelasOrcamento(plano, inicio, M("10"));
    EXPECT_EQ(p[0].Vencimento, inicio);
    EXPECT_EQ(p[1].Vencimento, QDate(2026, 3, 2));

    // Refusals.
    for (const auto& [total, parcelas, mensagem] :
         std::vector<std::tuple<const char*, int, QString>>{
             {"0", 2, mensagens_orcamento::kSemItensValidos},
             {"10", 0, mensagens_orcamento::kPlanoSemParcela}}) {
        // Each row breaks one rule only, a zero total or a plan without instalments, so the
        // message shows which check fired.
        plano.Parcelas = parcelas;
        try {
            CalcularParcelasOrcamento(plano, inicio, M(total));
            ADD_FAILURE() << total;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), mensagem);
        }
    }
}

// Stands in for the repository: it counts the calls and answers a fixed number, so a test can tell
// whether a save got through and whether its answer is passed on.
class RepositorioRegistrado : public IRepositorioOrcamento {
public:
    int Gravar(const TRascunhoOrcamento&, const TRascunhoOrcamento&) override {
        ++chamadas;
        return 42;
    }
    int chamadas = 0;
};

TEST(OrcamentoTest, TheValidatedSaveNamesEveryMissingField) {
    RepositorioRegistrado repositorio;
    // A default draft lacks every required field, so the expected message lists all the names in
    // the order in which they are checked.
    TRascunhoOrcamento vazio;
    try {
        GravarOrcamento(repositorio, vazio, vazio);
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("Preencha os campos obrigatórios:\r\nCliente\r\nVendedor"
                                    "\r\nData de cadastro\r\nValidade\r\nItens do Orçamento"));
    }
    TRascunhoOrcamento o = NovoOrcamento(7, QDate(2026, 5, 4));
    o.Cliente = 3;
    // One cancelled item makes the list non-empty, which satisfies the field check, but leaves a
    // total of 0, so the second refusal is the one that fires.
    o.Itens = {Item("1", "10", true)};
    try {
        GravarOrcamento(repositorio, vazio, o);
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_orcamento::kTotalInvalido);
    }
    // Both refusals must come before the repository is touched.
    EXPECT_EQ(repositorio.chamadas, 0);
    // Reactivating the item is the only change, and it raises the total from 0 to 10; the 42 is
    // the repository's answer handed back unchanged.
    o.Itens[0].Cancelado = false;
    EXPECT_EQ(GravarOrcamento(repositorio, vazio, o), 42);
}

}  // namespace
}  // namespace sales
