// The consignment list's query and operations on a real database: the period to the end of its
// last day, the situations of each choice, closing all or nothing, cancelling only an open
// consignment, and the stock check of an export with and without selling without stock.
#include "sales/consignments/store/manutencao_condicional_firedac.h"

#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

namespace sales {
namespace {

// A money value with its four decimals.
QString Texto(const QVariant& v) {
    // The variant has to hold a Currency. Four decimals and an explicit '.' give every amount one
    // fixed text to compare, so 37.25 reads "37.2500".
    return v.value<platform::base::Currency>().ToString(4, QChar('.'));
}

namespace msg = mensagens_condicional;

// Gives each test its own database with the same eight consignments, two customers and two
// products. The situations in number order read "AAFNPVCA", and the tests follow the changes of an
// operation by comparing that string, so a row added or reordered in SetUp shifts their expected
// texts.
class ManutencaoCondicionalTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Cliente(5, "CLIENTE CINCO");
        banco.Cliente(6, "CLIENTE SEIS");
        // The last argument is the stock that the export tests meet: 5 shirts cover the 3 kept by
        // consignment 1, while 1 pair of trousers is short of the 2 kept by consignment 2.
        banco.Produto(10, "CAMISA", "10", "5");
        banco.Produto(11, "CALCA", "10", "1");
        // Number, customer, situation, entry.
        const struct {
            int codigo, cliente;
            const char* situacao;
            const char* cadastro;
        } linhas[] = {
            {1, 5, "A", "2026-03-01 00:00:00"}, {2, 5, "A", "2026-03-31 23:59:59"},
            {3, 6, "F", "2026-03-15 10:00:00"}, {4, 5, "N", "2026-03-15 10:00:00"},
            {5, 5, "P", "2026-03-15 10:00:00"}, {6, 5, "V", "2026-03-15 10:00:00"},
            {7, 5, "C", "2026-03-15 10:00:00"}, {8, 5, "A", "2026-04-01 00:00:00"},
        };
        // Consignments 1 and 2 lie on the first and the last second of March and 8 on the first
        // second of April, so a period bound that is off by one second changes the lists expected
        // below.
        for (const auto& l : linhas)
            banco.Exec(
                "insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_CLIENTE, SITUACAO, DT_CADASTRO) "
                "values (?, ?, ?, ?)",
                {l.codigo, l.cliente, l.situacao, l.cadastro});
        banco.Exec(
            "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
            "QUANTIDADE, DEVOLVIDO) values (1, 1, 10, 3, 'N')");
        // Returned ('S') on purpose: 9 trousers against a stock of 1 would fail the stock check of
        // consignment 1 if returned items were counted.
        banco.Exec(
            "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
            "QUANTIDADE, DEVOLVIDO) values (1, 2, 11, 9, 'S')");
        banco.Exec(
            "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
            "QUANTIDADE, DEVOLVIDO) values (2, 1, 11, 2, 'N')");
    }
    // Joins the numbers in the order the query returns them, so the comparisons check the sorting
    // as well as the choice of rows. An empty result gives an empty string.
    QString Lista(TSituacaoFiltroCondicional s, int cliente = 0, bool periodo = true) {
        TFiltrosManutencaoCondicional f;
        if (periodo) {
            // The times are chosen to be in the way: taken literally, 15:00 on the first day would
            // drop consignment 1 (00:00:00) and 08:00 on the last day would drop consignment 2
            // (23:59:59). Both appear only if the query widens the bounds to whole days.
            f.Inicio = QDateTime(QDate(2026, 3, 1), QTime(15, 0));
            f.Fim = QDateTime(QDate(2026, 3, 31), QTime(8, 0));
        }
        f.Cliente = cliente;
        f.Situacao = s;
        platform::db::MemoryTable t;
        ConsultarCondicionais(t, f, banco.Definicao());
        QStringList r;
        for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next())
            r << t.Value("ID_CONDICIONAL").toString();
        return r.join(',');
    }
    // One letter for each consignment, without separator. The inner select carries the order
    // because list() joins the rows as they reach it and has no ordering of its own.
    QString Situacoes() {
        return banco
            .Scalar(
                "select list(SITUACAO, '') from (select SITUACAO from TB_CONDICIONAL order "
                "by ID_CONDICIONAL)")
            .toString();
    }
    // Returns the text of what f throws, or an empty string when it throws nothing, so comparing
    // with QString() asserts success. Only std::exception is caught; another type would leave the
    // helper and fail the test.
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return platform::db::ErrorText(e);
        }
        return {};
    }
    // Exec and Scalar prepare and inspect the data directly, while Definicao() is handed to the
    // operations under test so that they work on this same database.
    teste::BancoPedidos banco{testsupport::BancoTeste::Modo::Embarcado, "ManutencaoCondicional"};
};

// Consignment 6 has situation 'V', which belongs to none of the three narrower choices, so it
// shows up only under sfcTodas. Consignment 3 is the only one of customer 6.
TEST_F(ManutencaoCondicionalTest, TheListByPeriodCustomerAndSituation) {
    EXPECT_EQ(Lista(TSituacaoFiltroCondicional::sfcAbertas), "1,2");
    EXPECT_EQ(Lista(TSituacaoFiltroCondicional::sfcFechadas), "3,4,5");
    EXPECT_EQ(Lista(TSituacaoFiltroCondicional::sfcCanceladas), "7");
    EXPECT_EQ(Lista(TSituacaoFiltroCondicional::sfcTodas), "1,2,3,4,5,6,7");
    EXPECT_EQ(Lista(TSituacaoFiltroCondicional::sfcTodas, 6), "3");
    // Without a period, consignment 8, entered at midnight on 1 April, joins the open ones.
    EXPECT_EQ(Lista(TSituacaoFiltroCondicional::sfcAbertas, 0, false), "1,2,8");
}

// The totals come from one grouped read of the items: each consignment's as the view sums it
// (the returned items left out), of the same type, in the complete list and batch by batch.
TEST_F(ManutencaoCondicionalTest, EachConsignmentsTotalIsTheViewsSumInTheListAndInEachBatch) {
    // Gives consignment 1 the total 3 x 12.50 - 0.25 = 37.25: the discount is taken once from the
    // line, not from each unit. Its second item gets the same values but is returned and adds
    // nothing.
    banco.Exec(
        "update TB_CONDICIONAL_ITEM set VALOR_UNITARIO = 12.5, VALOR_DESCONTO = 0.25 where "
        "ID_CONDICIONAL = 1");
    // 2 x 3.3333 = 6.6666 needs all four decimals, so a total rounded to cents on the way would be
    // noticed.
    banco.Exec("update TB_CONDICIONAL_ITEM set VALOR_UNITARIO = 3.3333 where ID_CONDICIONAL = 2");
    banco.Exec(
        "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
        "QUANTIDADE, VALOR_UNITARIO, DEVOLVIDO) values (8, 1, 10, 1, 5, 'N')");
    // A customer's consignments far apart: their totals come through the list's filters.
    banco.Exec(
        "insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_CLIENTE, SITUACAO, DT_CADASTRO) values "
        "(30, 6, 'F', '2026-03-20 10:00:00')");
    banco.Exec(
        "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
        "QUANTIDADE, VALOR_UNITARIO, DEVOLVIDO) values (30, 1, 10, 2, 1.5, 'N')");
    // Returned, so consignment 30 totals 2 x 1.50 = 3.00 and not 10.00.
    banco.Exec(
        "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
        "QUANTIDADE, VALOR_UNITARIO, DEVOLVIDO) values (30, 2, 10, 1, 7, 'S')");
    platform::db::MemoryTable vista;
    {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select ID_CONDICIONAL, VALOR_TOTAL from VW_CONDICIONAL order by ID_CONDICIONAL");
        // Copied into memory because the query and its connection end with this block, while vista
        // is read until the end of the test.
        vista.CopyFrom(q);
    }
    QStringList esperado;
    for (bool ok = vista.First(); ok && !vista.Eof(); ok = vista.Next())
        esperado << vista.Value("ID_CONDICIONAL").toString() + "=" +
                        Texto(vista.Value("VALOR_TOTAL"));
    // The reference itself is checked first, and a mismatch ends the test: agreeing with a view
    // that sums wrongly would prove nothing. Consignments 3 to 7 have no items and must give
    // 0.0000 rather than null.
    ASSERT_EQ(esperado.join(' '),
              "1=37.2500 2=6.6666 3=0.0000 4=0.0000 5=0.0000 6=0.0000 7=0.0000 8=5.0000 "
              "30=3.0000")
        << "the fixture's sums";
    // Answers "number=total" for each row, reading by row index. It also compares the column's
    // type and each value's variant type with those of the view, since a total of another type
    // could still print the same text.
    const auto totais = [&](const platform::db::MemoryTable& t) {
        const int campo = t.FieldIndex("VALOR_TOTAL");
        EXPECT_EQ(campo, 18) << "the view's column order";
        EXPECT_EQ(t.FieldDef(campo).type, vista.FieldDef(1).type);
        QStringList r;
        for (int i = 0; i < t.RecordCount(); ++i) {
            EXPECT_EQ(t.ValueAt(i, campo).userType(), vista.ValueAt(0, 1).userType());
            r << t.ValueAt(i, t.FieldIndex("ID_CONDICIONAL")).toString() + "=" +
                     Texto(t.ValueAt(i, campo));
        }
        return r.join(' ');
    };
    TFiltrosManutencaoCondicional todas;
    todas.Situacao = TSituacaoFiltroCondicional::sfcTodas;
    platform::db::MemoryTable t;
    ConsultarCondicionais(t, todas, banco.Definicao());
    EXPECT_EQ(totais(t), esperado.join(' '));
    TFiltrosManutencaoCondicional cliente = todas;
    cliente.Cliente = 6;
    // The table still holds the complete list from the previous call; the expected text has
    // customer 6's two rows alone, so a new read must replace the old contents.
    ConsultarCondicionais(t, cliente, banco.Definicao());
    EXPECT_EQ(totais(t), "3=0.0000 30=3.0000");
    QStringList lotes;
    // Starts below every number in use, and each call moves it to the last key read. With a limit
    // of 1 the batches are 1, 2 and 8, each full and therefore answered with true; the fourth call
    // finds no row, answers false and ends the loop. With a larger limit the last, partly filled
    // batch would also answer false, and its rows would have to be taken after the loop.
    int marco = 0;
    TFiltrosManutencaoCondicional abertas;
    while (CarregarLoteCondicionais(t, abertas, 1, marco, banco.Definicao()))
        lotes << totais(t);
    EXPECT_EQ(lotes.join(" | "), "1=37.2500 | 2=6.6666 | 8=5.0000");
}

TEST_F(ManutencaoCondicionalTest, ClosingIsAllOrNothingAndCancelNeedsAnOpenConsignment) {
    // An empty list is an error with its own message, not a silent success.
    EXPECT_EQ(Erro([&] { FecharCondicionais({}, banco.Definicao()); }), msg::kSelecioneCondicional);
    // The second was closed meanwhile: neither is closed.
    EXPECT_EQ(Erro([&] {
                  // Consignment 1 is open and stands first in the list, so a close that stopped at
                  // 3 without undoing its earlier work would leave an 'F' in the first place of
                  // the string.
                  FecharCondicionais({1, 3}, banco.Definicao());
              }),
              msg::kFecharAberta.arg(3));
    EXPECT_EQ(Situacoes(), "AAFNPVCA");
    FecharCondicionais({1, 2}, banco.Definicao());
    EXPECT_EQ(Situacoes(), "FFFNPVCA");
    // Counts 2 and not 3: consignment 3 was inserted as 'F' without a closing date, and the
    // refused attempt must not have given it one.
    EXPECT_EQ(
        banco.Scalar("select count(*) from TB_CONDICIONAL where DT_FECHAMENTO is not null").toInt(),
        2);

    // Number 4 exists but is 'N', number 99 does not exist; the two cases are told apart by their
    // messages, and neither changes a situation.
    EXPECT_EQ(Erro([&] { CancelarCondicional(4, banco.Definicao()); }), msg::kCancelarAberta);
    EXPECT_EQ(Erro([&] { CancelarCondicional(99, banco.Definicao()); }),
              msg::kCancelarNaoLocalizada);
    EXPECT_EQ(Situacoes(), "FFFNPVCA");
    // By now consignment 8 is the only one still open.
    CancelarCondicional(8, banco.Definicao());
    EXPECT_EQ(Situacoes(), "FFFNPVCC");
}

TEST_F(ManutencaoCondicionalTest, TheStockCheckOfAnExport) {
    // The check works inside a transaction of its caller, so the test opens one itself. The
    // rollback at the end also takes back the marking and the company setting written on the way.
    platform::db::Connection c(banco.Params());
    c.StartTransaction();
    // Consignment 1 keeps 3 of 5 shirts (the returned trousers do not count).
    EXPECT_EQ(Erro([&] { ValidarSaldoCondicional(c, 1, QVariant()); }), QString());
    // Consignment 2 keeps 2 trousers of 1 in stock.
    EXPECT_EQ(Erro([&] { ValidarSaldoCondicional(c, 2, QVariant()); }),
              msg::kSemSaldo.arg("11 - CALCA", "2,00", "1,00"));
    // From here the marking selects the consignments and the number is null. Both are marked, yet
    // the trousers still add up to 2: the 9 of consignment 1 are returned. The 3 shirts stay
    // within their stock of 5.
    c.ExecSQL("update TB_CONDICIONAL set UID_MARCACAO = '{M}' where ID_CONDICIONAL in (1, 2)");
    EXPECT_EQ(Erro([&] { ValidarSaldoCondicional(c, QVariant(), "{M}"); }),
              msg::kSemSaldo.arg("11 - CALCA", "2,00", "1,00"));
    // Not committed, but the check runs on this same connection and so already sees it. The
    // shortage that was refused just above now passes.
    c.ExecSQL("update TBEMPRESA set EMP_VENDESEMESTOQUE = 'S' where EMP_IDEMPRESA = 1");
    EXPECT_EQ(Erro([&] { ValidarSaldoCondicional(c, 2, QVariant()); }), QString());
    c.Rollback();
}

TEST_F(ManutencaoCondicionalTest, ExportToAnOrderOfTheKeptItemsOnlyWhileOpen) {
    // User 4 of the consignment differs from user 9 who exports it, so the order shows which of
    // the two it takes.
    banco.Exec(
        "update TB_CONDICIONAL set OBSERVACOES = 'PROVAR', ID_USUARIO = 4 where "
        "ID_CONDICIONAL = 1");
    banco.Exec(
        "update TB_CONDICIONAL_ITEM set VALOR_UNITARIO = 20, VALOR_DESCONTO = 1 where "
        "ID_CONDICIONAL = 1 and ID_CONDICIONAL_ITEM = 1");
    const int pedido = ExportarCondicionalParaPedido(1, 9, banco.Definicao());
    ASSERT_GT(pedido, 0);
    // Read as situation, customer, user and notes, then item-product-quantity-price-discount: item
    // 1, product 10, 3 pieces at 20 with 1 off. The order keeps the consignment's user 4. The
    // casts to integer only keep decimals out of the text.
    EXPECT_EQ(banco
                  .Scalar("select SITUACAO || ':' || ID_CLIENTE || ':' || ID_USUARIO || ':' || "
                          "OBSERVACAO || ':' || (select list(ID_PEDIDOITEM || '-' || ID_PRODUTO "
                          "|| '-' || cast(QT_PEDIDA as integer) || '-' || cast(VL_UNITARIO as "
                          "integer) || '-' || cast(VL_DESCONTO as integer)) from TB_PEDIDOITEM I "
                          "where I.ID_PEDIDO = P.ID_PEDIDO) from TB_PEDIDO P where ID_PEDIDO = ?",
                          {pedido})
                  .toString(),
              "A:5:4:PROVAR:1-10-3-20-1")
        << "only the kept shirt, not the returned trousers";
    // The exported consignment turns from 'A' to 'P'. A second export is then refused with the
    // text for a closed one, since only a cancelled consignment has a message of its own here.
    EXPECT_EQ(Situacoes(), "PAFNPVCA");
    // Exported, cancelled, closed meanwhile or short of stock: nothing is written.
    EXPECT_EQ(Erro([&] { ExportarCondicionalParaPedido(1, 9, banco.Definicao()); }),
              msg::kExportacaoFechada);
    EXPECT_EQ(Erro([&] { ExportarCondicionalParaPedido(7, 9, banco.Definicao()); }),
              msg::kExportacaoCancelada);
    EXPECT_EQ(Erro([&] { ExportarCondicionalParaPedido(99, 9, banco.Definicao()); }),
              msg::kExportacaoNaoLocalizada.arg(99));
    // Consignment 2 is open and passes the situation check, so this refusal comes from the stock
    // check: 2 trousers asked, 1 in stock.
    EXPECT_EQ(Erro([&] { ExportarCondicionalParaPedido(2, 9, banco.Definicao()); }),
              msg::kSemSaldo.arg("11 - CALCA", "2,00", "1,00"));
    // Still the one order of the first export; none of the four refusals added another.
    EXPECT_EQ(banco.Scalar("select count(*) from TB_PEDIDO").toInt(), 1);
    EXPECT_EQ(Situacoes(), "PAFNPVCA");
}

TEST_F(ManutencaoCondicionalTest, ExportToOneNoteOfTheKeptItemsOfOneCustomer) {
    banco.Exec("update TBEMPRESA set EMP_NFSERIE = '1'");
    banco.Exec(
        "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA) values "
        "('000001', 'REGRA', '2020-01-01')");
    // Consignments 12, 15 and 20 of customer 5; 21 of customer 6.
    for (int codigo : {12, 15, 20, 21})
        banco.Exec(
            "insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_CLIENTE, SITUACAO, DT_CADASTRO, "
            "ID_USUARIO) values (?, ?, 'A', '2026-03-10 10:00:00', 4)",
            {codigo, codigo == 21 ? 6 : 5});
    // The amounts are texts so that 12.345 is bound as written and not as a binary fraction.
    // Consignments 12, 15 and 20 keep 1 + 2 + 1 = 4 shirts together, within the stock of 5, so the
    // stock check does not stand in the way of their note.
    const struct {
        int condicional, item, produto;
        const char *quantidade, *unitario, *desconto, *devolvido;
    } itens[] = {
        {12, 1, 10, "1", "20.00", "0", "N"},    {12, 2, 11, "1", "30.00", "0", "S"},
        {15, 1, 10, "2", "12.345", "0.5", "N"}, {20, 1, 10, "1", "7.00", "0", "N"},
        {21, 1, 10, "1", "5.00", "0", "N"},
    };
    for (const auto& i : itens)
        banco.Exec(
            "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
            "QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, DEVOLVIDO) values (?, ?, ?, ?, ?, ?, ?)",
            {i.condicional, i.item, i.produto, i.quantidade, i.unitario, i.desconto, i.devolvido});
    // These two counts read the database again at each call. After the refusals both must be 0, as
    // a marking left behind would mean that part of the export had been committed.
    const auto notas = [&] { return banco.Scalar("select count(*) from TBNFSAIDA").toInt(); };
    const auto marcadas = [&] {
        return banco.Scalar("select count(*) from TB_CONDICIONAL where UID_MARCACAO is not null")
            .toInt();
    };

    // Another customer among the selected ones, one closed or cancelled meanwhile: nothing is
    // written, not even the marking.
    EXPECT_EQ(Erro([&] {
                  // The focused consignment 12 belongs to customer 5 and 21 to customer 6; one
                  // mismatch refuses the whole group.
                  ExportarCondicionaisParaNotaFiscal(12, 9, {12, 21}, banco.Definicao());
              }),
              msg::kExportacaoMesmoCliente);
    EXPECT_EQ(Erro([&] {
                  ExportarCondicionaisParaNotaFiscal(12, 9, {12, 3}, banco.Definicao());
              }),
              msg::kExportacaoFechada);
    EXPECT_EQ(Erro([&] {
                  ExportarCondicionaisParaNotaFiscal(12, 9, {12, 7}, banco.Definicao());
              }),
              msg::kExportacaoCancelada);
    // Simulates a change made after the user selected the rows. The export has to judge by the
    // customer it reads again under lock, not by what the list showed.
    banco.Exec("update TB_CONDICIONAL set ID_CLIENTE = 6 where ID_CONDICIONAL = 15");
    EXPECT_EQ(Erro([&] {
                  ExportarCondicionaisParaNotaFiscal(12, 9, {12, 15, 20}, banco.Definicao());
              }),
              msg::kExportacaoMesmoCliente)
        << "moved to another customer since the list showed it";
    banco.Exec("update TB_CONDICIONAL set ID_CLIENTE = 5 where ID_CONDICIONAL = 15");
    EXPECT_EQ(notas(), 0);
    EXPECT_EQ(marcadas(), 0);

    // Two users at once: the second meets the first's lock and writes nothing.
    QString segundo;
    DefinirAntesDeConfirmarManutencaoCondicional([&] {
        DefinirAntesDeConfirmarManutencaoCondicional({});
        // Asks for consignment 20, which the outer export holds locked and not yet committed at
        // this moment. Both run in one thread, so the inner one must fail at once: if it waited
        // for the lock, neither would ever finish.
        segundo = Erro([&] { ExportarCondicionaisParaNotaFiscal(20, 8, {20}, banco.Definicao()); });
    });
    const TNotaExportacaoCondicional nota =
        ExportarCondicionaisParaNotaFiscal(12, 9, {12, 15, 20}, banco.Definicao());
    DefinirAntesDeConfirmarManutencaoCondicional({});
    EXPECT_FALSE(segundo.isEmpty());
    ASSERT_GT(nota.Numero, 0);
    EXPECT_EQ(notas(), 1);
    // After the commit there is no lock any more, and the same request is refused by the situation
    // instead: consignment 20 is now 'N'.
    EXPECT_EQ(Erro([&] { ExportarCondicionaisParaNotaFiscal(20, 8, {20}, banco.Definicao()); }),
              msg::kExportacaoFechada);
    EXPECT_EQ(notas(), 1);

    // The product value is gross: 20.00 + 2 x 12.345 + 7.00 = 51.69. The discount of 0.50 stands
    // apart and gives 51.19 for the note. The seller is user 4 of the consignments, not user 9 who
    // exported.
    EXPECT_EQ(banco
                  .Scalar("select NFS_MODULO_ORIGEM || ':' || NFS_IDCLIENTE || ':' || "
                          "NFS_IDVENDEDOR || ':' || NFS_SITUACAO || ':' || NFS_COMPLEMENTO || ':' "
                          "|| NFS_VLRPRODUTO || ':' || NFS_VLRDESCONTO || ':' || "
                          "NFS_VLRNOTAFISCAL from TBNFSAIDA where NFS_SERIE = ? and "
                          "NFS_IDNFSAIDA = ?",
                          {nota.Serie, nota.Numero})
                  .toString(),
              "CONDICIONAL:5:4:A:REF. CONDICIONAL: 12, 15, 20.:51.6900:0.5000:51.1900")
        << "20.00 + 24.69 + 7.00 of the kept items, the returned trousers left out";
    // The note numbers its items straight through the consignments, 1 to 3, and the returned item
    // of consignment 12 leaves no gap. An item's total is before discount: 24.69, not 24.19.
    EXPECT_EQ(banco
                  .Scalar("select list(NFSI_IDNFSAIDAITEM || '-' || NFSI_IDPRODUTO || '-' || "
                          "NFSI_VLRTOTAL, ' ') from (select * from TBNFSAIDAITEM where "
                          "NFSI_SERIE = ? and NFSI_IDNFSAIDA = ? order by NFSI_IDNFSAIDAITEM)",
                          {nota.Serie, nota.Numero})
                  .toString(),
              "1-10-20.0000 2-10-24.6900 3-10-7.0000");
    // Each entry shows number, situation, note/series and '+' for a closing date. The coalesce is
    // needed for consignment 21: its null note would make the whole text null and drop it from the
    // list, and it must appear, still open and without note.
    EXPECT_EQ(
        banco
            .Scalar("select list(ID_CONDICIONAL || SITUACAO || coalesce(ID_NFSAIDA || '/' || "
                    "ID_NFSAIDASERIE, '') || iif(DT_FECHAMENTO is null, '-', '+'), ' ') from "
                    "(select * from TB_CONDICIONAL where ID_CONDICIONAL >= 12 order by "
                    "ID_CONDICIONAL)")
            .toString(),
        QStringLiteral("12N%1/%2+ 15N%1/%2+ 20N%1/%2+ 21A-").arg(nota.Numero).arg(nota.Serie));
}

}  // namespace
}  // namespace sales
