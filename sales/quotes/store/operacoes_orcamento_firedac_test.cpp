// The quote list and operations on a real database: the filters and the whole end day, cancel,
// the export to a note or an order with its stock rules, a quote exported a moment before, and
// the workshop order.
#include "sales/quotes/store/operacoes_orcamento_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

#include <vector>

namespace sales {
namespace {

using platform::db::DbError;
using teste::M;
namespace msg = mensagens_operacoes_orcamento;

// Each test gets its own fixture and so its own BancoPedidos. Quotes are inserted by SQL, which
// lets a test store states such as a missing customer, and results are read back by SQL rather
// than through the functions under test.
class OperacoesOrcamentoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Cliente(5, "CLIENTE CINCO");
        banco.Cliente(6, "CLIENTE SEIS");
        banco.Usuario(2, "VENDEDOR");
        // Both products start with a balance of 10, the figure the stock tests count on.
        banco.Produto(10, "CAMISA", "30", "10");
        banco.Produto(11, "CALCA", "80", "10");
        banco.Grade(101, 10, "AZUL", "P");
        // Selling without stock is off at the start, so the balance check is active until a test
        // turns it on.
        banco.Exec("update TBEMPRESA set EMP_NFSERIE = '1', EMP_VENDESEMESTOQUE = 'N'");
        banco.Exec("insert into TB_MECANICO (ID_MECANICO, DESCRICAO) values (3, 'JOSE')");
        banco.Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA) values "
            "('000001', 'REGRA', '2020-01-01')");
    }
    // An open quote stored directly with (product, quantity, price, discount) items; an item of
    // product 10 carries a grade line of its whole quantity.
    int Orcamento(
        int cliente, const QString& cadastro,
        std::initializer_list<std::tuple<int, const char*, const char*, const char*>> itens,
        const QString& placa = QString()) {
        // A customer below 1 and an empty plate are stored as null, which gives the tests their
        // incomplete quotes. Validity is set to the registration date. The situation is not named
        // here; the tests rely on the quote coming out as "A".
        banco.Exec(
            "insert into TBORCAMENTO (ORC_IDCLIENTE, ORC_IDUSUARIO, ORC_DTCADASTRO, "
            "ORC_DTVALIDADE, ORC_PLACA, ORC_OBSERVACAO, ORC_TPDESCONTO, ORC_VLRDESCONTO) "
            "values (?, 2, ?, ?, ?, 'NOTA', 'P', 0)",
            {cliente < 1 ? QVariant() : QVariant(cliente), cadastro, cadastro,
             placa.isEmpty() ? QVariant() : QVariant(placa)});
        // The database assigns the key, and the highest one belongs to the quote just inserted
        // because nothing else writes in between.
        const int codigo = banco.Scalar("select max(ORC_IDORCAMENTO) from TBORCAMENTO").toInt();
        int n = 0;
        for (const auto& [produto, qt, preco, desc] : itens) {
            // Items are numbered from 1 in the order given, so the updates on ORCI_IDITEM = 2
            // reach the second tuple.
            ++n;
            banco.Exec(
                "insert into TBORCAMENTOITEM (ORCI_IDORCAMENTO, ORCI_IDITEM, ORCI_IDPRODUTO, "
                "ORCI_QUANTIDADE, ORCI_VLRUNITARIO, ORCI_TPDESCONTO, ORCI_VLRDESCONTO) "
                "values (?, ?, ?, ?, ?, 'V', ?)",
                {codigo, n, produto, QVariant::fromValue(M(qt)), QVariant::fromValue(M(preco)),
                 QVariant::fromValue(M(desc))});
            if (produto == 10)
                banco.Exec(
                    "insert into TBORCAMENTOITEM_GRADE (ID_ORCAMENTO, ID_ORCAMENTO_ITEM, "
                    "ID_PRODUTO, ID_GRADE, QUANTIDADE) values (?, ?, 10, 101, ?)",
                    {codigo, n, QVariant::fromValue(M(qt))});
        }
        return codigo;
    }
    QString Situacao(int codigo) {
        return banco
            .Scalar("select ORC_SITUACAO from TBORCAMENTO where ORC_IDORCAMENTO = ?", {codigo})
            .toString();
    }
    // The numbers of the listed quotes joined by spaces in list order, so a comparison checks both
    // the selection and the sorting.
    QString Listados(const TFiltrosManutencaoOrcamento& f) {
        platform::db::MemoryTable t;
        ListarOrcamentos(t, f, banco.Definicao());
        QStringList r;
        for (int n = 0; n < t.RecordCount(); ++n)
            r << t.ValueAt(n, t.FieldIndex("ORC_IDORCAMENTO")).toString();
        return r.join(' ');
    }
    // Answers the message of the expected exception type. Another type escapes and fails the test,
    // and a call that does not throw yields a text that matches no expected message.
    template <class E = DbError>
    QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const E& e) {
            return e.Mensagem();
        }
        return QStringLiteral("(nenhum erro)");
    }
    teste::BancoPedidos banco;
};

TEST_F(OperacoesOrcamentoTest, FiltersAndTheWholeEndDay) {
    // The three dates surround the end of March: b falls on the last day of the period and c on
    // the day after it.
    const int a = Orcamento(5, "2026-03-01", {{10, "1", "30", "0"}}, "ABC1234");
    const int b = Orcamento(5, "2026-03-31", {{11, "1", "80", "5"}, {10, "1", "30", "0"}});
    const int c = Orcamento(6, "2026-04-01", {{11, "1", "80", "0"}});
    // Cancels the 30 item of b, leaving the 80 item with its discount of 5 for the totals below.
    banco.Exec(
        "update TBORCAMENTOITEM set CANCELADO = 'S' where ORCI_IDORCAMENTO = ? and "
        "ORCI_IDITEM = 2",
        {b});
    // Moves c's validity away from its registration date, so filtering by one or the other date
    // gives different results.
    banco.Exec("update TBORCAMENTO set ORC_DTVALIDADE = '2026-05-10' where ORC_IDORCAMENTO = ?",
               {c});

    struct Caso {
        const char* nome;
        TFiltrosManutencaoOrcamento filtros;
        QString esperado;
    };
    const auto f = [](int cliente, const char* placa, QDate inicio, QDate fim, bool validade) {
        TFiltrosManutencaoOrcamento x;
        x.Cliente = cliente;
        x.Placa = QString::fromLatin1(placa);
        x.Inicio = inicio;
        x.Fim = fim;
        x.PelaValidade = validade;
        return x;
    };
    // The blanks around the plate show that it is trimmed before comparing. The last case uses one
    // day as both start and end, and still finds the quote of that day.
    const std::vector<Caso> casos = {
        {"the end day whole", f(0, "", QDate(2026, 3, 1), QDate(2026, 3, 31), false),
         QStringLiteral("%1 %2").arg(a).arg(b)},
        {"the customer", f(6, "", {}, {}, false), QString::number(c)},
        {"the plate", f(0, " ABC1234 ", {}, {}, false), QString::number(a)},
        {"by validity", f(0, "", QDate(2026, 5, 10), QDate(2026, 5, 10), true), QString::number(c)},
    };
    for (const Caso& k : casos) {
        // Each set of filters must also pass the validation, which throws when it refuses.
        ValidarFiltrosOrcamento(k.filtros);
        EXPECT_EQ(Listados(k.filtros), k.esperado) << k.nome;
    }
    // The list's values are the active items'.
    platform::db::MemoryTable t;
    ListarOrcamentos(t, f(5, "", {}, {}, false), banco.Definicao());
    ASSERT_EQ(t.RecordCount(), 2);
    // Customer 5 has quotes a and b; in key order the second row is b. Its total is 80 - 5 = 75,
    // without the cancelled item.
    t.MoveTo(1);
    EXPECT_EQ(t.Value("ORC_VLRPRODUTO").value<platform::base::Currency>(), M("80"));
    EXPECT_EQ(t.Value("ORC_VLRDESCONTO").value<platform::base::Currency>(), M("5"));
    EXPECT_EQ(t.Value("ORC_VLRTOTAL").value<platform::base::Currency>(), M("75"));
    EXPECT_EQ(t.Value("SITUACAO").toString().trimmed(), "Aberto");

    // An end one day before the start is refused with the message about the dates.
    EXPECT_EQ(Erro<framework::EArgumentException>([&] {
                  ValidarFiltrosOrcamento(f(0, "", QDate(2026, 4, 2), QDate(2026, 4, 1), false));
              }),
              QString::fromUtf8("Data final deve ser maior ou igual à data inicial."));
    // A start without an end does not count as a condition, which agrees with the list ignoring
    // half a period.
    EXPECT_EQ(Erro<framework::EArgumentException>(
                  [&] { ValidarFiltrosOrcamento(f(0, "", QDate(2026, 4, 2), {}, false)); }),
              QString::fromUtf8("Informe ao menos uma condição de busca."));
}

TEST_F(OperacoesOrcamentoTest, CancelOnlyAnOpenQuote) {
    const int a = Orcamento(5, "2026-03-01", {{10, "1", "30", "0"}});
    CancelarOrcamento(a, banco.Definicao());
    EXPECT_EQ(Situacao(a), "C");
    // The second cancel changes no row but finds the quote, so the message speaks of the
    // situation; number 999 finds nothing and gets the other one.
    EXPECT_EQ(Erro([&] { CancelarOrcamento(a, banco.Definicao()); }), msg::kCancelarAberto);
    EXPECT_EQ(Situacao(a), "C");
    EXPECT_EQ(Erro([&] { CancelarOrcamento(999, banco.Definicao()); }), msg::kNaoLocalizado);
}

TEST_F(OperacoesOrcamentoTest, ExportToANoteOrAnOrderWithTheStockRules) {
    // Two items of one product are summed: 6 + 5 exceed the balance of 10.
    const int a = Orcamento(5, "2026-03-01", {{11, "6", "80", "0"}, {11, "5", "80", "0"}});
    EXPECT_EQ(Erro([&] { ExportarOrcamentoNotaFiscal(a, banco.Definicao()); }),
              msg::kSemSaldo.arg(11).arg("CALCA", "10,00"));
    // The refusal leaves no trace: the quote is still open and no note exists.
    EXPECT_EQ(Situacao(a), "A");
    EXPECT_EQ(banco.Scalar("select count(*) from TBNFSAIDA").toInt(), 0);
    // Exits above the entries: a negative balance is shown as it is.
    banco.Exec("update TBPRODUTO set PROD_QTSAIDAS = 12 where PROD_IDPRODUTO = 10");
    // With 10 units in and 12 out the balance is -2, so even one unit is refused.
    const int b = Orcamento(5, "2026-03-01", {{10, "1", "30", "0"}});
    EXPECT_EQ(Erro([&] { ExportarOrcamentoPedido(b, banco.Definicao()); }),
              msg::kSemSaldo.arg(10).arg("CAMISA", "-2,00"));
    // Selling without stock checks nothing.
    banco.Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE = 'S'");
    // Cancels the item of 5 units, so the note should carry the 6 units of the first item alone.
    banco.Exec(
        "update TBORCAMENTOITEM set CANCELADO = 'S' where ORCI_IDORCAMENTO = ? and "
        "ORCI_IDITEM = 2",
        {a});
    // This quote was refused above and is exported now, which shows that the refusal did not block
    // it.
    ExportarOrcamentoNotaFiscal(a, banco.Definicao());
    EXPECT_EQ(Situacao(a), "N");
    // The aggregate joins all note lines into one text, so an extra line for the cancelled item
    // would show. The expected text reads as origin and quote number, then product 11 with 6
    // units.
    EXPECT_EQ(
        banco
            .Scalar("select list(N.NFS_MODULO_ORIGEM || N.NFS_IDORIGEM || ':' || "
                    "I.NFSI_IDPRODUTO || 'x' || I.NFSI_QUANTIDADE) from TBNFSAIDA N join "
                    "TBNFSAIDAITEM I on I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA and I.NFSI_SERIE = "
                    "N.NFS_SERIE")
            .toString(),
        QStringLiteral("ORCAMENTO%1:11x6.0000").arg(a));

    // The balance of product 10 is still -2; the export passes because the company now sells
    // without stock.
    ExportarOrcamentoPedido(b, banco.Definicao());
    EXPECT_EQ(Situacao(b), "P");
    // Expected, in order: customer 5 with situation A, item 1, product 10, then grade 101 with 1
    // unit. The grade line must therefore follow the item into the order.
    EXPECT_EQ(banco
                  .Scalar("select P.ID_CLIENTE || P.SITUACAO || ':' || I.ID_PEDIDOITEM || ':' || "
                          "I.ID_PRODUTO || ':' || G.ID_GRADE || '=' || G.QUANTIDADE from TB_PEDIDO "
                          "P join TB_PEDIDOITEM I on I.ID_PEDIDO = P.ID_PEDIDO join "
                          "TB_PEDIDOITEM_GRADE G on G.ID_PEDIDO = I.ID_PEDIDO and G.ID_PEDIDO_ITEM "
                          "= I.ID_PEDIDOITEM")
                  .toString(),
              "5A:1:10:101=1.0000");

    // Exported a moment before: refused, nothing changes.
    EXPECT_EQ(Erro([&] { ExportarOrcamentoPedido(b, banco.Definicao()); }), msg::kExportarAberto);
    // Still the one order from the first export, so the refused call did not leave a second.
    EXPECT_EQ(banco.Scalar("select count(*) from TB_PEDIDO").toInt(), 1);
}

TEST_F(OperacoesOrcamentoTest, WorkshopOrderFromAnOpenQuoteWithPlateAndCustomer) {
    // Product 10 comes twice, with a discount on the second item: 30 + 2 x 30 - 3 = 87 for 3
    // units, the figure behind the unit price of 29 checked further down.
    const int a =
        Orcamento(5, "2026-03-01",
                  {{10, "1", "30", "0"}, {10, "2", "30", "3"}, {11, "1", "80", "0"}}, "ABC1234");
    // This quote and the next lack one requirement each, so each refusal has a single cause.
    const int semPlaca = Orcamento(5, "2026-03-01", {{10, "1", "30", "0"}});
    const int semCliente = Orcamento(0, "2026-03-01", {{10, "1", "30", "0"}}, "XYZ9876");
    // The quote itself is complete here, so the refusal comes from mechanic 0.
    EXPECT_EQ(Erro([&] { GerarOSOrcamento(a, 0, banco.Definicao()); }), msg::kMecanico);
    EXPECT_EQ(Erro([&] { GerarOSOrcamento(semPlaca, 3, banco.Definicao()); }), msg::kCarro);
    EXPECT_EQ(Erro([&] { GerarOSOrcamento(semCliente, 3, banco.Definicao()); }), msg::kCliente);
    // None of the three refusals left an order behind, which is also why the first real one can be
    // number 1.
    EXPECT_EQ(banco.Scalar("select count(*) from TB_ORDEMSERVICO").toInt(), 0);

    EXPECT_EQ(GerarOSOrcamento(a, 3, banco.Definicao()), 1);
    // A second order from the same quote is accepted, because creating one leaves the quote open.
    EXPECT_EQ(GerarOSOrcamento(a, 3, banco.Definicao()), 2);
    EXPECT_EQ(Situacao(a), "A");
    // Customer 5, mechanic 3, situation A and the plate, the last read from the order's vehicle
    // row.
    EXPECT_EQ(banco
                  .Scalar("select O.ID_CLIENTE || ':' || O.ID_MECANICO || ':' || O.FL_SITUACAO || "
                          "':' || C.PLACA from TB_ORDEMSERVICO O join TB_OS_CARRO C on "
                          "C.ID_ORDEMSERVICO = O.ID_ORDEMSERVICO where O.ID_ORDEMSERVICO = 1")
                  .toString(),
              "5:3:A:ABC1234");
    // One line per product: 10 summed (3 units, net 87 -> 29 each), 11 as it is.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_PRODUTO || 'x' || QUANTIDADE || '@' || VL_UNITARIO, ' ') "
                          "from (select * from TB_OSITEM where ID_ORDEMSERVICO = 1 order by "
                          "ID_PRODUTO)")
                  .toString(),
              "10x3.0000@29.0000 11x1.0000@80.0000");
    // The situation is set directly in the table, which keeps this check independent of the cancel
    // function.
    banco.Exec("update TBORCAMENTO set ORC_SITUACAO = 'C' where ORC_IDORCAMENTO = ?", {a});
    EXPECT_EQ(Erro([&] { GerarOSOrcamento(a, 3, banco.Definicao()); }), msg::kOSAberto);

    platform::db::MemoryTable mecanicos;
    CarregarListaMecanicos(mecanicos, banco.Definicao());
    // The mechanic inserted in SetUp is the sole one.
    EXPECT_EQ(mecanicos.RecordCount(), 1);
}

}  // namespace
}  // namespace sales
