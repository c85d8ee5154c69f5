// The quote repository and loading on a real database: numbers, grade lines, the plate, the
// values the list and printouts read, the conflicts with another session, a second user at once
// and a lost commit.
#include "sales/quotes/store/gravacao_orcamento_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "sales/orders/testing/gravacao_documento_teste.h"
#include "sales/quotes/store/orcamento_firedac.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace sales {
namespace {

using platform::db::DbError;
using teste::M;
namespace msg = mensagens_orcamento;

// The tests expect the first saved quote to get number 1, so they depend on banco starting without
// quotes for each of them.
class GravacaoOrcamentoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The numbers used throughout: client 5, seller 2, product 10 with grades 101 and 102, and
        // product 11 without grades.
        banco.Cliente(5, "CLIENTE CINCO", "L", "12345678901");
        banco.Usuario(2, "VENDEDOR");
        banco.Produto(10, "CAMISA", "30");
        banco.Produto(11, "CALCA", "80");
        banco.Grade(101, 10, "AZUL", "P");
        banco.Grade(102, 10, "AZUL", "M");
    }
    TItemOrcamento Item(int produto, const char* qt, const char* preco) {
        TItemOrcamento i = NovoItemOrcamento();
        i.Produto = produto;
        i.Quantidade = M(qt);
        i.Preco = M(preco);
        return i;
    }
    // A draft with valid client, seller and dates but no items; each test adds its own.
    TRascunhoOrcamento Novo() {
        TRascunhoOrcamento o = NovoOrcamento(2, QDate(2026, 4, 1));
        o.Cliente = 5;
        o.Validade = QDate(2026, 4, 30);
        return o;
    }
    // Each save goes through a new repository, so nothing but the database carries over from one
    // save to the next.
    int Gravar(const TRascunhoOrcamento& original, const TRascunhoOrcamento& o) {
        return GravarOrcamento(*CriarRepositorioOrcamento(banco.Definicao()), original, o);
    }
    // One "number:product:cancelled:discount" group per item. The sort sits in the inner select
    // because list joins the rows in the order they reach it.
    QString Itens(int codigo) {
        return banco
            .Scalar(
                "select list(ORCI_IDITEM || ':' || ORCI_IDPRODUTO || ':' || CANCELADO || ':' || "
                "ORCI_VLRDESCONTO, ' ') from (select * from TBORCAMENTOITEM where "
                "ORCI_IDORCAMENTO = ? order by ORCI_IDITEM)",
                {codigo})
            .toString();
    }
    // Joins items, instalments and header with "|" into one text, so a single comparison shows
    // whether anything changed. A null plate is shown as "-", since joining a null would make the
    // whole header part null.
    QString Tudo(int codigo) {
        return Itens(codigo) + "|" +
               banco
                   .Scalar(
                       "select list(ORCP_IDPARCELA || '=' || ORCP_VALOR, ' ') from "
                       "TBORCAMENTOPARCELA where ORCP_IDORCAMENTO = ?",
                       {codigo})
                   .toString() +
               "|" +
               banco
                   .Scalar(
                       "select ORC_IDCLIENTE || ORC_SITUACAO || coalesce(ORC_PLACA, '-') from "
                       "TBORCAMENTO where ORC_IDORCAMENTO = ?",
                       {codigo})
                   .toString();
    }
    teste::BancoPedidos banco;
};

TEST_F(GravacaoOrcamentoTest, NumbersGradesPlateAndTheStoredValues) {
    TRascunhoOrcamento o = Novo();
    o.Placa = "ABC-1234";
    o.Observacao = QString::fromUtf8("ENTREGA À TARDE");
    TItemOrcamento camisa = Item(10, "3", "30");
    // Grade 102 has quantity 0 and must leave no row: the grade check below finds only 101.
    camisa.Grades = {{101, M("2")}, {102, M("0")}};
    // 1.5 x 0.0003 = 0.00045: the tie goes to the even 0.0004 in the list and the printout.
    o.Itens = {camisa, Item(11, "1", "80"), Item(11, "1.5", "0.0003")};
    // A cancelled item stays stored but counts neither for the discount nor for the total.
    o.Itens[1].Cancelado = true;
    // The active items are worth 90 + 0.0004. Item 3's share of the 9 would be about 0.00004,
    // which is 0 at four places, so item 1 takes the whole discount.
    DistribuirDescontoOrcamento(o.Itens, ArredondarValorOrcamento, M("9"));
    TPlanoParcelamentoOrcamento plano;
    plano.Parcelas = 2;
    plano.Intervalo = 30;
    // The total is 90.0004 - 9 = 81.0004. The first instalment is 40.5000 and the last one takes
    // the remaining 40.5004, so the two add up exactly.
    o.Parcelas = CalcularParcelasOrcamento(plano, QDate(2026, 4, 1), o.Total());
    EXPECT_EQ(Gravar({}, o), 1);
    TRascunhoOrcamento segundo = Novo();
    segundo.Itens = {Item(11, "1", "80")};
    EXPECT_EQ(Gravar({}, segundo), 2);
    // The last part reads as client 5, situation A and plate ABC1234, stored without the hyphen
    // that was typed.
    EXPECT_EQ(Tudo(1), "1:10:N:9.0000 2:11:S:0.0000 3:11:N:0.0000|1=40.5000 2=40.5004|5AABC1234");
    EXPECT_EQ(banco
                  .Scalar("select list(ID_ORCAMENTO_ITEM || ':' || ID_GRADE || '=' || QUANTIDADE) "
                          "from TBORCAMENTOITEM_GRADE")
                  .toString(),
              "1:101=2.0000");
    // The view the list and the printouts read: the active items only.
    EXPECT_EQ(banco
                  .Scalar("select ORC_VLRPRODUTO || ' ' || ORC_VLRDESCONTO || ' ' || ORC_VLRTOTAL "
                          "|| ' ' || ORC_NUMCUPOM || ' ' || ORC_CLINOME || ' ' || ORC_CPFCNPJ "
                          "from SP_ORCAMENTO where ORC_IDORCAMENTO = 1")
                  .toString(),
              "90.0004 9.0000 81.0004 0 CLIENTE CINCO 12345678901");
    // Item 2 is cancelled and therefore absent here, though it is still in the table.
    EXPECT_EQ(banco
                  .Scalar("select list(ORCI_IDITEM || '=' || ORCI_VLRPRODUTO || '-' || "
                          "ORCI_VLRDESCONTO || '=' || ORCI_VLRTOTAL || ' ' || ORCI_PRODDESCRICAO, "
                          "'; ') from SP_ORCAMENTO_ITEM(1)")
                  .toString(),
              "1=90.0000-9.0000=81.0000 CAMISA; 3=0.0004-0.0000=0.0004 CALCA");

    // Loaded as stored; a new item is numbered after the highest stored number, wherever it is
    // in the draft, and only the stored items' flag and discount change.
    const TRascunhoOrcamento carregado = CarregarOrcamento(1, banco.Definicao());
    EXPECT_EQ(carregado.Placa, "ABC1234");
    EXPECT_EQ(carregado.Observacao, QString::fromUtf8("ENTREGA À TARDE"));
    ASSERT_EQ(carregado.Itens.size(), 3);
    ASSERT_EQ(carregado.Itens[0].Grades.size(), 1);
    EXPECT_EQ(carregado.Itens[0].Grades[0].Quantidade, M("2"));
    EXPECT_TRUE(carregado.Itens[2].Grades.isEmpty());
    EXPECT_EQ(carregado.Parcelas.size(), 2);
    TRascunhoOrcamento editado = carregado;
    // Putting the new item in front shifts the stored ones: item 1 is now at index 1 and item 2 at
    // index 2, which the lines below rely on.
    editado.Itens.prepend(Item(10, "1", "30"));
    editado.Itens[0].Grades = {{101, M("1")}};
    editado.Itens[2].Cancelado = false;
    editado.Itens[2].Quantidade = M("99");  // a stored item's quantity is never rewritten
    editado.Placa = "";
    // No instalments in the draft must remove the two stored ones, which leaves the middle part of
    // Tudo empty.
    editado.Parcelas.clear();
    EXPECT_EQ(Gravar(carregado, editado), 1);
    // The new item is first in the draft and still gets number 4, after the highest stored number
    // 3. Item 2 is active again, and the emptied plate has become null.
    EXPECT_EQ(Tudo(1), "1:10:N:9.0000 2:11:N:0.0000 3:11:N:0.0000 4:10:N:0.0000||5A-");
    EXPECT_EQ(banco
                  .Scalar("select cast(ORCI_QUANTIDADE as varchar(20)) from TBORCAMENTOITEM where "
                          "ORCI_IDITEM = 2 "
                          "and ORCI_IDORCAMENTO = 1")
                  .toString(),
              "1.0000");
    EXPECT_EQ(banco.Scalar("select count(*) from TBORCAMENTOITEM_GRADE where ID_ORCAMENTO_ITEM = 4")
                  .toInt(),
              1);

    // A quote no longer open is neither loaded nor saved.
    banco.Exec("update TBORCAMENTO set ORC_SITUACAO = 'N' where ORC_IDORCAMENTO = 2");
    // ADD_FAILURE is reached only when the load returns normally; the expected path goes straight
    // to the catch.
    try {
        CarregarOrcamento(2, banco.Definicao());
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_EQ(platform::db::ErrorText(e), msg::kAbertoEditar);
    }
}

TEST_F(GravacaoOrcamentoTest, ChangesOfAnotherSessionAreRefusedAndNothingIsWritten) {
    TRascunhoOrcamento o = Novo();
    o.Itens = {Item(10, "1", "30"), Item(11, "1", "80")};
    TPlanoParcelamentoOrcamento plano;
    plano.Parcelas = 1;
    // One instalment of 30 + 80 = 110, the amount the instalment case below puts back.
    o.Parcelas = CalcularParcelasOrcamento(plano, QDate(2026, 4, 1), o.Total());
    ASSERT_EQ(Gravar({}, o), 1);
    const TRascunhoOrcamento carregado = CarregarOrcamento(1, banco.Definicao());
    // Each case has a label, the other session's change, the statement that undoes it and the
    // expected message. The undo must restore exactly what carregado holds, or the next case would
    // fail for the wrong reason. Only a missing or swapped item names its number; the added item
    // is noticed by the count, 3 stored against 2 loaded.
    const std::vector<teste::TCasoConflito> casos = {
        {"an item removed", "delete from TBORCAMENTOITEM where ORCI_IDITEM = 2",
         "insert into TBORCAMENTOITEM (ORCI_IDORCAMENTO, ORCI_IDITEM, ORCI_IDPRODUTO, "
         "ORCI_QUANTIDADE, ORCI_VLRUNITARIO, ORCI_TPDESCONTO, ORCI_VLRDESCONTO, CANCELADO, "
         "ORCI_TAXADESCONTO) values (1, 2, 11, 1, 80, 'V', 0, 'N', 0)",
         msg::kItemFora.arg(2)},
        {"an item of another product",
         "update TBORCAMENTOITEM set ORCI_IDPRODUTO = 10 where ORCI_IDITEM = 2",
         "update TBORCAMENTOITEM set ORCI_IDPRODUTO = 11 where ORCI_IDITEM = 2",
         msg::kItemFora.arg(2)},
        {"the header", "update TBORCAMENTO set ORC_DTVALIDADE = '2026-05-30'",
         "update TBORCAMENTO set ORC_DTVALIDADE = '2026-04-30'", msg::kMudou},
        {"an item's flag", "update TBORCAMENTOITEM set CANCELADO = 'S' where ORCI_IDITEM = 1",
         "update TBORCAMENTOITEM set CANCELADO = 'N' where ORCI_IDITEM = 1", msg::kMudou},
        {"an item's discount",
         "update TBORCAMENTOITEM set ORCI_VLRDESCONTO = 1 where ORCI_IDITEM = 1",
         "update TBORCAMENTOITEM set ORCI_VLRDESCONTO = 0 where ORCI_IDITEM = 1", msg::kMudou},
        {"an instalment", "update TBORCAMENTOPARCELA set ORCP_VALOR = 1",
         "update TBORCAMENTOPARCELA set ORCP_VALOR = 110", msg::kMudou},
        {"a new item",
         "insert into TBORCAMENTOITEM (ORCI_IDORCAMENTO, ORCI_IDITEM, ORCI_IDPRODUTO, "
         "ORCI_QUANTIDADE, ORCI_VLRUNITARIO, ORCI_VLRDESCONTO) values (1, 3, 10, 1, 1, 0)",
         "delete from TBORCAMENTOITEM where ORCI_IDITEM = 3", msg::kMudou},
        {"an export", "update TBORCAMENTO set ORC_SITUACAO = 'P'",
         "update TBORCAMENTO set ORC_SITUACAO = 'A'", msg::kAbertoGravar},
    };
    teste::ConferirConflitos(
        banco, casos, [this] { return Tudo(1); },
        [&] {
            // Starts from the same loaded copy each time and touches items, a discount and the
            // instalments, so a save that got only halfway would show up in Tudo.
            TRascunhoOrcamento editado = carregado;
            editado.Itens.append(Item(11, "2", "80"));
            editado.Itens[0].Desconto = M("5");
            editado.Parcelas.clear();
            Gravar(carregado, editado);
        });
}

TEST_F(GravacaoOrcamentoTest, ASecondUserFailsAtOnce) {
    TRascunhoOrcamento o = Novo();
    o.Itens = {Item(10, "1", "30")};
    ASSERT_EQ(Gravar({}, o), 1);
    const TRascunhoOrcamento carregado = CarregarOrcamento(1, banco.Definicao());
    // Another user's open transaction holds the row: the save fails at once, writing nothing.
    platform::db::Connection outro(banco.Params());
    outro.StartTransaction();
    // Setting the column to itself changes no value but still holds the row until the transaction
    // ends.
    outro.ExecSQL(
        "update TBORCAMENTO set ORC_OBSERVACAO = ORC_OBSERVACAO where ORC_IDORCAMENTO = 1");
    TRascunhoOrcamento editado = carregado;
    editado.Itens.append(Item(11, "1", "80"));
    EXPECT_THROW(Gravar(carregado, editado), DbError);
    outro.Rollback();
    // Only item 1 is there, so the failed save left nothing of its new item behind.
    EXPECT_EQ(Itens(1), "1:10:N:0.0000");
    // The same loaded copy still matches, because the other transaction changed no value and was
    // rolled back. The retry therefore needs no reload.
    EXPECT_EQ(Gravar(carregado, editado), 1);
    EXPECT_EQ(Itens(1), "1:10:N:0.0000 2:11:N:0.0000");
}

TEST_F(GravacaoOrcamentoTest, LookupsAndTheItemsStockRule) {
    banco.Exec(
        "insert into TBPARCELAMENTO (PRC_IDPARCELAMENTO, PRC_DESCRICAO, PRC_INTERVALO, "
        "PRC_QUANTPARCELAS, PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA, PRC_JUROS) values "
        "(1, '30/60', 30, 2, 'N', 'S', 1.5)");
    platform::db::MemoryTable planos;
    CarregarCondicoesParcelamento(planos, banco.Definicao());
    ASSERT_EQ(planos.RecordCount(), 1);
    // The second argument is the row's position in the table, not the condition's number, which is
    // 1 here.
    const TPlanoParcelamentoOrcamento p = PlanoDaCondicao(planos, 0);
    EXPECT_EQ(p.Parcelas, 2);
    EXPECT_EQ(p.Intervalo, 30);
    EXPECT_EQ(p.Juros, M("1.5"));
    EXPECT_TRUE(p.DiferencaPrimeiraParcela);
    EXPECT_FALSE(p.PrimeiraAVista);

    // Stock: only with pre-sales "N" and sales without stock not "S".
    banco.Exec("update TBPRODUTO set PROD_QTENTRADAS = 0.5 where PROD_IDPRODUTO = 11");
    struct Caso {
        const char* prevenda;
        const char* semEstoque;
        int produto;
        const char* quantidade;
        QString erro;
    };
    // An empty message means the item is accepted. For product 10 the limit itself still passes:
    // 100 is accepted and 100.001 is not. Asking for 500 passes as soon as either flag is "S".
    // Product 99 was never created, so it gets the message for an unknown product.
    for (const Caso& c : std::vector<Caso>{{"N", "N", 10, "100", ""},
                                           {"N", "N", 10, "100.001", msg::kSemSaldo},
                                           {"N", "N", 11, "1", msg::kSemSaldo},
                                           {"N", "S", 10, "500", ""},
                                           {"S", "N", 10, "500", ""},
                                           {"N", "N", 99, "1", msg::kProdutoNaoLocalizado}}) {
        banco.Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE_PREVENDA = ?, EMP_VENDESEMESTOQUE = ?",
                   {c.prevenda, c.semEstoque});
        // Declared inside the loop, so a message from one case cannot be taken for the result of
        // the next.
        QString erro;
        try {
            ValidarSaldoItemOrcamento(c.produto, M(c.quantidade), banco.Definicao());
        } catch (const DbError& e) {
            erro = platform::db::ErrorText(e);
        }
        // The case's values are added to the output, as all cases fail on this same line.
        EXPECT_EQ(erro, c.erro) << c.prevenda << c.semEstoque << c.produto << c.quantidade;
    }
    EXPECT_FALSE(EmpresaUtilizaOS(banco.Definicao()));
    // With 2 in the column the answer turns true; before this update the same company row gave
    // false.
    banco.Exec("update TBEMPRESA set EMP_UTILIZAOS = 2");
    EXPECT_TRUE(EmpresaUtilizaOS(banco.Definicao()));
}

// Stands outside the fixture because it needs a database reached over a TCP link that can be cut,
// and is skipped where no such server is available.
TEST(GravacaoOrcamentoServidorTest, ALostCommitIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // Built by hand, since the fixture's helpers are not available here. Client 5, seller 2 and
    // product 10 must exist in the database the helper prepares.
    TRascunhoOrcamento o = NovoOrcamento(2, QDate(2026, 4, 1));
    o.Cliente = 5;
    TItemOrcamento i = NovoItemOrcamento();
    i.Produto = 10;
    i.Preco = M("10");
    o.Itens = {i};

    // The helper is given the function that sets the step before the commit, so it can act between
    // the last write and the commit. The message can name quote 1 because the header write had
    // already returned the number when the commit was lost.
    teste::ConferirCommitPerdido<EGravacaoOrcamentoIndeterminada>(
        "OrcamentosServidor", "OrcamentosRelay", DefinirAntesDeConfirmarOrcamento,
        [&o](const QString& definicao) {
            // Saves through the definition the helper passes in, not the default one, so that the
            // save uses the link under test.
            GravarOrcamento(*CriarRepositorioOrcamento(definicao), {}, o);
        },
        msg::kGravacaoIndeterminada.arg(1));
}

}  // namespace
}  // namespace sales
