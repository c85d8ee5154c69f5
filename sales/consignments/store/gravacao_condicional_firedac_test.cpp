// The consignment repository, loading and lookups on a real database: numbering under the
// company-row lock, item numbers, grade lines, the returned flag as the only change of a stored
// item, the conflicts with another session, two workstations at once, a lost commit, the
// credit limit and the scanned-code lookup.
#include "sales/consignments/store/gravacao_condicional_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "sales/consignments/store/condicional_firedac.h"
#include "sales/consignments/store/operacoes_condicional_firedac.h"
#include "sales/orders/testing/gravacao_documento_teste.h"

#include <gtest/gtest.h>

#include <vector>

namespace sales {
namespace {

using platform::db::DbError;
using teste::M;
namespace msg = mensagens_condicional;

// The fixture shared by the database tests. Expected numbers are literals (1, then 2 or 8), so a
// test depends on starting with no consignments stored. Changes go in through GravarCondicional or
// as plain SQL that plays another session, and Itens and Tudo read the tables back as text without
// using the loading code being tested.
class GravacaoCondicionalTest : public ::testing::Test {
protected:
    // Later expectations rest on this data. Customer 5, seeded with L, is accepted by the customer
    // check and customer 6, seeded with B, is refused; user 3, seeded with O, is the single row
    // expected in the list of third parties; the two grades of product 10 are the two rows
    // expected from the grade lookup.
    void SetUp() override {
        banco.Cliente(5, "CLIENTE CINCO", "L", "12345678901");
        banco.Cliente(6, "CLIENTE SEIS", "B");
        banco.Usuario(2, "VENDEDOR");
        banco.Usuario(3, "TERCEIRO", "O");
        banco.Produto(10, "CAMISA", "30");
        banco.Produto(11, "CALCA", "80");
        banco.Grade(101, 10, "AZUL", "P");
        banco.Grade(102, 10, "AZUL", "M");
    }
    // Starts from NovoItemCondicional, so a field that a test doesn't set keeps the value a new
    // item gets there. Quantity and price come as text and go through M, which keeps them out of
    // floating point in the tests.
    TItemCondicional Item(int produto, const char* qt, const char* preco) {
        TItemCondicional i = NovoItemCondicional();
        i.Produto = produto;
        i.Quantidade = M(qt);
        i.Preco = M(preco);
        return i;
    }
    // A valid draft without items, by user 2 for customer 5. The 250 milliseconds are deliberate:
    // they show that the timestamp survives storing and loading. The validity isn't set here; the
    // conflict test restores it as 2026-04-08 09:15:30.2500, seven days after this date, so a
    // change of the default period must be repeated there.
    TRascunhoCondicional Novo() {
        TRascunhoCondicional r =
            NovoCondicional(2, QDateTime(QDate(2026, 4, 1), QTime(9, 15, 30, 250)));
        r.Cliente = 5;
        return r;
    }
    // Saves through GravarCondicional with a repository made for this one call, so no writer
    // object is carried from one save to the next. An empty original stands for a new consignment;
    // an edit must pass the copy that was loaded. The result is the consignment's number.
    int Gravar(const TRascunhoCondicional& original, const TRascunhoCondicional& r,
               int usuario = 2) {
        return GravarCondicional(*CriarRepositorioCondicional(banco.Definicao()), original, r,
                                 usuario);
    }
    // Every stored item: number:product:quantity:price:discount:returned.
    QString Itens(int codigo) {
        // The inner select sorts by item number before list() joins the rows, so the text can be
        // compared as a whole. A null in any of the joined columns would make that item's text
        // null, and list() skips nulls: the item would be missing from the result.
        return banco
            .Scalar(
                "select list(ID_CONDICIONAL_ITEM || ':' || ID_PRODUTO || ':' || QUANTIDADE || ':' "
                "|| VALOR_UNITARIO || ':' || VALOR_DESCONTO || ':' || DEVOLVIDO, ' ') from "
                "(select * from TB_CONDICIONAL_ITEM where ID_CONDICIONAL = ? order by "
                "ID_CONDICIONAL_ITEM)",
                {codigo})
            .toString();
    }
    // The header, the items and the count of grade lines as one text, for comparing the state
    // before and after a refused save.
    QString Tudo(int codigo) {
        // The third party and the note can be null, and one null would turn the whole header text
        // into null and hide a difference in the other columns; hence the coalesce on both.
        return banco
                   .Scalar(
                       "select SITUACAO || ':' || ID_CLIENTE || ':' || ID_USUARIO || ':' || "
                       "coalesce(ID_TERCEIRO, 0) || ':' || DT_VALIDADE || ':' || "
                       "coalesce(OBSERVACOES, '') from TB_CONDICIONAL where ID_CONDICIONAL = ?",
                       {codigo})
                   .toString() +
               " / " + Itens(codigo) + " / " +
               banco
                   .Scalar(
                       "select count(*) from TB_CONDICIONAL_ITEM_GRADE where ID_CONDICIONAL "
                       "= ?",
                       {codigo})
                   .toString();
    }
    // The test database. Definicao() is what the tested code receives to open connections of its
    // own, while Params() opens the second session that competes with it.
    teste::BancoPedidos banco;
};

// The steps build on one another: consignment 1 is created, a 7 is put in by SQL, the next save
// becomes 8, and then 1 is loaded, edited and saved again. The item and view checks at the end
// count on all of them.
TEST_F(GravacaoCondicionalTest, NumbersItemsGradesAndTheReturnedFlagOnly) {
    TRascunhoCondicional r = Novo();
    r.Terceiro = 3;
    r.Observacoes = QString::fromUtf8("PROVAR ATÉ SÁBADO");
    TItemCondicional camisa = Item(10, "3", "30");
    // Two grade lines, one of them with quantity 0, so the item shows both outcomes: 101 is stored
    // with 2 and 102 is left out.
    camisa.Grades = {{101, M("2")}, {102, M("0")}};
    camisa.TipoImposto = "T";
    camisa.Aliquota = M("18");
    // The same product again as a separate item. Lines of one product aren't merged, so this one
    // becomes item 2.
    TItemCondicional semGrade = Item(10, "1", "30");
    semGrade.Grades = {{101, M("0")}};
    r.Itens = {camisa, semGrade, Item(11, "1", "80")};
    // An empty table starts at 1.
    ASSERT_EQ(Gravar({}, r), 1);
    // The columns are joined without separators: A for open, N for not synchronised, 3 for the
    // third party, then the note with its accents and the registration time to the millisecond.
    EXPECT_EQ(banco
                  .Scalar("select SITUACAO || SINCRONIZADO || ID_TERCEIRO || OBSERVACOES || "
                          "DT_CADASTRO from TB_CONDICIONAL")
                  .toString(),
              QString::fromUtf8("AN3PROVAR ATÉ SÁBADO2026-04-01 09:15:30.2500"));
    EXPECT_EQ(Itens(1),
              "1:10:3.0000:30.0000:0.0000:N 2:10:1.0000:30.0000:0.0000:N "
              "3:11:1.0000:80.0000:0.0000:N");
    // Only the grade line above zero is stored; the item whose lines are all 0 has none.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_CONDICIONAL_ITEM || ':' || ID_GRADE || ':' || "
                          "QUANTIDADE) from TB_CONDICIONAL_ITEM_GRADE")
                  .toString(),
              "1:101:2.0000");

    // The next new one is the highest number plus one, whatever made that number.
    banco.Exec(
        "insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_CLIENTE, SITUACAO) values (7, 5, "
        "'F')");
    TRascunhoCondicional outro = Novo();
    outro.Itens = {Item(11, "1", "80")};
    // The stored numbers are 1 and 7, so the new one is 7 + 1 = 8. The gap from 2 to 6 isn't
    // filled, and the closed consignment 7 counts like an open one.
    ASSERT_EQ(Gravar({}, outro), 8);

    // Loading gives the stored values; loaded items carry no grade lines.
    const TRascunhoCondicional carregado = CarregarCondicional(1, banco.Definicao());
    EXPECT_EQ(carregado.Terceiro, 3);
    EXPECT_EQ(carregado.Cadastro, r.Cadastro);
    EXPECT_EQ(carregado.Validade, r.Validade);
    // An assertion that stops the test, because the lines below index into the items and item 1
    // and 2 must exist.
    ASSERT_EQ(carregado.Itens.size(), 3);
    EXPECT_EQ(carregado.Itens[0].TipoImposto, "T");
    EXPECT_EQ(carregado.Itens[0].Aliquota, M("18"));
    EXPECT_TRUE(carregado.Itens[0].Grades.isEmpty());

    // Two new items after 1 to 3 are 4 and 5; marking item 2 returned changes only its flag,
    // whatever else the working copy says about it.
    TRascunhoCondicional editado = carregado;
    editado.Itens[1].Devolvido = true;
    // Quantity, price and discount of a stored item are altered on purpose. The save must still
    // succeed and item 2 must keep 1.0000, 30.0000 and 0.0000 in the check below.
    editado.Itens[1].Quantidade = M("9");
    editado.Itens[1].Preco = M("1");
    editado.Itens[1].Desconto = M("1");
    editado.Terceiro = 0;
    editado.Observacoes.clear();
    // Item 4 adds 2 x 80 = 160 and item 5 adds 25. With item 1 (3 x 30 = 90) and item 3 (80) the
    // view's total becomes 355; the 30 of item 2 drops out because it is returned.
    editado.Itens.append(Item(11, "2", "80"));
    editado.Itens.append(Item(10, "1", "25"));
    // The untouched loaded copy goes in as the original, since the writer compares it with the
    // stored rows. User 3 saves this time, to tell the user of the change from user 2, who created
    // it.
    ASSERT_EQ(Gravar(carregado, editado, 3), 1);
    EXPECT_EQ(Itens(1),
              "1:10:3.0000:30.0000:0.0000:N 2:10:1.0000:30.0000:0.0000:S "
              "3:11:1.0000:80.0000:0.0000:N 4:11:2.0000:80.0000:0.0000:N "
              "5:10:1.0000:25.0000:0.0000:N");
    // Reads as 0 for the cleared third party (null or 0 both pass), 3 for the user who changed it,
    // and ok when the change time is filled.
    EXPECT_EQ(banco
                  .Scalar("select coalesce(ID_TERCEIRO, 0) || ID_USUARIO_ALTERACAO || "
                          "iif(DT_ALTERACAO is null, 'x', 'ok') from TB_CONDICIONAL where "
                          "ID_CONDICIONAL = 1")
                  .toString(),
              "03ok");
    // The views: the total over the kept items, the open quantity per product.
    EXPECT_EQ(banco
                  .Scalar("select VALOR_TOTAL || SITUACAO_DESCRICAO || CLIENTE_RAZAOSOCIAL || "
                          "USUARIO_ALTERACAO from VW_CONDICIONAL where ID_CONDICIONAL = 1")
                  .toString(),
              "355.0000ABERTACLIENTE CINCOTERCEIRO");
    // The view adds up over consignments. Product 10 has 3 + 1 from items 1 and 5 of consignment
    // 1, the returned item 2 being left out; product 11 has 1 + 2 from consignment 1 plus 1 from
    // consignment 8.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_PRODUTO || '=' || QUANTIDADE) from (select * from "
                          "VW_CONDICIONALABERTO order by ID_PRODUTO)")
                  .toString(),
              "10=4.0000,11=4.0000");
}

// Keeps one loaded copy and tries to save an edit of it after different changes by others. The
// expected message tells the kinds of conflict apart: a changed item is named by its number, a
// changed header or an additional item gives kMudou, and a situation other than A gives
// kAbertaAlterar.
TEST_F(GravacaoCondicionalTest, ChangesOfAnotherSessionAreRefusedAndNothingIsWritten) {
    TRascunhoCondicional r = Novo();
    r.Itens = {Item(10, "1", "30"), Item(11, "1", "80")};
    ASSERT_EQ(Gravar({}, r), 1);
    const TRascunhoCondicional carregado = CarregarCondicional(1, banco.Definicao());
    // A case holds its name, the statement that makes the foreign change, the statement that takes
    // it back, and the message expected. The undo must restore exactly what was loaded, or the
    // next case would run into the earlier difference. Most statements have no consignment filter
    // because consignment 1 is the only one stored.
    const std::vector<teste::TCasoConflito> casos = {
        {"a return recorded",
         "update TB_CONDICIONAL_ITEM set DEVOLVIDO = 'S' where "
         "ID_CONDICIONAL_ITEM = 2",
         "update TB_CONDICIONAL_ITEM set DEVOLVIDO = 'N' where ID_CONDICIONAL_ITEM = 2",
         msg::kItemAlterado.arg(2)},
        {"an item of another product",
         "update TB_CONDICIONAL_ITEM set ID_PRODUTO = 10 where ID_CONDICIONAL_ITEM = 2",
         "update TB_CONDICIONAL_ITEM set ID_PRODUTO = 11 where ID_CONDICIONAL_ITEM = 2",
         msg::kItemAlterado.arg(2)},
        {"the header", "update TB_CONDICIONAL set DT_VALIDADE = '2026-05-30'",
         "update TB_CONDICIONAL set DT_VALIDADE = '2026-04-08 09:15:30.2500'", msg::kMudou},
        {"the note", "update TB_CONDICIONAL set OBSERVACOES = 'X'",
         "update TB_CONDICIONAL set OBSERVACOES = ''", msg::kMudou},
        {"a new item",
         "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
         "QUANTIDADE, VALOR_UNITARIO) values (1, 3, 10, 1, 1)",
         "delete from TB_CONDICIONAL_ITEM where ID_CONDICIONAL_ITEM = 3", msg::kMudou},
        {"closed meanwhile", "update TB_CONDICIONAL set SITUACAO = 'F'",
         "update TB_CONDICIONAL set SITUACAO = 'A'", msg::kAbertaAlterar},
        {"exported meanwhile", "update TB_CONDICIONAL set SITUACAO = 'N'",
         "update TB_CONDICIONAL set SITUACAO = 'A'", msg::kAbertaAlterar},
    };
    teste::ConferirConflitos(
        banco, casos, [this] { return Tudo(1); },
        [&] {
            // A fresh copy for each attempt, while carregado stays as loaded. The edit touches a
            // returned flag, a new item and the note, so a save that wrote just a part would show
            // up in the text from Tudo.
            TRascunhoCondicional editado = carregado;
            editado.Itens[0].Devolvido = true;
            editado.Itens.append(Item(11, "2", "80"));
            editado.Observacoes = "MINHA";
            Gravar(carregado, editado);
        });
    // A consignment no longer open is not loaded for editing either.
    banco.Exec("update TB_CONDICIONAL set SITUACAO = 'C'");
    try {
        CarregarCondicional(1, banco.Definicao());
        // Reached when loading raises nothing; without it the test would pass silently in that
        // case.
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_EQ(platform::db::ErrorText(e), msg::kAbertaAlterar);
    }
}

// Covers both locks a save can meet: the company row while a new number is taken, and the
// consignment's own row while a stored one is changed. In both the save fails first and then
// succeeds with the same draft once the other transaction has ended.
TEST_F(GravacaoCondicionalTest, TwoWorkstationsNeverShareANumber) {
    // Another workstation numbering (a consignment or a note) holds the company row: the new
    // consignment fails at once and writes nothing; saved again it takes the next number.
    TRascunhoCondicional r = Novo();
    r.Itens = {Item(10, "1", "30")};
    platform::db::Connection outro(banco.Params());
    outro.StartTransaction();
    // Takes the company-row lock that numbering also needs. The insert that follows isn't
    // committed yet, so a save that ignored the lock would still see an empty table and choose 1
    // as well.
    outro.ExecSQL("select EMP_IDEMPRESA from TBEMPRESA where EMP_IDEMPRESA = 1 with lock");
    outro.ExecSQL("insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_CLIENTE) values (1, 5)");
    EXPECT_THROW(Gravar({}, r), DbError);
    outro.Commit();
    EXPECT_EQ(banco.Scalar("select count(*) from TB_CONDICIONAL_ITEM").toInt(), 0);
    // After the commit number 1 is visible, so the same draft, saved again unchanged, becomes 2.
    EXPECT_EQ(Gravar({}, r), 2);

    // A stored consignment held by another user's transaction: refused at once.
    const TRascunhoCondicional carregado = CarregarCondicional(2, banco.Definicao());
    outro.StartTransaction();
    // Setting the note to itself locks the row without altering any value. The copy loaded before
    // therefore still matches the stored row, and the refusal comes from the lock and not from the
    // comparison.
    outro.ExecSQL("update TB_CONDICIONAL set OBSERVACOES = OBSERVACOES where ID_CONDICIONAL = 2");
    TRascunhoCondicional editado = carregado;
    editado.Itens[0].Devolvido = true;
    EXPECT_THROW(Gravar(carregado, editado), DbError);
    outro.Rollback();
    EXPECT_EQ(Itens(2), "1:10:1.0000:30.0000:0.0000:N");
    // The rollback released the row, so the same original and the same edit are now accepted.
    EXPECT_EQ(Gravar(carregado, editado), 2);
    EXPECT_EQ(Itens(2), "1:10:1.0000:30.0000:0.0000:S");
}

// The amounts are chosen to meet the limit exactly. Customer 5 has 1000; receivables use 500 +
// (300 - 200) = 600 and the open consignment 300, which leaves 100.
TEST_F(GravacaoCondicionalTest, CreditLimitCountsOpenBalancesAndOtherConsignments) {
    banco.Exec("update TBCLIENTE set CLI_VLRLIMITE = 1000 where CLI_IDCLIENTE = 5");
    // Receivables: 500 open, 300 of which 200 were paid (100 open), one settled title.
    banco.Exec(
        "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_VALOR) "
        "values (1, 5, 'A', 500)");
    banco.Exec(
        "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_VALOR, "
        "REC_VALOR_AMORTIZADO) values (2, 5, 'A', 300, 200)");
    banco.Exec(
        "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_VALOR) "
        "values (3, 5, 'Q', 900)");
    // Another open consignment of 300 kept (its discount not deducted), a returned item and
    // a closed consignment that count for nothing.
    TRascunhoCondicional outra = Novo();
    // 10 x 30 = 300 is counted in full. Were the discount of 50 deducted, 150 would be free and
    // the case of 100.01 would be accepted.
    TItemCondicional kept = Item(10, "10", "30");
    kept.Desconto = M("50");
    // A returned item worth 5 x 80 = 400. Counting it would take the customer past the limit and
    // make the first case fail.
    TItemCondicional devolvido = Item(11, "5", "80");
    devolvido.Devolvido = true;
    outra.Itens = {kept, devolvido};
    ASSERT_EQ(Gravar({}, outra), 1);
    banco.Exec(
        "insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_CLIENTE, SITUACAO) values (2, 5, "
        "'F')");
    // Worth 100 x 100 = 10000 in a closed consignment, far beyond the limit, so counting it by
    // mistake couldn't go unnoticed.
    banco.Exec(
        "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
        "QUANTIDADE, VALOR_UNITARIO) values (2, 1, 10, 100, 100)");

    struct Caso {
        int cliente, codigo;
        const char* valor;
        bool recusa;
    };
    // Code 0 is a consignment not stored yet. With code 1 the 300 of consignment 1 itself are left
    // out, so 1000 - 600 = 400 just fits. Exactly 100 passes and one cent more is refused.
    for (const Caso& c : std::vector<Caso>{{5, 0, "100", false},
                                           {5, 0, "100.01", true},
                                           {5, 0, "200", true},
                                           {5, 1, "400", false},       // its own items not counted
                                           {6, 0, "99999", false}}) {  // no limit
        // Stays empty when the validation raises nothing, so an empty text means the value was
        // accepted.
        QString erro;
        try {
            ValidarLimiteCreditoCondicional(c.cliente, c.codigo, M(c.valor), banco.Definicao());
        } catch (const DbError& e) {
            erro = platform::db::ErrorText(e);
        }
        EXPECT_EQ(!erro.isEmpty(), c.recusa) << c.valor << erro.toStdString();
        // Wrapped in QByteArray to compare the characters; comparing two const char* would compare
        // addresses. In this case the used amount in the message includes the request, 900 + 200 =
        // 1100, while the available amount is 1000 - 900 = 100.
        if (QByteArray(c.valor) == "200") {
            EXPECT_EQ(erro,
                      QString::fromUtf8("AVISO!!! LIMITE SOLICITADO NÃO ESTÁ DISPONÍVEL.\r\n\r\n"
                                        "LIMITE DE CREDITO R$ 1.000,00\r\n"
                                        "LIMITE UTILIZADO  R$ 1.100,00\r\n"
                                        "LIMITE DISPONÍVEL R$ 100,00"));
        }
    }
}

// Builds products whose barcodes, codes and references collide on purpose, so that the expected
// product shows which kind of match wins.
TEST_F(GravacaoCondicionalTest, ScannedCodesAndLookups) {
    banco.Produto(12, "BONE");
    banco.Produto(13, "MEIA");
    banco.Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000100103', 12)");
    banco.Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('ABC1234567890', 12)");
    // This code is stored for product 13 and yet expected not to be found, which shows that its
    // length alone keeps it from being looked up as a barcode.
    banco.Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('17891000100100', 13)");
    // Product 13 gets as references a barcode of product 12, the code of product 11 and a
    // reference that product 12 also receives below.
    for (const char* ref : {"ABC1234567890", "11", "REF-A"})
        banco.Exec("insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (13, ?)",
                   {ref});
    banco.Exec("insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (12, 'REF-A')");
    struct Caso {
        const char* texto;
        int produto;
    };
    // The eleven nines don't fit a 32-bit integer, so the text can't be a product code; it must
    // end as not found and not as a conversion error.
    for (const Caso& c : std::vector<Caso>{{"7891000100103", 12},
                                           {"ABC1234567890", 12},  // barcode before reference
                                           {"11", 11},             // code before reference
                                           {"REF-A", 12},          // lowest code of the rank
                                           {"17891000100100", 0},  // 14 characters: no barcode
                                           {"10", 10},
                                           {"99999999999", 0},
                                           {"ZZZ", 0},
                                           {"0", 0}})
        EXPECT_EQ(LocalizarProdutoPorCodigo(c.texto, banco.Definicao()), c.produto) << c.texto;
    // A text longer than any reference is simply not found.
    EXPECT_EQ(LocalizarProdutoPorCodigo(QString(80, 'A'), banco.Definicao()), 0);

    EXPECT_TRUE(ClienteCondicionalLiberado(5, banco.Definicao()));
    EXPECT_FALSE(ClienteCondicionalLiberado(6, banco.Definicao()));
    try {
        // An unknown customer raises an error, which keeps it distinct from the false given for a
        // customer who exists but isn't accepted.
        ClienteCondicionalLiberado(99, banco.Definicao());
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_EQ(platform::db::ErrorText(e), msg::kClienteNaoEncontrado);
    }
    platform::db::MemoryTable vendedores, terceiros, produtos, grade;
    CarregarListasCondicional(vendedores, terceiros, produtos, banco.Definicao());
    EXPECT_EQ(terceiros.RecordCount(), 1);
    // Products 10 and 11 from the setup plus 12 and 13 added in this test.
    EXPECT_EQ(produtos.RecordCount(), 4);
    CarregarGradeProdutoCondicional(grade, 10, banco.Definicao());
    EXPECT_EQ(grade.RecordCount(), 2);
}

// Doesn't use the fixture: the link has to be cut between client and server, so the test needs a
// real server over TCP and is skipped where there is none. The definition to save through is
// handed in by ConferirCommitPerdido.
TEST(GravacaoCondicionalServidorTest, ALostCommitIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    TRascunhoCondicional r = NovoCondicional(2, QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
    r.Cliente = 5;
    TItemCondicional i = NovoItemCondicional();
    i.Produto = 10;
    i.Preco = M("10");
    r.Itens = {i};

    // The writer's hook runs just before the commit, the moment to cut the link. The client then
    // can't know whether the commit took place, hence an exception type of its own. The number is
    // already chosen by then, so the message can name consignment 1.
    teste::ConferirCommitPerdido<EGravacaoCondicionalIndeterminada>(
        "CondicionaisServidor", "CondicionaisRelay", DefinirAntesDeConfirmarCondicional,
        [&r](const QString& definicao) {
            GravarCondicional(*CriarRepositorioCondicional(definicao), {}, r, 2);
        },
        msg::kGravacaoIndeterminada.arg(1));
}

}  // namespace
}  // namespace sales
