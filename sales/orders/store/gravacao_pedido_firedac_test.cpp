// The order repository on a real database: item numbers, duplicates, removal with grade rows,
// the conflicts with another user's changes, a second user at once and a lost commit.
#include "sales/orders/store/gravacao_pedido_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/testing/gravacao_documento_teste.h"

#include <gtest/gtest.h>

#include <chrono>

namespace sales {
namespace {

using platform::db::Connection;
using platform::db::DbError;
using teste::M;
namespace msg = mensagens_pedido;

// Each test gets its own fixture and with it its own banco, which is why the first order saved is
// expected to be number 1.
class GravacaoPedidoTest : public ::testing::Test {
protected:
    // Product 10 has two grades and product 11 has none, so both kinds of item can be saved.
    // Customer 6 and user 3 serve as the values another user switches to.
    void SetUp() override {
        banco.Cliente(5, "CLIENTE CINCO");
        banco.Cliente(6, "CLIENTE SEIS");
        banco.Usuario(2, "VENDEDOR");
        banco.Usuario(3, "OUTRO");
        banco.Produto(10, "CAMISA", "30");
        banco.Produto(11, "CALCA", "80");
        banco.Grade(101, 10, "AZUL", "P");
        banco.Grade(102, 10, "AZUL", "M");
    }
    // A codigo below 1 asks the writer for a new number; a positive one is kept as given, which
    // lets a test force gaps and duplicates.
    TItemPedido Item(int produto, const char* qt, const char* unit, int codigo = 0) {
        TItemPedido i = NovoItemPedido();
        i.Codigo = codigo;
        i.Produto = produto;
        i.Quantidade = M(qt);
        i.ValorUnitario = M(unit);
        i.Imposto = "T";
        i.Aliquota = M("18");
        return i;
    }
    // The 250 milliseconds are deliberate: the header update compares DT_CADASTRO with the loaded
    // value, so a fraction lost on the way would make the next save look like a conflict.
    TDadosPedido Novo() {
        TDadosPedido p = NovoPedido(2, QDateTime(QDate(2026, 4, 1), QTime(10, 15, 30, 250)));
        p.Cliente = 5;
        return p;
    }
    // Goes through GravarPedido instead of calling the repository directly, so the checks made
    // before the database is touched are covered too. A new repository is built for each call.
    int Gravar(const TDadosPedido& original, const TDadosPedido& pedido) {
        return GravarPedido(*CriarRepositorioPedido(banco.Definicao()), original, pedido);
    }
    // Returns the items as number:product:cancelled, for example "1:10:N 2:11:N". The inner select
    // sorts the rows before list joins them, and an order without items gives an empty string.
    QString Itens(int pedido) {
        return banco
            .Scalar(
                "select list(ID_PEDIDOITEM || ':' || ID_PRODUTO || ':' || CANCELADO, ' ') "
                "from (select * from TB_PEDIDOITEM where ID_PEDIDO = ? order by "
                "ID_PEDIDOITEM)",
                {pedido})
            .toString();
    }
    // Returns item:grade=quantity, for example "1:101=2". The cast drops the decimals, so the
    // expected texts stay short, but a fractional quantity would not show up here.
    QString Grades(int pedido) {
        return banco
            .Scalar(
                "select list(ID_PEDIDO_ITEM || ':' || ID_GRADE || '=' || "
                "cast(QUANTIDADE as integer), ' ') from (select * from TB_PEDIDOITEM_GRADE "
                "where ID_PEDIDO = ? order by ID_PEDIDO_ITEM, ID_GRADE)",
                {pedido})
            .toString();
    }
    // A failing save: the message and the unchanged order.
    void EsperarRecusa(const TDadosPedido& original, const TDadosPedido& pedido,
                       const QString& mensagem, const char* nome) {
        const int codigo = original.Codigo;
        // A new order has number 0 and no rows to compare; for it the order count below shows that
        // no header was left behind.
        const QString antes = codigo ? Itens(codigo) + "|" + Grades(codigo) : QString();
        const int pedidos = banco.Scalar("select count(*) from TB_PEDIDO").toInt();
        try {
            Gravar(original, pedido);
            ADD_FAILURE() << nome << ": saved";
        } catch (const DbError& e) {
            // Only a DbError is accepted; any other exception leaves this function and fails the
            // test.
            EXPECT_EQ(e.Mensagem(), mensagem) << nome;
        }
        EXPECT_EQ(banco.Scalar("select count(*) from TB_PEDIDO").toInt(), pedidos) << nome;
        if (codigo) {
            EXPECT_EQ(Itens(codigo) + "|" + Grades(codigo), antes) << nome;
        }
    }
    teste::BancoPedidos banco;
};

// Follows one order through several saves. Each stage builds on the rows left by the one before
// and reloads the order first, since a save based on outdated values would be refused.
TEST_F(GravacaoPedidoTest, ItemNumbersLoadingAndTheStoredRows) {
    TDadosPedido p = Novo();
    p.Terceiro = 3;
    p.Observacao = QString::fromUtf8("ENTREGAR À TARDE");
    TItemPedido camisa = Item(10, "0", "30", -1);
    // The grade quantities 2 and 3 add up to the item quantity 5 set on the next line, which
    // replaces the 0 given above.
    camisa.Grade = {{101, 10, M("2")}, {102, 10, M("3")}};
    camisa.Quantidade = M("5");
    // The temporary numbers -1 and -2 are stored as 1 and 2, in list order.
    p.Itens = {camisa, Item(11, "1", "80", -2)};
    const int codigo = Gravar(NovoPedido(2, p.Cadastro), p);
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(Itens(codigo), "1:10:N 2:11:N");
    EXPECT_EQ(Grades(codigo), "1:101=2 1:102=3");
    // "AN3" is the open state A, the N of a row not yet synchronised, and third party 3.
    EXPECT_EQ(banco
                  .Scalar("select SITUACAO || SINCRONIZADO || ID_TERCEIRO from TB_PEDIDO where "
                          "ID_PEDIDO = 1")
                  .toString(),
              "AN3");

    const TDadosPedido lido = CarregarPedido(codigo, banco.Definicao());
    EXPECT_EQ(lido.Codigo, 1);
    EXPECT_EQ(lido.Cliente, 5);
    EXPECT_EQ(lido.Vendedor, 2);
    EXPECT_EQ(lido.Terceiro, 3);
    EXPECT_EQ(lido.Cadastro, p.Cadastro);
    EXPECT_EQ(lido.Observacao, p.Observacao);
    ASSERT_EQ(lido.Itens.size(), 2);
    // The unit comes back padded to three characters; the comparison of stored and loaded items
    // has to ignore such blanks.
    EXPECT_EQ(lido.Itens[0].Unidade, "UN ");
    EXPECT_EQ(lido.Itens[0].Aliquota, M("18"));
    EXPECT_EQ(lido.Itens[0].TipoDesconto, "V");
    ASSERT_EQ(lido.Itens[0].Grade.size(), 2);
    EXPECT_EQ(lido.Itens[0].Grade[1].Codigo, 102);
    EXPECT_EQ(lido.Itens[0].Grade[1].Quantidade, M("3"));
    EXPECT_TRUE(lido.Itens[1].Grade.isEmpty());

    // Stored items 1, 2 and 5: a new item gets 6; an edited item keeps its number; the
    // third party removed is stored as null.
    TDadosPedido com5 = lido;
    // An explicit 5 leaves 3 and 4 unused. The writer keeps the gap and later numbers from the
    // highest.
    com5.Itens.append(Item(11, "2", "80", 5));
    Gravar(lido, com5);
    EXPECT_EQ(Itens(codigo), "1:10:N 2:11:N 5:11:N");
    TDadosPedido original = CarregarPedido(codigo, banco.Definicao());
    TDadosPedido editado = original;
    editado.Terceiro = 0;
    editado.Itens[1].Quantidade = M("4");
    editado.Itens.append(Item(10, "1", "30", -1));
    Gravar(original, editado);
    EXPECT_EQ(Itens(codigo), "1:10:N 2:11:N 5:11:N 6:10:N");
    EXPECT_EQ(banco
                  .Scalar("select QT_PEDIDA from TB_PEDIDOITEM where ID_PEDIDO = 1 and "
                          "ID_PEDIDOITEM = 2")
                  .value<platform::base::Currency>(),
              M("4"));
    EXPECT_TRUE(banco.Scalar("select ID_TERCEIRO from TB_PEDIDO where ID_PEDIDO = 1").isNull());

    // Cancelling keeps the row with "S"; removing deletes the item and its grade rows; grade
    // lines of quantity 0 are not stored.
    original = CarregarPedido(codigo, banco.Definicao());
    editado = original;
    // The order of these lines matters. The list holds items 1, 2, 5 and 6, so index 1 is item 2
    // here; once item 1 is removed, index 2 is item 6.
    editado.Itens[1].Cancelado = true;
    editado.Itens.removeAt(0);
    editado.Itens[2].Grade = {{101, 10, M("0")}, {102, 10, M("1")}};
    editado.Itens[2].Quantidade = M("1");
    Gravar(original, editado);
    // Item 1 is gone together with its grade rows, while the cancelled item 2 remains with S.
    EXPECT_EQ(Itens(codigo), "2:11:S 5:11:N 6:10:N");
    EXPECT_EQ(Grades(codigo), "6:102=1");
    original = CarregarPedido(codigo, banco.Definicao());
    editado = original;
    // With both quantities at 0, the stored row for grade 102 is deleted and nothing is inserted
    // in its place.
    editado.Itens[2].Grade = {{101, 10, M("0")}, {102, 10, M("0")}};
    Gravar(original, editado);
    EXPECT_EQ(Grades(codigo), "");

    // Loading a missing order.
    try {
        CarregarPedido(77, banco.Definicao());
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Pedido 77 não encontrado."));
    }
}

// Covers refusals by the writer, which happen after rows have been written, and refusals by the
// validation in front of it.
TEST_F(GravacaoPedidoTest, DuplicateNumbersAndInvalidOrdersStoreNothing) {
    TDadosPedido p = Novo();
    p.Itens = {Item(10, "1", "30", 3), Item(11, "1", "80", 3)};
    EsperarRecusa(NovoPedido(2, p.Cadastro), p, msg::kItemDuplicado.arg(3), "new order");
    // The first item had already been written when the second repeated number 3, so an empty table
    // proves the rollback.
    EXPECT_EQ(banco.Scalar("select count(*) from TB_PEDIDOITEM").toInt(), 0);

    // A new item numbered after explicit 1 collides with a later explicit 2.
    p.Itens = {Item(10, "1", "30", 1), Item(11, "1", "80", -1), Item(11, "1", "80", 2)};
    // The explicit 1 makes the highest number 1, the -1 then becomes 2, and the third item asks
    // for 2 again.
    EsperarRecusa(NovoPedido(2, p.Cadastro), p, msg::kItemDuplicado.arg(2), "numbered");

    p.Itens.clear();
    p.Cliente = 0;
    try {
        // Missing data is reported as an argument error, not a DbError, with every missing field
        // on a line of its own under the heading.
        Gravar(TDadosPedido(), p);
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kConfiraDadosPedido + "\r\nCliente\r\nItens do pedido");
    }
    EXPECT_EQ(banco.Scalar("select count(*) from TB_PEDIDO").toInt(), 0);
}

// Another user's change is simulated by plain SQL run between loading and saving. Each case
// expects the message of the first check that notices the change: open state, header, item count,
// item, then grade.
TEST_F(GravacaoPedidoTest, ChangesOfAnotherUserAreRefused) {
    TDadosPedido p = Novo();
    TItemPedido camisa = Item(10, "2", "30", -1);
    camisa.Grade = {{101, 10, M("2")}};
    p.Itens = {camisa, Item(11, "1", "80", -2)};
    const int codigo = Gravar(NovoPedido(2, p.Cadastro), p);
    // A note stored as null and loaded as empty saves normally.
    banco.Exec("update TB_PEDIDO set OBSERVACAO = null where ID_PEDIDO = ?", {codigo});
    const TDadosPedido original = CarregarPedido(codigo, banco.Definicao());
    EXPECT_TRUE(original.Observacao.isEmpty());
    TDadosPedido editado = original;
    editado.Itens[1].Complemento = "SEM BARRA";
    // This save passes only through the update's special condition for an empty original note,
    // because the row holds null.
    Gravar(original, editado);
    // The model now has a grade on item 1 and a complement on item 2. The case that sets the
    // complement to null needs the latter, as null and empty count as equal.
    const TDadosPedido modelo = CarregarPedido(codigo, banco.Definicao());

    struct Caso {
        // Names the case in the failure messages.
        const char* nome;
        // The %1 is replaced by the number of the order created for the case.
        QString outro;  // what the other user did
        QString mensagem;
    };
    // Closed, cancelled and deleted orders share one message, since in none of them does the lock
    // find an open order. The grade cases differ in what they exercise: a changed quantity keeps
    // the row count and is found line by line, while an added row makes the counts differ, as with
    // item 2, which has no grade and gets one.
    const Caso casos[] = {
        {"note", "update TB_PEDIDO set OBSERVACAO = 'DELE' where ID_PEDIDO = %1",
         msg::kCabecalhoAlterado},
        {"customer", "update TB_PEDIDO set ID_CLIENTE = 6 where ID_PEDIDO = %1",
         msg::kCabecalhoAlterado},
        {"third party", "update TB_PEDIDO set ID_TERCEIRO = 3 where ID_PEDIDO = %1",
         msg::kCabecalhoAlterado},
        {"entry date", "update TB_PEDIDO set DT_CADASTRO = DT_CADASTRO + 1 where ID_PEDIDO = %1",
         msg::kCabecalhoAlterado},
        {"item price",
         "update TB_PEDIDOITEM set VL_UNITARIO = 31 where ID_PEDIDO = %1 and ID_PEDIDOITEM = 1",
         msg::kItemAlterado.arg(1)},
        {"item complement",
         "update TB_PEDIDOITEM set DESCRICAO_COMPLEMENTAR = null where ID_PEDIDO = %1 and "
         "ID_PEDIDOITEM = 2",
         msg::kItemAlterado.arg(2)},
        {"item cancelled",
         "update TB_PEDIDOITEM set CANCELADO = 'S' where ID_PEDIDO = %1 and ID_PEDIDOITEM = 2",
         msg::kItemAlterado.arg(2)},
        {"item added",
         "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, QT_PEDIDA) values "
         "(%1, 9, 11, 1)",
         msg::kItensAlterados},
        {"item removed", "delete from TB_PEDIDOITEM where ID_PEDIDO = %1 and ID_PEDIDOITEM = 2",
         msg::kItensAlterados},
        {"grade quantity", "update TB_PEDIDOITEM_GRADE set QUANTIDADE = 1 where ID_PEDIDO = %1",
         msg::kGradeAlterada.arg(1)},
        {"grade added",
         "insert into TB_PEDIDOITEM_GRADE (ID_PEDIDO, ID_PEDIDO_ITEM, ID_PRODUTO, ID_GRADE, "
         "QUANTIDADE) values (%1, 1, 10, 102, 1)",
         msg::kGradeAlterada.arg(1)},
        {"grade on another item",
         "insert into TB_PEDIDOITEM_GRADE (ID_PEDIDO, ID_PEDIDO_ITEM, ID_PRODUTO, ID_GRADE, "
         "QUANTIDADE) values (%1, 2, 10, 102, 1)",
         msg::kGradeAlterada.arg(2)},
        {"closed", "update TB_PEDIDO set SITUACAO = 'F' where ID_PEDIDO = %1",
         msg::kPrecisaEstarAberto},
        {"cancelled", "update TB_PEDIDO set SITUACAO = 'C' where ID_PEDIDO = %1",
         msg::kPrecisaEstarAberto},
        {"deleted", "delete from TB_PEDIDO where ID_PEDIDO = %1", msg::kPrecisaEstarAberto},
    };
    for (const Caso& c : casos) {
        // Each case on an order of its own, saved and loaded as the editor would.
        TDadosPedido novo = modelo;
        // Number 0 makes the writer insert a new order. Negating the item numbers turns 1 and 2
        // into -1 and -2, which are numbered 1 and 2 again, so the SQL of the cases fits each
        // order.
        novo.Codigo = 0;
        for (TItemPedido& i : novo.Itens)
            i.Codigo = -i.Codigo;
        const int numero = Gravar(NovoPedido(2, novo.Cadastro), novo);
        const TDadosPedido base = CarregarPedido(numero, banco.Definicao());
        ASSERT_EQ(Itens(numero), "1:10:N 2:11:N") << c.nome;
        TDadosPedido editado = base;
        // Gives the save a header change of its own. When only items or grades conflict, the
        // header update has already run, so finding the old note afterwards proves that it was
        // rolled back.
        editado.Observacao = "MINHA";
        banco.Exec(c.outro.arg(numero));
        // Reads the note and the customer as one text, "-5" for an empty note and customer 5.
        // After the case that deletes the order it yields an empty string both before and after.
        const auto cabecalho = [&] {
            return banco
                .Scalar(
                    "select coalesce(OBSERVACAO, '-') || ID_CLIENTE from TB_PEDIDO where "
                    "ID_PEDIDO = ?",
                    {numero})
                .toString();
        };
        // Taken after the other user's change, because that is the state a refused save must leave
        // intact.
        const QString antes = cabecalho();
        EsperarRecusa(base, editado, c.mensagem, c.nome);
        EXPECT_EQ(cabecalho(), antes) << c.nome;
    }
}

// Checks that a locked order is refused immediately instead of waiting for the lock to be
// released.
TEST_F(GravacaoPedidoTest, ASecondUserFailsAtOnce) {
    TDadosPedido p = Novo();
    p.Itens = {Item(10, "1", "30", -1)};
    const int codigo = Gravar(NovoPedido(2, p.Cadastro), p);
    const TDadosPedido original = CarregarPedido(codigo, banco.Definicao());
    TDadosPedido meu = original;
    meu.Observacao = "SEGUNDO";
    meu.Itens.append(Item(11, "1", "80", -1));

    // The first user's save holds the order row locked: the second fails at once, nothing of
    // it is written, and it can save once the first has finished.
    {
        // A second connection is needed because a transaction does not conflict with its own lock.
        Connection primeiro(banco.Params());
        platform::db::WriteTransaction t(primeiro);
        t.Start();
        // Takes the same lock that the writer takes. The fixed number 1 works because this is the
        // first order of the test's database.
        primeiro.ExecSQL("select SITUACAO from TB_PEDIDO where ID_PEDIDO = 1 with lock");
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_THROW(Gravar(original, meu), DbError);
        // Five seconds is a generous limit for a slow machine, yet far less than waiting forever
        // on a lock released only below, in this same thread.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5))
            << "the second save must not wait";
        // Nothing was changed under the lock, so original still matches the stored order and the
        // retry below is accepted.
        t.Commit();
    }
    EXPECT_EQ(Itens(codigo), "1:10:N");
    // The note is null because the first save had none; "SEGUNDO" would mean that part of the
    // refused save was written.
    EXPECT_TRUE(banco.Scalar("select OBSERVACAO from TB_PEDIDO where ID_PEDIDO = 1").isNull());
    Gravar(original, meu);
    EXPECT_EQ(Itens(codigo), "1:10:N 2:11:N");
}

// Checks the queries the editor relies on before saving: the lists to choose from, the grades of a
// product, the customer's release and the stock balance.
TEST_F(GravacaoPedidoTest, LookupListsAndItemChecks) {
    banco.Cliente(7, "BLOQUEADO", "B");
    banco.Usuario(4, "TERC", "O");
    // User 3 becomes an inactive user of type O, to contrast with user 4, who is of the same type
    // and still active.
    banco.Exec("update TBUSUARIO set USU_ATIVO = 'N' where USU_IDUSUARIO = 3");
    banco.Exec("update TBUSUARIO set USU_TIPO = 'O' where USU_IDUSUARIO = 3");
    banco.Produto(12, "INATIVO");
    banco.Produto(13, "CAFE DA COPA");
    banco.Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_IDPRODUTO = 12");
    banco.Exec("update TBPRODUTO set PROD_CONSUMO = 'S' where PROD_IDPRODUTO = 13");
    banco.Produto(14, "SEM ESTOQUE", "1", "0");

    platform::db::MemoryTable vendedores, terceiros, produtos, grade;
    CarregarListasPedido(vendedores, terceiros, produtos, banco.Definicao());
    // The inactive user is expected among the sellers, where OUTRO sorts first, but not among the
    // third parties, which hold only user 4.
    EXPECT_EQ(vendedores.RecordCount(), 3);
    EXPECT_EQ(vendedores.Value("USU_APELIDO").toString(), "OUTRO");
    ASSERT_EQ(terceiros.RecordCount(), 1);
    EXPECT_EQ(terceiros.Value("USU_IDUSUARIO").toInt(), 4);
    QStringList nomes;
    for (bool ok = produtos.First(); ok && !produtos.Eof(); ok = produtos.Next())
        nomes << produtos.Value("PROD_DESCRICAO").toString();
    // The inactive product and the one marked for consumption are left out, whereas the product
    // without stock stays in the list, sorted by name.
    EXPECT_EQ(nomes.join(","), "CALCA,CAMISA,SEM ESTOQUE");
    EXPECT_GE(produtos.FieldIndex("PROD_PESADO"), 0);
    EXPECT_GE(produtos.FieldIndex("PROD_QTESTOQUE"), 0);

    banco.Exec("update TB_PRODUTO_GRADE set QT_ESTOQUE = 4 where ID_GRADE = 102");
    CarregarGradeProdutoPedido(grade, 10, banco.Definicao());
    ASSERT_EQ(grade.RecordCount(), 2);
    // M comes before P although grade P has the lower number, so the rows are not in number order.
    EXPECT_EQ(grade.Value("TAMANHO").toString(), "M");
    EXPECT_EQ(grade.Value("EST_ATUAL").value<platform::base::Currency>(), M("4"));
    // The quantity to sell starts at zero for the editor to fill in.
    EXPECT_EQ(grade.Value("QT_VENDA").value<platform::base::Currency>(), M("0"));

    EXPECT_TRUE(ClienteLiberado(5, banco.Definicao()));
    EXPECT_FALSE(ClienteLiberado(7, banco.Definicao()));
    // An unknown customer is an error, not merely a customer who is not released.
    EXPECT_THROW(ClienteLiberado(99, banco.Definicao()), DbError);

    struct Caso {
        int produto;
        const char* quantidade;
        const char* prevenda;
        bool passa;
    };
    // Product 10 has a balance of 100: exactly 100 passes and 100.0001, one step of a four-decimal
    // currency more, does not. With the company setting at S the balance is not enforced, so even
    // the unknown product 99 passes.
    const Caso casos[] = {
        {10, "100", "N", true}, {10, "100.0001", "N", false}, {14, "0.001", "N", false},
        {99, "1", "N", false},  {14, "50", "S", true},        {99, "1", "S", true},
    };
    for (const Caso& c : casos) {
        banco.Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE_PREVENDA = ?",
                   {QString::fromLatin1(c.prevenda)});
        try {
            ValidarSaldoItemPedido(c.produto, M(c.quantidade), banco.Definicao());
            // Reached only when nothing was thrown, so it fails for a case that should have been
            // refused; the handler below covers the opposite.
            EXPECT_TRUE(c.passa) << c.produto << " " << c.quantidade;
        } catch (const DbError& e) {
            EXPECT_FALSE(c.passa) << c.produto << " " << c.quantidade;
            EXPECT_EQ(e.Mensagem(), msg::kSemSaldo);
        }
    }
}

// A commit whose answer never arrives: indeterminate, never a success.
TEST(GravacaoPedidoServidorTest, ALostCommitIsIndeterminate) {
    // The failure is produced by cutting a network link, so the test is skipped where no server
    // can be reached.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    TDadosPedido p = NovoPedido(2, QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
    p.Cliente = 5;
    TItemPedido i = NovoItemPedido();
    i.Produto = 10;
    i.ValorUnitario = M("10");
    p.Itens = {i};

    // The helper receives the function that installs the step before the commit and a save that
    // takes a connection definition. The repository must be built from that definition, not from a
    // fixed one, or the save would bypass the link being cut.
    teste::ConferirCommitPerdido<EGravacaoPedidoIndeterminada>(
        "PedidosTeste", "PedidosRelay", DefinirAntesDeConfirmarPedido,
        [&p](const QString& definicao) {
            GravarPedido(*CriarRepositorioPedido(definicao), NovoPedido(2, p.Cadastro), p);
        },
        msg::kGravacaoIndeterminada);
}

}  // namespace
}  // namespace sales
