// The record rules of an order: totals rounded once, the percentage discount cut to two
// decimals, and the list of missing data.
#include "sales/orders/core/pedido.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

namespace sales {
namespace {

using platform::base::Currency;

// Dereferences the parse result unchecked, so t must be a valid number.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// The discount goes straight into Desconto; type and rate stay as NovoItemPedido left them, so a
// test of DescontoItemPedido has to set the rate itself.
TItemPedido Item(const char* qt, const char* unit, const char* desc = "0", bool canc = false) {
    TItemPedido i = NovoItemPedido();
    i.Produto = 1;
    i.Quantidade = M(qt);
    i.ValorUnitario = M(unit);
    i.Desconto = M(desc);
    i.Cancelado = canc;
    return i;
}

TEST(PedidoRegrasTest, NewRecordsAndTotals) {
    const QDateTime agora(QDate(2026, 5, 4), QTime(9, 30));
    const TDadosPedido p = NovoPedido(7, agora);
    EXPECT_EQ(p.Vendedor, 7);
    EXPECT_EQ(p.Cadastro, agora);
    EXPECT_EQ(p.Codigo, 0);
    EXPECT_TRUE(p.Itens.isEmpty());
    const TItemPedido i = NovoItemPedido();
    EXPECT_EQ(i.Quantidade, M("1"));
    EXPECT_EQ(i.Unidade, "UN ");
    EXPECT_EQ(i.TipoDesconto, "V");

    struct Caso {
        const char *qt, *unit, *desc, *total;
    };
    // Each total is quantity x unit price - discount; the first row is 3 x 10 - 5 = 25. The ties
    // cover both directions: 0.00005 goes down to 0 and 0.00015 goes up to 0.0002, since the last
    // digit must end up even.
    const Caso casos[] = {
        {"3", "10", "5", "25"},
        // 0.3333 x 0.0015 = 0.00049995: one rounding to four decimals, ties to even.
        {"0.3333", "0.0015", "0", "0.0005"},
        {"0.5", "0.0001", "0", "0"},         // 0.00005 tie: to even (0)
        {"1.5", "0.0001", "0", "0.0002"},    // 0.00015 tie: to even (0.0002)
        {"2.5", "1.0001", "0.5", "2.0002"},  // 2.50025 tie: to even
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TotalItemPedido(Item(c.qt, c.unit, c.desc)), M(c.total)) << c.qt << "x" << c.unit;

    TDadosPedido pedido = p;
    // 25 from the first item and 2.5 from the third make 27.5; the cancelled 99 in between must
    // not count.
    pedido.Itens = {Item("3", "10", "5"), Item("1", "99", "0", true), Item("2", "1.25")};
    EXPECT_EQ(TotalPedido(pedido), M("27.5"));
}

TEST(PedidoRegrasTest, PercentageDiscountIsCutNotRounded) {
    struct Caso {
        const char *qt, *unit, *taxa, *desconto;
    };
    // The first two rows would come out one hundredth higher if the result were rounded instead of
    // cut. The third is less than a hundredth and falls to zero.
    const Caso casos[] = {
        {"3", "3.33", "10", "0.99"},            // 0.999 cut
        {"1", "9.99", "33.3333", "3.32"},       // 3.32999...
        {"0.001", "0.01", "50", "0"},           // 0.000005
        {"7", "1234.5678", "12.5", "1080.24"},  // 1080.246825
        {"2", "10", "0", "0"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DescontoPercentualItem(M(c.qt), M(c.unit), M(c.taxa)), M(c.desconto))
            << c.qt << " x " << c.unit << " x " << c.taxa;

    // The gross value is 9.99 and the cut discount 0.99, which leaves exactly 9.
    TItemPedido i = Item("3", "3.33");
    i.TipoDesconto = "P";
    i.TaxaDesconto = M("10");
    i.Desconto = DescontoItemPedido(i);
    EXPECT_EQ(i.Desconto, M("0.99"));
    EXPECT_EQ(TotalItemPedido(i), M("9"));
    // The same rate of 10 now counts as an amount, so it comes back untouched by the quantity of
    // 3.
    i.TipoDesconto = "V";
    EXPECT_EQ(DescontoItemPedido(i), M("10"));
}

TEST(PedidoRegrasTest, MissingDataOneLinePerDatum) {
    struct Caso {
        const char* nome;
        std::function<void(TDadosPedido&)> mudar;
        QString lista;
    };
    // Every case changes an order that is otherwise complete, so each listed line comes from that
    // change alone. The first case swaps in an empty order instead.
    const Caso casos[] = {
        {"nothing", [](TDadosPedido& p) { p = TDadosPedido(); },
         "\r\nCliente\r\nVendedor\r\nData de cadastro\r\nItens do pedido"},
        {"complete", [](TDadosPedido&) {}, ""},
        {"blank unit on item 1",
         [](TDadosPedido& p) {
             // Three blanks count as no unit. The product is cleared after the quantity, yet it is
             // listed first: the order of the list comes from the checks.
             p.Itens[0].Unidade = "   ";
             p.Itens[1].Quantidade = Currency();
             p.Itens[1].Produto = 0;
         },
         "\r\nItem 1: unidade\r\nItem 2: produto\r\nItem 2: quantidade"},
        {"cancelled items are checked too",
         [](TDadosPedido& p) {
             // Cancelling does not excuse the item, and a negative quantity is refused just like
             // zero.
             p.Itens[1].Cancelado = true;
             p.Itens[1].Quantidade = M("-1");
         },
         "\r\nItem 2: quantidade"},
    };
    for (const Caso& c : casos) {
        TDadosPedido p = NovoPedido(2, QDateTime(QDate(2026, 1, 2), QTime(8, 0)));
        p.Cliente = 5;
        p.Itens = {Item("1", "2"), Item("2", "3")};
        // Must come after the order has been filled in, or the assignments above would undo the
        // change.
        c.mudar(p);
        EXPECT_EQ(ValidarPedido(p), c.lista) << c.nome;
    }

    // The validated save refuses before reaching the repository.
    struct Nunca : IRepositorioPedido {
        // Any call is a failure; the return value only satisfies the signature.
        int Gravar(const TDadosPedido&, const TDadosPedido&) override {
            ADD_FAILURE() << "reached the repository";
            return 0;
        }
    } nunca;
    try {
        // A default order fails the four checks on the order itself and has no items to check, so
        // the message is the heading followed by those four lines.
        GravarPedido(nunca, TDadosPedido(), TDadosPedido());
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(
            e.Mensagem(),
            kConfiraDadosPedido + "\r\nCliente\r\nVendedor\r\nData de cadastro\r\nItens do pedido");
    }
}

}  // namespace
}  // namespace sales
