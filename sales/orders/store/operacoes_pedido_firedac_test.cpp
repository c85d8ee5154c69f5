// The order operations on a real database: cancel, close with the stock check, the export of
// several orders into one outgoing note (numbering, merge, totals, the IBS/CBS checks, two
// exports at once), the export to a sale and the order made from workshop orders.
#include "sales/orders/store/operacoes_pedido_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "sales/orders/store/gravacao_pedido_firedac.h"
#include "sales/orders/testing/banco_pedidos_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace sales {
namespace {

using platform::base::Currency;
using platform::db::DbError;
using teste::M;
namespace msg = mensagens_operacoes_pedido;

// Fixture for the tests that need no server link. It gives each test customers 5 and 6, user 2,
// products 10 to 12 and grade 101, which belongs to product 10. Tests add orders through Pedido,
// run an operation on banco.Definicao(), then read the tables back as one joined string. Erro
// catches refusals, and Situacoes and Notas show whether a refusal left anything behind.
class OperacoesPedidoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Cliente(5, "CLIENTE CINCO");
        banco.Cliente(6, "CLIENTE SEIS");
        banco.Usuario(2, "VENDEDOR");
        banco.Produto(10, "CAMISA", "30", "100");
        banco.Produto(11, "CALCA", "80", "100");
        banco.Produto(12, "MEIA", "3.33", "100");
        banco.Grade(101, 10, "AZUL", "P");
        // Notes are numbered in series 1, and 'N' turns the stock check on. A test that wants to
        // sell without stock has to set EMP_VENDESEMESTOQUE to 'S' itself.
        banco.Exec("update TBEMPRESA set EMP_NFSERIE = '1', EMP_VENDESEMESTOQUE = 'N'");
        // The rule has a start date and no end date, so a product classified '000001' has a rule
        // in force on the day the test runs.
        banco.Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA) values "
            "('000001', 'REGRA', '2020-01-01')");
        ConfiguracoesPadrao();
    }
    // The products' default IPI, PIS and COFINS configurations.
    void ConfiguracoesPadrao() {
        // The statement updates row 1 if it exists and inserts it otherwise. This lets the method
        // run again in the middle of a test, after a case has deleted the rows.
        banco.Exec(
            "update or insert into TB_CONFIG_IPI (ID, DESCRICAO, CST) values (1, 'IPI', '99') "
            "matching (ID)");
        banco.Exec(
            "update or insert into TB_CONFIG_PIS (ID, DESCRICAO, CST, PC_ALIQUOTA) values (1, "
            "'PIS', '49', 0) matching (ID)");
        banco.Exec(
            "update or insert into TB_CONFIG_COFINS (ID, DESCRICAO, CST, PC_ALIQUOTA) values (1, "
            "'COFINS', '49', 0) matching (ID)");
    }
    // An open order of the customer stored directly, with (product, quantity, unit, discount)
    // items; item 1 of product 10 carries a grade line of its whole quantity.
    int Pedido(int cliente,
               std::initializer_list<std::tuple<int, const char*, const char*, const char*>> itens,
               int codigo = 0) {
        // Without a number the order takes the next value of the sequence. A number passed in does
        // not advance the sequence, so mixing both ways in one test could produce the same number
        // twice.
        if (codigo == 0)
            codigo = banco.Scalar("select gen_id(SEQ_PEDIDO_ID, 1) from RDB$DATABASE").toInt();
        // A customer below 1 is stored as null, which is how the tests make an order without a
        // customer. The order starts as 'A' (open), the status that cancelling, closing and
        // exporting require.
        banco.Exec(
            "insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO, "
            "DT_CADASTRO) values (?, 'A', ?, 2, current_timestamp)",
            {codigo, cliente < 1 ? QVariant() : QVariant(cliente)});
        // Items are numbered from 1 in the order given, so a test can address "item 2" by its
        // place in the list. An empty list leaves an order with no items at all.
        int n = 0;
        for (const auto& [produto, qt, unit, desc] : itens) {
            ++n;
            banco.Exec(
                "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, "
                "ID_UNIDADE, IMPOSTO_TIPO, IMPOSTO_ALIQUOTA, QT_PEDIDA, VL_UNITARIO, "
                "VL_DESCONTO) values (?, ?, ?, 'UN', 'T', 10, ?, ?, ?)",
                {codigo, n, produto, QVariant::fromValue(M(qt)), QVariant::fromValue(M(unit)),
                 QVariant::fromValue(M(desc))});
            if (produto == 10)
                banco.Exec(
                    "insert into TB_PEDIDOITEM_GRADE (ID_PEDIDO, ID_PEDIDO_ITEM, "
                    "ID_PRODUTO, ID_GRADE, QUANTIDADE) values (?, ?, 10, 101, ?)",
                    {codigo, n, QVariant::fromValue(M(qt))});
        }
        return codigo;
    }
    // Answers each order as number, status and note number, sorted by order: "10N1 12A" means
    // order 10 went to note 1 and order 12 is open. The coalesce matters because a null note
    // number would make the whole entry null, and the order would drop out of the list. Comparing
    // the text before and after a call shows that a refusal changed no status.
    QString Situacoes() {
        return banco
            .Scalar(
                "select list(ID_PEDIDO || SITUACAO || coalesce(ID_NFSAIDA, ''), ' ') from "
                "(select * from TB_PEDIDO order by ID_PEDIDO)")
            .toString();
    }
    int Notas() { return banco.Scalar("select count(*) from TBNFSAIDA").toInt(); }
    // Runs the step and answers the text of the exception of type E. With no exception it answers
    // "(nenhum erro)", which matches no expected refusal, so a missing refusal fails the
    // comparison. An exception that is not an E passes through and fails the test.
    template <class E = DbError>
    QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const E& e) {
            return e.Mensagem();
        }
        return QStringLiteral("(nenhum erro)");
    }
    // Built anew with the fixture for each test. Expected values such as note number 1 or an empty
    // note table rely on a database that starts without notes.
    teste::BancoPedidos banco;
};

TEST_F(OperacoesPedidoTest, CancelAndCloseOnlyOpenOrders) {
    const int a = Pedido(5, {{10, "1", "30", "0"}});
    const int b = Pedido(5, {{11, "1", "80", "0"}});
    const int c = Pedido(5, {{11, "2", "80", "0"}});
    CancelarPedido(a, 2, banco.Definicao());
    // Status, cancelling user and a mark for the time stamp in one value: "C2+" is cancelled, by
    // user 2, with CANC_DATA filled. If the user were null the whole text would be null and the
    // comparison would fail.
    EXPECT_EQ(banco
                  .Scalar("select SITUACAO || CANC_USUARIO_ID || iif(CANC_DATA is null, '-', "
                          "'+') from TB_PEDIDO where ID_PEDIDO = ?",
                          {a})
                  .toString(),
              "C2+");
    // The order is now "C" and no longer open, so a second cancellation is refused.
    EXPECT_EQ(Erro([&] { CancelarPedido(a, 2, banco.Definicao()); }), msg::kCancelarAberto);

    // Closing a, b, c: a is not open, nothing changes; b and c alone close.
    const QString antes = Situacoes();
    // b stands before a in the list, so closing order by order with separate commits would leave b
    // as "F". The unchanged statuses show that the refusal of a undoes the whole list.
    EXPECT_EQ(Erro([&] {
                  FecharPedidos({b, a, c}, banco.Definicao());
              }),
              msg::kFecharAberto.arg(a));
    EXPECT_EQ(Situacoes(), antes);
    // An empty selection is reported as an argument error, not as a DbError, hence the explicit
    // exception type.
    EXPECT_EQ(Erro<framework::EArgumentException>([&] { FecharPedidos({}, banco.Definicao()); }),
              msg::kSelecionePedido);
    FecharPedidos({b, c}, banco.Definicao());
    // Both orders read "F" with SINCRONIZADO 'N'. The two entries are equal, so the order in which
    // list() joins them does not matter.
    EXPECT_EQ(banco
                  .Scalar("select list(SITUACAO || SINCRONIZADO) from TB_PEDIDO where "
                          "ID_PEDIDO in (?, ?)",
                          {b, c})
                  .toString(),
              "FN,FN");
    // Closing moves no stock.
    EXPECT_EQ(banco.Scalar("select count(*) from TBESTOQUE").toInt(), 0);
}

TEST_F(OperacoesPedidoTest, StockCheckOfClosingAndItsMessage) {
    // Gives CALCA a balance of 1234.5: enough for 1000 or 300 alone, too little for the 1300 that
    // orders a and c ask together.
    banco.Exec("update TBPRODUTO set PROD_QTENTRADAS = 1234.5 where PROD_IDPRODUTO = 11");
    const int a = Pedido(5, {{11, "1000", "80", "0"}, {10, "1", "30", "0"}});
    const int b = Pedido(5, {{11, "300", "80", "0"}});
    // Product 99 is not among those SetUp creates. The item can still be stored, and the check
    // then reports it with an empty description and a balance of 0,00.
    const int semProduto = Pedido(5, {{99, "1", "1", "0"}});
    // The only item of b is cancelled, so b asks for nothing, and the close below still accepts
    // it.
    banco.Exec("update TB_PEDIDOITEM set CANCELADO = 'S' where ID_PEDIDO = ? and ID_PRODUTO = 11",
               {b});
    const int c = Pedido(5, {{11, "300", "80", "0"}});

    // Each order is checked alone when closing: a passes (1000 of 1234.5) and so does c.
    FecharPedidos({a, b, c}, banco.Definicao());
    // Together a and c ask 1300: refused, the balance in the message.
    banco.Exec("update TB_PEDIDO set SITUACAO = 'A'");
    // The first arg fills %1 with the product code; the second fills %2 and %3 together. The
    // balance 1234.5 is expected with a dot for thousands, a decimal comma and two places.
    const QString sem = msg::kSemSaldo.arg(11).arg("CALCA", "1.234,50");
    std::unique_ptr<platform::db::Connection> conexao =
        std::make_unique<platform::db::Connection>(banco.Params());
    // ValidarEstoquePedidos works inside the caller's transaction, so the test opens one itself.
    // All the direct calls below share it: {a, b} passing right after {a, c} was refused also
    // shows that the order numbers of one call do not count in the next.
    conexao->StartTransaction();
    EXPECT_EQ(Erro([&] { ValidarEstoquePedidos(*conexao, {a, c}); }), sem);
    // The cancelled item of b does not count; a product without a row has no balance (0).
    ValidarEstoquePedidos(*conexao, {a, b});
    // The sum for product 11 is 1000 here and would pass, so the refusal comes from product 99
    // alone.
    EXPECT_EQ(Erro([&] {
                  ValidarEstoquePedidos(*conexao, {semProduto, a});
              }),
              msg::kSemSaldo.arg(99).arg("", "0,00"));
    // Any number of orders is bound, not pasted.
    QList<int> muitos;
    // These 3000 numbers only fill the list. Orders a and c come last, so the refusal for 1300
    // shows that the check reaches the end of a long list.
    for (int n = 0; n < 3000; ++n)
        muitos << 100000 + n;
    muitos << a << c;
    EXPECT_EQ(Erro([&] { ValidarEstoquePedidos(*conexao, muitos); }), sem);
    conexao->Commit();

    // Closing runs the same check and gives the same text. The order stays open after the refusal,
    // so it can be closed below once the company sells without stock.
    EXPECT_EQ(Erro([&] { FecharPedidos({semProduto}, banco.Definicao()); }),
              msg::kSemSaldo.arg(99).arg("", "0,00"));
    banco.Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE = 'S'");
    FecharPedidos({semProduto}, banco.Definicao());
}

TEST_F(OperacoesPedidoTest, ExportIntoOneNoteMergesAndTotals) {
    banco.Exec("update TBPRODUTO set CCLASSTRIB = '000001'");
    Pedido(5, {{10, "2", "30", "0"}}, 10);
    Pedido(5, {{11, "1", "80", "5"}, {12, "3", "3.33", "0"}}, 11);
    // 1.005 x 1.0001 = 1.0051005: one rounding to 1.01 (not 1.0051 then 1.01 or 1.00).
    Pedido(5, {{12, "1.005", "1.0001", "0.005"}, {11, "1", "0.125", "0"}}, 12);
    // Cancels the CALCA item of order 12, which must reach neither the note's lines nor its
    // totals.
    banco.Exec(
        "update TB_PEDIDOITEM set CANCELADO = 'S' where ID_PEDIDO = 12 and ID_PEDIDOITEM "
        "= 2");
    const int nota = ExportarPedidosNotaFiscal({12, 10, 11}, banco.Definicao());
    EXPECT_EQ(nota, 1);
    EXPECT_EQ(Notas(), 1);
    EXPECT_EQ(banco
                  .Scalar("select list(NFSI_IDNFSAIDAITEM || ':' || NFSI_IDPRODUTO, ' ') from "
                          "(select * from TBNFSAIDAITEM order by NFSI_IDNFSAIDAITEM)")
                  .toString(),
              "1:12 2:10 3:11 4:12");
    EXPECT_EQ(banco
                  .Scalar("select ID_NF || '/' || ID_ITEM || '/' || ID_GRADE from "
                          "TBNFSAIDA_GRADE")
                  .toString(),
              "1/2/101");
    // Products 1.01 + 60 + 80 + 9.99; discounts 0.00 (0.005 by ABNT keeps the even digit) + 5;
    // the cancelled item is not in the note.
    EXPECT_EQ(banco
                  .Scalar("select NFS_VLRPRODUTO || '/' || NFS_VLRDESCONTO || '/' || "
                          "NFS_VLRNOTAFISCAL || '/' || NFS_MODULO_ORIGEM || '/' || NFS_SITUACAO "
                          "|| '/' || NFS_IDCLIENTE from TBNFSAIDA")
                  .toString(),
              "151.0000/5.0000/146.0000/PEDIDO/A/5");
    // All three orders point to the same note, including the two whose items were appended to it.
    EXPECT_EQ(Situacoes(), "10N1 11N1 12N1");
    EXPECT_EQ(banco.Scalar("select count(*) from TB_PEDIDO where ID_NFSAIDASERIE = 1").toInt(), 3);
}

// The note's lines take the product's fiscal rules for the customer's state and the company's
// regime; the header its nature of operation and the final consumer of a CPF.
TEST_F(OperacoesPedidoTest, ExportFillsTheNotesFiscalDataFromTheProductsRules) {
    banco.Exec("update TBPRODUTO set CCLASSTRIB = '000001', PROD_ICMS = 18, PROD_CSOSN = '102'");
    banco.Exec("update TBEMPRESA set EMP_UF = 'SP'");
    // Names 6102 as the counterpart of 5102 for sales to another state. The company is in SP, so
    // customer 5 (SP) keeps 5102 and customer 6 (RJ) gets 6102.
    banco.Exec("update TBCFOP set CFOP_SAI_FE = 6102 where CFOP_IDCFOP = 5102");
    banco.Exec(
        "update TBCFOP set CFOP_DESCRESUMIDA = 'Venda de mercadoria' where CFOP_IDCFOP = 6102");
    banco.Exec(
        "update TBCLIENTE set CLI_ENDUF = 'SP', CLI_CNPJCPF = '123.456.789-09' "
        "where CLI_IDCLIENTE = 5");
    banco.Exec(
        "update TBCLIENTE set CLI_ENDUF = 'RJ', CLI_CNPJCPF = '11.222.333/0001-81' "
        "where CLI_IDCLIENTE = 6");
    // A fiscal class of product 11's NCM for sales to RJ.
    banco.Exec("update TBPRODUTO set PROD_CODNCM = '73.23.93.0.0' where PROD_IDPRODUTO = 11");
    // The class applies to RJ only. Customer 5 in SP buys the same product 11 and must get the
    // product's own settings.
    banco.Exec(
        "insert into TB_CLASSE_FISCAL (ID_CLASSE_FISCAL, NCM, CFOP, UF, ICMS_CST, ICMS_CSOSN, "
        "IPI_CST, PIS_CST, COFINS_CST, ICMS_ALIQUOTA, ICMS_BASE_CALCULO) values (1, "
        "'73.23.93.0.0', 6102, 'RJ', '20', '500', '53', '07', '07', 7, 50)");
    const struct {
        const char* regime;
        int cliente;
        // Per line: CFOP/origin/CST/CSOSN/ICMS base %/rate/ICMS base/ICMS/PIS/COFINS/IPI.
        const char* linhas;
        const char* cabecalho;  // nature/final consumer/destination/ICMS base/ICMS
    } casos[] = {
        // Simples Nacional inside the state to a CPF: CSOSN 102, no ICMS at all; the nature is
        // the shipped short description of 5102.
        {"S", 5,
         "5102/0/00/102/0.0000/0.0000/0.0000/0.0000/49/49/99 "
         "5102/0/00/102/0.0000/0.0000/0.0000/0.0000/49/49/99",
         "VENDA DE MERCADORIA ADQUIRIDA/1/0/0.0000/0.0000"},
        // Normal regime to a company in another state: the CFOP for another state, the rate
        // on the net value, and product 11's fiscal class over its own settings.
        {"N", 6,
         "6102/0/00//100.0000/18.0000/60.0000/10.8000/49/49/99 "
         "6102/0/20//50.0000/7.0000/40.0000/2.8000/07/07/53",
         "VENDA DE MERCADORIA/0/1/100.0000/13.6000"},
    };
    int pedido = 20;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.regime);
        banco.Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = ?",
                   {QString::fromLatin1(c.regime)});
        Pedido(c.cliente, {{10, "2", "30", "0"}, {11, "1", "80", "0"}}, ++pedido);
        // Each case creates its own note, so the queries below filter by the returned number to
        // keep the previous case's lines out.
        const int nota = ExportarPedidosNotaFiscal({pedido}, banco.Definicao());
        // The CSOSN goes through coalesce because a null would turn the whole line's text into
        // null and hide the line from the list.
        EXPECT_EQ(
            banco
                .Scalar(
                    "select list(NFSI_IDCFOP || '/' || NFSI_IDCSTA || '/' || NFSI_IDCSTB || "
                    "'/' || coalesce(trim(NFSI_SN_CSOSN), '') || '/' || NFSI_BASEICMS || '/' || "
                    "NFSI_VLRALIQUOTA || '/' || NFSI_VLRBASEICMS || '/' || NFSI_VLRICMS || '/' "
                    "|| NFSI_PIS_SITUACAO || '/' || NFSI_COFINS_SITUACAO || '/' || "
                    "NFSI_IPI_SITUACAO, ' ') from (select * from TBNFSAIDAITEM where "
                    "NFSI_IDNFSAIDA = ? order by NFSI_IDNFSAIDAITEM)",
                    {nota})
                .toString()
                .toStdString(),
            c.linhas);
        EXPECT_EQ(banco
                      .Scalar("select NFS_NATUREZAOPERACAO || '/' || NFS_CONSUMIDORFINAL || '/' "
                              "|| NFS_DESTINO || '/' || NFS_VLRBASEICMS || '/' || NFS_VLRICMS "
                              "from TBNFSAIDA where NFS_IDNFSAIDA = ?",
                              {nota})
                      .toString()
                      .toStdString(),
                  c.cabecalho);
    }
}

// The note's lines carry the IBS/CBS of the rule in force on the note's date, as the item
// editor stores them, and the note their sums: the authority refuses a line without its base.
TEST_F(OperacoesPedidoTest, ExportStoresEachLinesIBSAndCBSAndTheirTotals) {
    banco.Exec("update TBPRODUTO set CCLASSTRIB = '000001', PROD_CSOSN = '102'");
    banco.Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'S'");
    // The rates are percentages: 0.1 gives 0.06 on a base of 59.97, after rounding to cents.
    banco.Exec(
        "update TB_RTC_REGRA set ALIQ_IBSUF = 0.1, ALIQ_IBSMUN = 0, ALIQ_CBS = 0.9 where "
        "CCLASSTRIB = '000001'");
    // Two orders of the customer merged into one note: three lines.
    Pedido(5, {{10, "3", "19.99", "0"}, {11, "1", "80", "5"}}, 31);
    // Line bases are net of discount: 3 x 19.99 = 59.97, 80 - 5 = 75 and 10 x 3.33 = 33.30. CBS at
    // 0.9% is 0.53973, 0.675 and 0.2997, stored as 0.54, 0.68 and 0.30.
    Pedido(5, {{12, "10", "3.33", "0"}}, 32);
    const int nota = ExportarPedidosNotaFiscal({31, 32}, banco.Definicao());
    // Base, IBS UF rate and amount, municipal rate and amount, CBS rate and amount.
    EXPECT_EQ(banco
                  .Scalar("select list(VL_BC_IBSCBS || '/' || ALIQ_IBSUF || '/' || VL_IBSUF || "
                          "'/' || ALIQ_IBSMUN || '/' || VL_IBSMUN || '/' || ALIQ_CBS || '/' || "
                          "VL_CBS, ' ') from (select * from TBNFSAIDAITEM where "
                          "NFSI_IDNFSAIDA = ? order by NFSI_IDNFSAIDAITEM)",
                          {nota})
                  .toString()
                  .toStdString(),
              "59.9700/0.1000/0.0600/0.0000/0.0000/0.9000/0.5400 "
              "75.0000/0.1000/0.0800/0.0000/0.0000/0.9000/0.6800 "
              "33.3000/0.1000/0.0300/0.0000/0.0000/0.9000/0.3000");
    // The totals are sums of the rounded lines: 0.54 + 0.68 + 0.30 = 1.52. Applying 0.9% to the
    // total base of 168.27 would give 1.51, so the note would no longer agree with its lines.
    EXPECT_EQ(banco
                  .Scalar("select VL_BC_IBSCBS || '/' || VL_IBSUF || '/' || VL_IBSMUN || '/' || "
                          "VL_CBS from TBNFSAIDA where NFS_IDNFSAIDA = ?",
                          {nota})
                  .toString()
                  .toStdString(),
              "168.2700/0.1700/0.0000/1.5200");
}

// A product without a setting the note needs stops the export, naming the product and the
// setting; nothing is written.
TEST_F(OperacoesPedidoTest, ExportRefusesAProductWithoutTheFiscalSettingTheNoteNeeds) {
    banco.Exec("update TBPRODUTO set CCLASSTRIB = '000001', PROD_CSOSN = '102'");
    banco.Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'S'");
    // CALCA is item 1 and CAMISA item 2. Most cases break CAMISA alone, so the message has to get
    // past a good first line. The cases that empty a whole table affect both products, and the
    // first line, CALCA, is the one named.
    Pedido(5, {{11, "1", "80", "0"}, {10, "1", "30", "0"}}, 1);
    // ajuste holds one or more statements separated by "; ", and inicio is how the refusal must
    // begin. The CSOSN case runs under the 'S' regime and the CST case switches to 'N', since each
    // regime demands a different code. Configuration 7 is one that ConfiguracoesPadrao does not
    // register.
    const struct {
        const char* ajuste;
        const char* inicio;
    } casos[] = {
        {"update TBPRODUTO set PROD_CSOSN = null where PROD_IDPRODUTO = 10",
         "O produto 10 - CAMISA está sem CSOSN, que o Simples Nacional exige.\r\n\r\nEm "
         "Cadastros > Produtos > Produtos, edite o produto. Na aba ICMS, preencha o CSOSN"},
        {"update TBPRODUTO set PROD_CFOP = null where PROD_IDPRODUTO = 10",
         "O produto 10 - CAMISA está sem CFOP de saída."},
        {"update TBPRODUTO set PROD_CFOP = 5999 where PROD_IDPRODUTO = 10",
         "O CFOP 5999 do produto 10 - CAMISA não está cadastrado."},
        {"update TBPRODUTO set PROD_IDCSTA = null where PROD_IDPRODUTO = 10",
         "O produto 10 - CAMISA está sem a origem da mercadoria."},
        {"update TBPRODUTO set PROD_CFG_PIS = 7 where PROD_IDPRODUTO = 10",
         "O produto 10 - CAMISA está sem a situação tributária do PIS."},
        {"update TBPRODUTO set PROD_CFG_COFINS = 7 where PROD_IDPRODUTO = 10",
         "O produto 10 - CAMISA está sem a situação tributária da Cofins."},
        {"update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'N'; update TBPRODUTO set PROD_IDCSTB = "
         "null where PROD_IDPRODUTO = 10",
         "O produto 10 - CAMISA está sem a situação tributária (CST) do ICMS."},
        // No table registered yet (a new database): the screen that registers one is named.
        {"delete from TB_CONFIG_PIS",
         "O produto 11 - CALCA está sem a situação tributária do PIS.\r\n\r\nNenhuma tabela "
         "de PIS está cadastrada. Em Cadastros > Fiscal > Tabelas fiscais, cadastre primeiro uma "
         "tabela em \"Tabela de Pis\"; depois, em Cadastros > Produtos > Produtos, edite o "
         "produto. Na aba PIS, escolha a tabela, salve e exporte o pedido novamente."},
        {"delete from TB_CONFIG_COFINS",
         "O produto 11 - CALCA está sem a situação tributária da Cofins.\r\n\r\nNenhuma "
         "tabela de Cofins está cadastrada. Em Cadastros > Fiscal > Tabelas fiscais, cadastre "
         "primeiro uma tabela em \"Tabela de Cofins\"; depois, em Cadastros > Produtos > "
         "Produtos, edite o produto. Na aba Cofins, escolha a tabela, salve e exporte o pedido "
         "novamente."},
    };
    const QString antes = Situacoes();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inicio);
        for (const QString& sql : QString::fromLatin1(c.ajuste).split(QStringLiteral("; ")))
            banco.Exec(sql);
        const QString texto = Erro([&] { ExportarPedidosNotaFiscal({1}, banco.Definicao()); });
        EXPECT_TRUE(texto.startsWith(QString::fromUtf8(c.inicio))) << texto.toStdString();
        // EX_PEDIDO must not show in the text the user reads.
        EXPECT_FALSE(texto.contains(QStringLiteral("EX_PEDIDO"))) << texto.toStdString();
        EXPECT_EQ(Notas(), 0);
        EXPECT_EQ(Situacoes(), antes);
        // Puts back what the case broke. A setting left broken would be refused again in the next
        // case and hide the message expected there.
        banco.Exec(
            "update TBPRODUTO set PROD_CSOSN = '102', PROD_CFOP = 5102, PROD_IDCSTA = 0, "
            "PROD_IDCSTB = '00', PROD_CFG_PIS = 1, PROD_CFG_COFINS = 1");
        banco.Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'S'");
        ConfiguracoesPadrao();
    }
    // With the settings restored the same order exports, so the refusals came from the settings
    // and left the order open.
    EXPECT_GT(ExportarPedidosNotaFiscal({1}, banco.Definicao()), 0);
}

TEST_F(OperacoesPedidoTest, ExportRefusalsLeaveNothing) {
    banco.Exec("update TBPRODUTO set CCLASSTRIB = '000001'");
    Pedido(5, {{10, "1", "30", "0"}}, 1);
    Pedido(6, {{10, "1", "30", "0"}}, 2);
    Pedido(0, {{10, "1", "30", "0"}}, 3);
    Pedido(5, {{11, "1", "80", "0"}}, 4);
    Pedido(5, {{10, "1", "30", "0"}}, 5);
    // Order 5 is closed, order 3 has no customer, order 6 has no items and order 7 holds the
    // product whose classification is cleared below.
    banco.Exec("update TB_PEDIDO set SITUACAO = 'F' where ID_PEDIDO = 5");
    Pedido(5, {}, 6);
    Pedido(5, {{12, "1", "3", "0"}}, 7);
    banco.Exec("update TBPRODUTO set CCLASSTRIB = null where PROD_IDPRODUTO = 12");
    Pedido(5, {{11, "1", "80", "0"}}, 8);

    // argumento tells which exception type carries the message: true for an empty, invalid or
    // repeated selection, false for refusals that depend on the stored orders.
    struct Caso {
        QList<int> pedidos;
        QString mensagem;
        bool argumento;
    };
    // The position in the list can change the text. Order 3 alone asks for the customer, but after
    // order 1 it counts as a different customer. Order 6 without items is named when it comes
    // first, while appended to order 1 it gives the general text. Order 99 does not exist and is
    // reported like one that is not open.
    const Caso casos[] = {
        {{}, msg::kSelecionePedido, true},
        {{1, 0}, msg::kPedidoInvalido, true},
        {{1, 4, 1}, msg::kPedidoRepetido, true},
        {{1, 2}, msg::kMesmoCliente, false},
        {{3}, msg::kInformeCliente, false},
        {{1, 3}, msg::kMesmoCliente, false},
        {{1, 5}, msg::kExportarAberto.arg(5), false},
        {{99}, msg::kExportarAberto.arg(99), false},
        {{6, 1}, msg::kNaoGerouItensPedido.arg(6), false},
        {{1, 6}, msg::kNaoGerouItens, false},
        {{4, 7}, msg::kSemClassificacao.arg(12), false},
    };
    const QString antes = Situacoes();
    for (const Caso& c : casos) {
        // The exception type is a template argument, so it cannot be picked from the table at run
        // time; the flag chooses between two calls.
        const QString texto =
            c.argumento ? Erro<framework::EArgumentException>(
                              [&] { ExportarPedidosNotaFiscal(c.pedidos, banco.Definicao()); })
                        : Erro([&] { ExportarPedidosNotaFiscal(c.pedidos, banco.Definicao()); });
        EXPECT_EQ(texto, c.mensagem) << c.mensagem.toStdString();
        EXPECT_EQ(Notas(), 0) << c.mensagem.toStdString();
        // Cases such as {1, 6} and {4, 7} fail on a later order, after a good first one. No line
        // of that first order may remain.
        EXPECT_EQ(banco.Scalar("select count(*) from TBNFSAIDAITEM").toInt(), 0);
        EXPECT_EQ(Situacoes(), antes);
    }

    // A product whose classification has no rule in force on the emission day.
    banco.Exec("update TBPRODUTO set CCLASSTRIB = '200001' where PROD_IDPRODUTO = 11");
    banco.Exec(
        "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, "
        "DT_FIM_VIGENCIA) values ('200001', 'VENCIDA', '2020-01-01', '2020-12-31')");
    // Order 1 comes first and its product has a rule in force. The expired rule of order 8 must
    // still undo the whole export.
    EXPECT_EQ(Erro([&] {
                  ExportarPedidosNotaFiscal({1, 8}, banco.Definicao());
              }),
              msg::kSemRegraVigente);
    EXPECT_EQ(Notas(), 0);
    EXPECT_EQ(Situacoes(), antes);
}

TEST_F(OperacoesPedidoTest, NumberingFollowsLastIssuedAndInutilisedRanges) {
    banco.Exec("update TBPRODUTO set CCLASSTRIB = '000001'");
    banco.Exec(
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO) values (5, '1', "
        "'E')");
    // Note 90 belongs to series 2 and must not push up the numbering of series 1.
    banco.Exec(
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO) values (90, '2', "
        "'E')");
    banco.Exec("update TBEMPRESA set EMP_NFE_ULTEMITIDA = 20");
    banco.Exec(
        "insert into TB_NFELETRONICA_INUTILIZACAO (MODELO, ANO, SERIE, NUMERO_INICIAL, "
        "NUMERO_FINAL) values (55, extract(year from current_date), 1, 21, 30)");
    banco.Exec(
        "insert into TB_NFELETRONICA_INUTILIZACAO (MODELO, ANO, SERIE, NUMERO_INICIAL, "
        "NUMERO_FINAL) values (55, extract(year from current_date), 1, 31, 31)");
    banco.Exec(
        "insert into TB_NFELETRONICA_INUTILIZACAO (MODELO, ANO, SERIE, NUMERO_INICIAL, "
        "NUMERO_FINAL) values (55, extract(year from current_date), 1, 33, 40)");
    banco.Exec(
        "insert into TB_NFELETRONICA_INUTILIZACAO (MODELO, ANO, SERIE, NUMERO_INICIAL, "
        "NUMERO_FINAL) values (55, extract(year from current_date) - 1, 1, 32, 32)");
    Pedido(5, {{10, "1", "30", "0"}}, 1);
    Pedido(5, {{11, "1", "80", "0"}}, 2);
    Pedido(5, {{11, "1", "80", "0"}}, 3);
    // Highest note 5, last issued 20: 21, inside 21-30 and then 31: 32 (the range 33-40 starts
    // above it; last year's range does not count). The merged notes took 33.. past the range.
    EXPECT_EQ(ExportarPedidosNotaFiscal({1, 2, 3}, banco.Definicao()), 32);
    // One new note appears in series 1 for the three orders, and series 2 is unchanged.
    EXPECT_EQ(banco
                  .Scalar("select list(NFS_SERIE || '-' || NFS_IDNFSAIDA, ' ') from (select * "
                          "from TBNFSAIDA order by NFS_SERIE, NFS_IDNFSAIDA)")
                  .toString(),
              "1-5 1-32 2-90");
    EXPECT_EQ(banco.Scalar("select count(*) from TBNFSAIDAITEM where NFSI_IDNFSAIDA = 32").toInt(),
              3);
    EXPECT_EQ(Situacoes(), "1N32 2N32 3N32");

    // No number left in the series.
    banco.Exec(
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO) values "
        "(999999999, '1', 'E')");
    // Series 1 now holds note 999999999, and the next number would need ten digits.
    Pedido(5, {{10, "1", "30", "0"}}, 4);
    EXPECT_TRUE(
        Erro([&] {
            ExportarPedidosNotaFiscal({4}, banco.Definicao());
        }).contains(QString::fromUtf8("Não há numeração disponível para a série informada.")));
}

TEST_F(OperacoesPedidoTest, TwoExportsAtOnceMakeOneNote) {
    banco.Exec("update TBPRODUTO set CCLASSTRIB = '000001'");
    // The two orders share neither customer nor product, so the exports meet in what is common to
    // both, such as the numbering of series 1.
    Pedido(5, {{10, "1", "30", "0"}}, 1);
    Pedido(6, {{11, "1", "80", "0"}}, 2);
    // The second export runs while the first holds its transaction open before the commit:
    // it fails at once and leaves nothing.
    QString segundo;
    DefinirAntesDeConfirmarOperacoesPedido([&] {
        DefinirAntesDeConfirmarOperacoesPedido({});
        segundo = Erro([&] { ExportarPedidosNotaFiscal({2}, banco.Definicao()); });
    });
    EXPECT_EQ(ExportarPedidosNotaFiscal({1}, banco.Definicao()), 1);
    // The step is shared by all these operations and this one refers to local variables, so it
    // must not stay set after the test.
    DefinirAntesDeConfirmarOperacoesPedido({});
    // Any error will do, since its text depends on where the second export met the lock. What
    // counts is that it did not succeed and, below, that order 2 is still open with no note.
    EXPECT_NE(segundo, "(nenhum erro)");
    EXPECT_EQ(Notas(), 1);
    EXPECT_EQ(Situacoes(), "1N1 2A");
    // Then it goes through with the next number.
    EXPECT_EQ(ExportarPedidosNotaFiscal({2}, banco.Definicao()), 2);
}

TEST_F(OperacoesPedidoTest, ExportToASaleAndOrdersFromWorkshopOrders) {
    // The order has no customer. An export to a note would refuse that, but the export to a sale
    // accepts it.
    const int a = Pedido(0, {{10, "2", "30", "1"}, {11, "1", "80", "0"}});
    banco.Exec(
        "update TB_PEDIDOITEM set CANCELADO = 'S' where ID_PEDIDO = ? and ID_PEDIDOITEM "
        "= 2",
        {a});
    ExportarPedidoVenda(a, banco.Definicao());
    EXPECT_EQ(Situacoes(), QString::number(a) + "V");
    // The sale gets the one item that is not cancelled: 2 x 30 less the discount of 1 is 59.
    EXPECT_EQ(banco
                  .Scalar("select list(VENI_ITEM || ':' || VENI_IDPRODUTO || ':' || "
                          "cast(VENI_VLRTOTAL as integer)) from TBVENDAITEM")
                  .toString(),
              "1:10:59");
    // The order is now "V", so exporting it again is refused and cannot create a second sale.
    EXPECT_EQ(Erro([&] { ExportarPedidoVenda(a, banco.Definicao()); }),
              msg::kExportarAberto.arg(a));

    // Workshop orders 15 and 23 belong to customer 5, and 30 to customer 6. Order 30 serves to
    // test a list with another customer's order.
    for (int os : {15, 23, 30})
        banco.Exec(
            "insert into TB_ORDEMSERVICO (ID_ORDEMSERVICO, FL_SITUACAO, ID_CLIENTE, "
            "DT_ENTRADA) values (?, 'A', ?, current_timestamp)",
            {os, os == 30 ? 6 : 5});
    banco.Exec(
        "insert into TB_OSITEM (ID_ORDEMSERVICO, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, "
        "VL_UNITARIO) values (15, 10, 'UN', 2, 30)");
    // Order 15 has a part and order 23 a service, stored in different tables. Both must become
    // items of the new order.
    banco.Exec(
        "insert into TB_OSSERVICO (ID_ORDEMSERVICO, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, "
        "VL_UNITARIO) values (23, 11, 'UN', 1, 50)");
    struct Caso {
        QString lista;
        QString contem;
    };
    // The leading 0 is a filler that selects nothing, so "0" alone counts as an empty selection.
    // Workshop order 30 is open but belongs to another customer, and gets the "not open" text. A
    // list holding anything besides numbers is refused whole.
    const Caso recusas[] = {
        {"0,30", QString::fromUtf8("A ordem de serviço 30 não está aberta")},
        {"0,15;delete from TB_PEDIDO", QString::fromUtf8("Lista de ordens de serviço inválida.")},
        {"0", QString::fromUtf8("Selecione pelo menos uma ordem de serviço.")},
    };
    for (const Caso& c : recusas) {
        EXPECT_TRUE(Erro([&] {
                        ImportarOrdensServicoPedido(5, 2, c.lista, banco.Definicao());
                    }).contains(c.contem))
            << c.lista.toStdString();
        // The one order is the sale's order from above, so a refused import has created none.
        EXPECT_EQ(banco.Scalar("select count(*) from TB_PEDIDO").toInt(), 1);
    }
    ImportarOrdensServicoPedido(5, 2, "0,15,23", banco.Definicao());
    // The import does not return the new number, so the test takes the highest one.
    const int novo = banco.Scalar("select max(ID_PEDIDO) from TB_PEDIDO").toInt();
    EXPECT_EQ(banco
                  .Scalar("select SITUACAO || ID_CLIENTE || '/' || OBSERVACAO from TB_PEDIDO "
                          "where ID_PEDIDO = ?",
                          {novo})
                  .toString(),
              "A5/O.S.: 15, 23");
    EXPECT_EQ(banco
                  .Scalar("select list(ID_PEDIDOITEM || ':' || ID_PRODUTO, ' ') from (select * "
                          "from TB_PEDIDOITEM where ID_PEDIDO = ? order by ID_PEDIDOITEM)",
                          {novo})
                  .toString(),
              "1:10 2:11");
    // The imported workshop orders become "F" and cannot be imported twice, while order 30 stays
    // open.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_ORDEMSERVICO || FL_SITUACAO, ' ') from (select * from "
                          "TB_ORDEMSERVICO order by ID_ORDEMSERVICO)")
                  .toString(),
              "15F 23F 30A");
}

// A commit whose answer never arrives: the operation's "Confira" text, never a success.
TEST(OperacoesPedidoServidorTest, ALostCommitIsReportedAsUnknown) {
    // The test cuts a TCP link, so it needs a real server and is skipped where there is none.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoPedidos banco(testsupport::BancoTeste::Modo::Servidor);
    banco.Cliente(5, "CLIENTE");
    banco.Usuario(2, "VENDEDOR");
    // The order has no items, so the stock check has nothing to refuse and closing gets as far as
    // the commit.
    banco.Exec(
        "insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO) values (1, "
        "'A', 5, 2)");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Copies the parameters and changes just the port. The operation goes through the relay, while
    // banco keeps its direct connection.
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("OperacoesRelay", via);
    // The relay is armed right before the commit, so the earlier statements pass normally and the
    // cut hits the commit itself.
    DefinirAntesDeConfirmarOperacoesPedido([&relay] { relay.Armar(); });
    try {
        FecharPedidos({1}, "OperacoesRelay");
        ADD_FAILURE() << "reported as done";
    } catch (const DbError& e) {
        // Only the beginning is compared, because the database's own message follows the line
        // break and can vary.
        EXPECT_TRUE(e.Mensagem().startsWith(msg::kFechamentoIndeterminado + "\r\n"))
            << e.Mensagem().toStdString();
    }
    // The step refers to the local relay, so it has to be removed before the relay is destroyed.
    DefinirAntesDeConfirmarOperacoesPedido({});
    // Confirms that the relay did cut the link, so the error above was not due to something else.
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace sales
