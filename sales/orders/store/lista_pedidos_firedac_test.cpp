// The sales-order list's query on a real database (open orders of any date, "Fechados" with
// notes and sales, the product filter overriding the others) and the delivery-order menu of the
// focused order.
#include "sales/orders/store/lista_pedidos_firedac.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "sales/deliveries/store/ordem_entrega_firedac.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

namespace sales {
namespace {

// A money value with its four decimals.
QString Texto(const QVariant& v) {
    return v.value<platform::base::Currency>().ToString(4, QChar('.'));
}

// Holds orders 1 to 7, whose dates, customers and situations sit on the edges of the filters.
// gtest builds a new fixture object for each test, so SetUp runs again before each one.
class ListaPedidosTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Cliente(5, "CLIENTE CINCO");
        banco.Cliente(6, "CLIENTE SEIS");
        banco.Produto(10, "CAMISA");
        // Order 1 is open but years before the period, order 2 falls in the last second of March
        // and order 3 at its first instant, while order 7 is at the first instant of April and
        // must stay out of a March list.
        const struct {
            int codigo, cliente;
            const char* situacao;
            const char* cadastro;
        } linhas[] = {
            {1, 5, "A", "2020-01-10 10:00:00"}, {2, 5, "A", "2026-03-31 23:59:59"},
            {3, 6, "F", "2026-03-01 00:00:00"}, {4, 5, "N", "2026-03-15 10:00:00"},
            {5, 5, "V", "2026-03-15 10:00:00"}, {6, 5, "C", "2026-03-15 10:00:00"},
            {7, 5, "F", "2026-04-01 00:00:00"},
        };
        for (const auto& l : linhas)
            banco.Exec(
                "insert into TB_PEDIDO (ID_PEDIDO, ID_CLIENTE, SITUACAO, DT_CADASTRO) values (?, "
                "?, ?, ?)",
                {l.codigo, l.cliente, l.situacao, l.cadastro});
        // Orders 1 and 6 get an item of product 10: one is open and old, the other cancelled, so a
        // filter that still looked at date or situation would miss one of them. Quantity and value
        // are left to the table's defaults.
        for (int p : {1, 6})
            banco.Exec(
                "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO) values (?, 1, "
                "10)",
                {p});
    }
    // Runs the list with the given filters and joins the order numbers with commas, so that one
    // comparison checks both which rows came and their order.
    QString Lista(TSituacaoFiltroPedido s, bool periodo = true, int cliente = 0, int produto = 0) {
        TFiltrosManutencaoPedido f;
        if (periodo) {
            // Noon on both days shows that the times are dropped: the query runs from 1 March
            // 00:00 up to, but without, 1 April 00:00.
            f.Inicio = QDateTime(QDate(2026, 3, 1), QTime(12, 0));
            f.Fim = QDateTime(QDate(2026, 3, 31), QTime(12, 0));
        }
        f.Cliente = cliente;
        f.Produto = produto;
        f.Situacao = s;
        platform::db::MemoryTable t;
        ConsultarListaPedidos(t, f, banco.Definicao());
        QStringList r;
        for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next())
            r << t.Value("ID_PEDIDO").toString();
        return r.join(',');
    }
    teste::BancoPedidos banco{testsupport::BancoTeste::Modo::Embarcado, "ListaPedidos"};
};

TEST_F(ListaPedidosTest, FiltersByPeriodCustomerSituationAndProduct) {
    using S = TSituacaoFiltroPedido;
    EXPECT_EQ(Lista(S::sfpAbertos, false), "1,2") << "open orders of any date";
    EXPECT_EQ(Lista(S::sfpAbertos), "2");
    // The three closed situations come together; order 7 is "F" too, but its date leaves it out.
    EXPECT_EQ(Lista(S::sfpFechados), "3,4,5");
    EXPECT_EQ(Lista(S::sfpCancelados), "6");
    // All situations still means only this period, so orders 1 and 7 are missing.
    EXPECT_EQ(Lista(S::sfpTodos), "2,3,4,5,6");
    EXPECT_EQ(Lista(S::sfpTodos, true, 6), "3");
    // The product ignores period, customer and situation.
    EXPECT_EQ(Lista(S::sfpAbertos, true, 6, 10), "1,6");
}

// The totals come from one grouped read of the items: each order's as the view sums it
// (cancelled items left out, the discount taken off, four decimals; none without items), of the
// same type, in the complete list, a filtered one and batch by batch.
TEST_F(ListaPedidosTest, EachOrdersTotalIsTheViewsSumInTheListAndInEachBatch) {
    // Order 2 gives 3 x 2.5 - 0.5 = 7, its cancelled item of 100 left out. Order 3 gives 2.4690
    // plus 0.333 x 3.3333 - 0.0001 = 1.1098889, cast to 1.1099, so 3.5789: each item is cast
    // before the sum.
    const struct {
        int pedido, item;
        const char *quantidade, *unitario, *desconto, *cancelado;
    } itens[] = {
        {2, 2, "3", "2.5", "0.5", "N"},  {2, 3, "1", "100", "0", "S"},
        {3, 1, "2", "1.2345", "0", "N"}, {3, 2, "0.333", "3.3333", "0.0001", "N"},
        {5, 1, "4", "10", "0", "S"},     {7, 1, "1", "9.99", "1", "N"},
        {20, 1, "5", "2", "0", "N"},
    };
    // A customer's orders far apart: their totals come through the list's filters.
    banco.Exec(
        "insert into TB_PEDIDO (ID_PEDIDO, ID_CLIENTE, SITUACAO, DT_CADASTRO) values (20, 6, "
        "'F', '2026-03-20 10:00:00')");
    for (const auto& i : itens)
        banco.Exec(
            "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, QT_PEDIDA, "
            "VL_UNITARIO, VL_DESCONTO, CANCELADO) values (?, ?, 10, ?, ?, ?, ?)",
            {i.pedido, i.item, i.quantidade, i.unitario, i.desconto, i.cancelado});
    // The view's own per-row sums and the column's type.
    platform::db::MemoryTable vista;
    {
        // The inner block ends the query and its connection before the lists are read; the rows
        // stay in vista.
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select ID_PEDIDO, VL_PEDIDO from VW_PEDIDO order by ID_PEDIDO");
        vista.CopyFrom(q);
    }
    QStringList esperado;
    for (bool ok = vista.First(); ok && !vista.Eof(); ok = vista.Next())
        esperado << vista.Value("ID_PEDIDO").toString() + "=" + Texto(vista.Value("VL_PEDIDO"));
    // An assertion rather than an expectation: with other sums in the fixture, the comparisons
    // below would mean nothing.
    ASSERT_EQ(esperado.join(' '),
              "1=0.0000 2=7.0000 3=3.5789 4=0.0000 5=0.0000 6=0.0000 7=8.9900 20=10.0000")
        << "the fixture's sums";
    // Checks the total column's type and position and answers the "order=total" pairs. An empty
    // table gives an empty text, which the last batch below relies on.
    const auto totais = [&](const platform::db::MemoryTable& t) {
        const int campo = t.FieldIndex("VL_PEDIDO");
        EXPECT_EQ(t.FieldDef(campo).type, vista.FieldDef(1).type);
        EXPECT_EQ(t.FieldIndex("VL_PEDIDO"), 6) << "the view's column order";
        QStringList r;
        for (int i = 0; i < t.RecordCount(); ++i) {
            const QVariant v = t.ValueAt(i, campo);
            EXPECT_EQ(v.userType(), vista.ValueAt(0, 1).userType());
            r << t.ValueAt(i, t.FieldIndex("ID_PEDIDO")).toString() + "=" + Texto(v);
        }
        return r.join(' ');
    };
    TFiltrosManutencaoPedido todos;
    todos.Situacao = TSituacaoFiltroPedido::sfpTodos;
    platform::db::MemoryTable t;
    // Eight rows span keys 1 to 20; 19 is not below 2 x 8, so the totals are read through the
    // filters.
    ConsultarListaPedidos(t, todos, banco.Definicao());
    EXPECT_EQ(totais(t), esperado.join(' '));
    TFiltrosManutencaoPedido cliente = todos;
    cliente.Cliente = 5;
    // Customer 5 has six orders within keys 1 to 7; 6 is below 12, so the items of the whole range
    // are grouped. That includes order 3 of customer 6, whose total matches no row and is dropped.
    ConsultarListaPedidos(t, cliente, banco.Definicao());
    EXPECT_EQ(totais(t), "1=0.0000 2=7.0000 4=0.0000 5=0.0000 6=0.0000 7=8.9900");
    cliente.Cliente = 6;
    // Orders 3 and 20 are 17 apart, not below 4, so only the filtered orders' items are grouped.
    ConsultarListaPedidos(t, cliente, banco.Definicao());
    EXPECT_EQ(totais(t), "3=3.5789 20=10.0000");
    cliente.Cliente = 5;
    TFiltrosManutencaoPedido produto;
    produto.Produto = 10;
    ConsultarListaPedidos(t, produto, banco.Definicao());
    // Order 4 has no items at all, so the product filter drops it.
    EXPECT_EQ(totais(t), esperado.join(' ').remove("4=0.0000 "));
    // Batches of two: each batch's totals, the customer's orders only.
    QStringList lotes;
    // Zero adds no marker condition, so the first batch starts at the lowest key.
    int marco = 0;
    bool mais = true;
    while (mais) {
        mais = CarregarLotePedidos(t, cliente, 2, marco, banco.Definicao());
        lotes << totais(t);
    }
    // Six orders fill three batches exactly, so the third still answers that more may follow, and
    // a fourth, empty one ends the loop: hence the trailing separator.
    EXPECT_EQ(lotes.join(" | "), "1=0.0000 2=7.0000 | 4=0.0000 5=0.0000 | 6=0.0000 7=8.9900 | ");
}

TEST_F(ListaPedidosTest, TheDeliveryOrderMenuOfTheFocusedOrder) {
    EXPECT_FALSE(
        ConsultarOrdemEntregaDocumento(TOrigemEntrega::oePedido, 2, banco.Definicao()).Existe());
    // With an order focused and no delivery order, inserting is the one action offered.
    TEstadoMenuOrdemEntrega e = EstadoMenuOrdemEntrega(true, {});
    EXPECT_TRUE(e.Inserir);
    EXPECT_FALSE(e.Alterar || e.Confirmar || e.Cancelar || e.Imprimir);
    EXPECT_FALSE(EstadoMenuOrdemEntrega(false, {}).Inserir) << "an empty list";

    // A cancelled delivery order does not count; an open one does, then a finished one.
    banco.Exec(
        "insert into TB_ORDEMENTREGA (ID_TB_ORDEMENTREGA, ID_CLIENTE, ID_STATUS) values (1, 5, "
        "'C')");
    banco.Exec(
        "insert into TB_ORDEMENTREGA_PEDIDO (ID_TB_ORDEMENTREGA_PEDIDO, ID_TB_ORDEMENTREGA, "
        "ID_PEDIDO) values (1, 1, 2)");
    EXPECT_FALSE(
        ConsultarOrdemEntregaDocumento(TOrigemEntrega::oePedido, 2, banco.Definicao()).Existe());
    banco.Exec(
        "insert into TB_ORDEMENTREGA (ID_TB_ORDEMENTREGA, ID_CLIENTE, ID_STATUS, OBS_ENTREGA) "
        "values (2, 5, 'A', 'PORTARIA')");
    banco.Exec(
        "insert into TB_ORDEMENTREGA_PEDIDO (ID_TB_ORDEMENTREGA_PEDIDO, ID_TB_ORDEMENTREGA, "
        "ID_PEDIDO) values (2, 2, 2)");
    TOrdemEntregaDocumento o =
        ConsultarOrdemEntregaDocumento(TOrigemEntrega::oePedido, 2, banco.Definicao());
    // The cancelled delivery order 1 is still linked to order 2, so the link alone does not decide
    // which one is found.
    EXPECT_EQ(o.Codigo, 2);
    EXPECT_EQ(o.ObservacaoEntrega, "PORTARIA");
    e = EstadoMenuOrdemEntrega(true, o);
    EXPECT_FALSE(e.Inserir);
    EXPECT_TRUE(e.Alterar && e.Confirmar && e.Cancelar && e.Imprimir);
    EXPECT_FALSE(ConsultarOrdemEntregaDocumento(TOrigemEntrega::oeCondicional, 2, banco.Definicao())
                     .Existe())
        << "the consignment of the same number has none";
    banco.Exec("update TB_ORDEMENTREGA set ID_STATUS = 'F' where ID_TB_ORDEMENTREGA = 2");
    o = ConsultarOrdemEntregaDocumento(TOrigemEntrega::oePedido, 2, banco.Definicao());
    e = EstadoMenuOrdemEntrega(true, o);
    // A finished delivery order can only be printed, and it still blocks inserting a new one.
    EXPECT_FALSE(e.Inserir || e.Alterar || e.Confirmar || e.Cancelar);
    EXPECT_TRUE(e.Imprimir);
}

}  // namespace
}  // namespace sales
