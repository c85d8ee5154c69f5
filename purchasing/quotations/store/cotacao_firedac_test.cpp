// The quotation writer, loading, lookups and deletion on a real database: numbering behind a
// lagging generator, the product rows reconciled with the record as loaded (and their prices
// following them), an item changed by another station, a second station numbering at once, a
// lost commit through a cut link.
#include "purchasing/quotations/store/cotacao_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "purchasing/quotations/testing/banco_cotacao_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

using platform::base::Currency;
using platform::db::DbError;
using teste::M;
namespace msg = mensagens_cotacao;

// Builds an item as a new one: ProdutoOriginal is left at its default, so the writer inserts the
// product unless a test fills that field by loading the record. Quantity and package come as
// decimal text, such as "2.5", and go through M into Currency.
TItemRascunhoCotacao Item(int produto, const char* quantidade, const char* embalagem = "1",
                          const char* unidade = "UN") {
    TItemRascunhoCotacao i;
    i.Produto = produto;
    i.Quantidade = M(quantidade).value<Currency>();
    i.Embalagem = M(embalagem).value<Currency>();
    i.Unidade = QString::fromLatin1(unidade);
    return i;
}

// Google Test builds a new fixture, and with it a new banco, for each test. The fixed codes the
// tests expect, such as 6 or 1, depend on no other test having numbered quotations in the same
// database.
class CotacaoFireDACTest : public ::testing::Test {
protected:
    // Products 10 to 12 are the ones Nova names; 13 and 14 stay free to serve as the replacement
    // and the addition in the reconciling test.
    void SetUp() override {
        banco.ProdutoCotacao(10, "ARROZ 5KG");
        banco.ProdutoCotacao(11, "FEIJAO 1KG");
        banco.ProdutoCotacao(12, "OLEO 900ML");
        banco.ProdutoCotacao(13, "ACUCAR 1KG");
        banco.ProdutoCotacao(14, "CAFE 500G");
        banco.Fornecedor(1, "ATACADO NORTE");
        banco.Fornecedor(2, "DISTRIBUIDORA SUL");
    }
    // The code is not set, which makes this a new quotation. Product 11 differs from the others in
    // unit and package, so a test can see whether those values stay with the item when its product
    // changes.
    TRascunhoCotacao Nova() {
        TRascunhoCotacao r;
        r.Cadastro = QDate(2027, 3, 10);
        r.Descricao = QStringLiteral("REPOSICAO");
        r.Observacao = QStringLiteral("ENTREGA NA LOJA 2");
        r.Itens = {Item(10, "5"), Item(11, "2.5", "12", "CX"), Item(12, "1")};
        return r;
    }
    // Saves through GravarCotacao with a fresh repository on each call. An empty original stands
    // for a new quotation; for a stored one it must be the record as loaded, since the stored
    // products are matched against it.
    int Gravar(const TRascunhoCotacao& original, const TRascunhoCotacao& r) {
        return GravarCotacao(*CriarRepositorioCotacao(banco.Definicao()), original, r);
    }
    TRascunhoCotacao Carregar(int codigo) {
        TRascunhoCotacao r;
        CarregarRascunhoCotacao(codigo, r, banco.Definicao());
        return r;
    }
    // The table name is placed in the SQL text because an identifier cannot be bound as a
    // parameter.
    int Contar(const char* tabela) {
        return banco.Inteiro(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela)));
    }
    // The functions under test open connections of their own by banco.Definicao(), so what banco
    // reads afterwards is what they committed.
    teste::BancoCotacao banco;
};

TEST_F(CotacaoFireDACTest, NumbersNewQuotationsAboveTheStoredCodesAndLoadsThemBack) {
    // Quotations imported with codes 1 to 5 left the generator at 0.
    for (int n = 1; n <= 5; ++n)
        banco.Cotacao(n, QDate(2027, 1, n));
    // The generator alone would give 1, a code already stored. The writer has to move past the
    // highest stored code, 5, and use 6.
    const int codigo = Gravar({}, Nova());
    EXPECT_EQ(codigo, 6);
    // An increment of 0 reads the generator without advancing it, so this check does not disturb
    // the numbering that follows.
    EXPECT_EQ(banco.Inteiro("select gen_id(SEQ_COTACAO, 0) from RDB$DATABASE"), 6);
    EXPECT_EQ(banco.Texto("select SITUACAO || ':' || DESCRICAO || ':' || OBSERVACAO from "
                          "TB_COTACAO where ID_COTACAO = 6"),
              "A:REPOSICAO:ENTREGA NA LOJA 2");
    EXPECT_EQ(banco.Produtos(6), "10:5.00:UN:1.00 11:2.50:CX:12.00 12:1.00:UN:1.00");
    // A generator ahead of the stored codes is followed.
    banco.Exec("set generator SEQ_COTACAO to 40");
    // The highest stored code is 6, but the generator stands at 40 and the next code is 41: the
    // gap is kept and the generator is not pulled back.
    EXPECT_EQ(Gravar({}, Nova()), 41);

    const TRascunhoCotacao r = Carregar(6);
    EXPECT_EQ(r.Codigo, 6);
    EXPECT_EQ(r.Cadastro, QDate(2027, 3, 10));
    // Fatal on purpose: the lines below index the list and must not run when it is shorter.
    ASSERT_EQ(r.Itens.size(), 3);
    EXPECT_EQ(r.Itens[1].Produto, 11);
    // Loading sets the original product equal to the current one. This is the link a later save
    // uses to tell a kept or replaced item from a new one.
    EXPECT_EQ(r.Itens[1].ProdutoOriginal, 11);
    EXPECT_EQ(r.Itens[1].Unidade, "CX");
    EXPECT_EQ(r.Itens[1].Quantidade, M("2.5").value<Currency>());
    EXPECT_EQ(r.Itens[1].Embalagem, M("12").value<Currency>());
    EXPECT_THROW(Carregar(99), DbError);
}

// Covers the four fates of an item in one save: kept, replaced, removed and added. Each is
// followed into the price rows of two suppliers.
TEST_F(CotacaoFireDACTest, ReconcilesTheProductsAndTheirPricesWithTheRecordAsLoaded) {
    const int codigo = Gravar({}, Nova());
    banco.FornecedorNaCotacao(codigo, 1);
    banco.FornecedorNaCotacao(codigo, 2);
    // The supplier rows brought one price row per product.
    EXPECT_EQ(banco.Precos(codigo),
              "1:10:0.00:N 1:11:0.00:N 1:12:0.00:N 2:10:0.00:N 2:11:0.00:N 2:12:0.00:N");
    banco.Preco(codigo, 1, 10, "20.5");
    // Product 11 gets a price from both suppliers and the preferred mark from one, so the
    // replacement by 13 must show both the value and the mark reset.
    banco.Preco(codigo, 1, 11, "7", true);
    banco.Preco(codigo, 2, 11, "6.9");

    // The loaded record stays untouched as the original, and only the copy is edited. The save
    // needs both to work out which products went away.
    const TRascunhoCotacao carregado = Carregar(codigo);
    TRascunhoCotacao editado = carregado;
    editado.Descricao = QStringLiteral("REPOSICAO ABRIL");
    editado.Itens[0].Quantidade = M("8").value<Currency>();  // kept product, new quantity
    // Only Produto changes; ProdutoOriginal is still 11. The writer therefore updates the row of
    // 11 into 13, and quantity 2.50, unit CX and package 12.00 stay with it.
    editado.Itens[1].Produto = 13;                           // replaced product
    // Index 2 is still product 12 here. Appending before removing would give the same result, but
    // removing an earlier item first would shift the indexes used above.
    editado.Itens.removeAt(2);                               // removed product
    editado.Itens.append(Item(14, "3"));                     // new product
    EXPECT_EQ(Gravar(carregado, editado), codigo);

    EXPECT_EQ(banco.Texto("select DESCRICAO from TB_COTACAO where ID_COTACAO = ?", {codigo}),
              "REPOSICAO ABRIL");
    EXPECT_EQ(banco.Produtos(codigo), "10:8.00:UN:1.00 13:2.50:CX:12.00 14:3.00:UN:1.00");
    // The kept product keeps its prices, the replaced one's move along at 0, the removed
    // one's are gone and the new one gets rows for both suppliers.
    EXPECT_EQ(banco.Precos(codigo),
              "1:10:20.50:N 1:13:0.00:N 1:14:0.00:N 2:10:0.00:N 2:13:0.00:N 2:14:0.00:N");
}

TEST_F(CotacaoFireDACTest, AnItemChangedElsewhereRefusesTheWholeSave) {
    const int codigo = Gravar({}, Nova());
    const TRascunhoCotacao carregado = Carregar(codigo);
    // Plays the other station: the loaded record still names product 11, so its update will match
    // 0 rows instead of 1.
    banco.Exec("delete from TB_COTACAO_PRODUTO where ID_COTACAO = ? and ID_PRODUTO = 11", {codigo});
    TRascunhoCotacao editado = carregado;
    editado.Descricao = QStringLiteral("OUTRA");
    editado.Itens[1].Quantidade = M("9").value<Currency>();
    try {
        Gravar(carregado, editado);
        ADD_FAILURE() << "stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Mensagem(), msg::kItemAlterado);
    }
    // The header carried a new description in the same save. Finding the old one shows that the
    // refusal undid the header update together with the items.
    EXPECT_EQ(banco.Texto("select DESCRICAO from TB_COTACAO where ID_COTACAO = ?", {codigo}),
              "REPOSICAO");
    EXPECT_EQ(banco.Produtos(codigo), "10:5.00:UN:1.00 12:1.00:UN:1.00");
    // A quotation deleted meanwhile is not found.
    banco.Exec("delete from TB_COTACAO");
    try {
        // Both the header and its items no longer match the loaded record, yet the message is
        // about the quotation: a missing header takes precedence over a changed item.
        Gravar(carregado, editado);
        ADD_FAILURE() << "stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Mensagem(), msg::kNaoLocalizada);
    }
}

TEST_F(CotacaoFireDACTest, ASecondStationNumberingAtOnceIsRefusedAtOnceWithNothingStored) {
    platform::db::Connection outra(banco.Params());
    outra.StartTransaction();
    // The row lock lasts until this transaction ends, so the writer meets it when it tries to
    // number its quotation.
    outra.ExecSQL("select EMP_IDEMPRESA from TBEMPRESA where EMP_IDEMPRESA = 1 with lock");
    // The writer's transaction does not wait. One that waited would hang here, because the lock is
    // released by this same thread on the next line.
    EXPECT_THROW(Gravar({}, Nova()), DbError);
    outra.Rollback();
    EXPECT_EQ(Contar("TB_COTACAO"), 0);
    EXPECT_EQ(Contar("TB_COTACAO_PRODUTO"), 0);
    // Generators are not undone by a rollback, so getting code 1 now shows that the refused
    // attempt took no number: the lock comes before the generator.
    EXPECT_EQ(Gravar({}, Nova()), 1);
}

TEST_F(CotacaoFireDACTest, WithoutTheCompanyRowNothingIsNumbered) {
    // The company row is what the numbering locks; without it there is nothing to serialize
    // stations on, and the save must stop with a message of its own.
    banco.Exec("delete from TBEMPRESA");
    try {
        Gravar({}, Nova());
        ADD_FAILURE() << "stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Mensagem(), msg::kEmpresaIndisponivel);
    }
    EXPECT_EQ(Contar("TB_COTACAO"), 0);
}

TEST_F(CotacaoFireDACTest, DeletingLeavesNoProductSupplierOrPriceRow) {
    const int codigo = Gravar({}, Nova());
    // A second quotation with its own supplier acts as the control: a delete that lost its filter
    // would empty its rows too.
    const int outra = Gravar({}, Nova());
    banco.FornecedorNaCotacao(codigo, 1);
    banco.FornecedorNaCotacao(outra, 2);
    banco.Preco(codigo, 1, 10, "3");
    ExcluirCotacao(codigo, banco.Definicao());
    EXPECT_EQ(
        banco.Inteiro("select count(*) from TB_COTACAO_PRODUTO where ID_COTACAO = ?", {codigo}), 0);
    EXPECT_EQ(
        banco.Inteiro("select count(*) from TB_COTACAO_FORNECEDOR where ID_COTACAO = ?", {codigo}),
        0);
    EXPECT_EQ(banco.Inteiro("select count(*) from TB_COTACAO_ITEM where ID_COTACAO = ?", {codigo}),
              0);
    // The other quotation is untouched.
    EXPECT_EQ(banco.Inteiro("select count(*) from TB_COTACAO_ITEM where ID_COTACAO = ?", {outra}),
              3);
    try {
        ExcluirCotacao(codigo, banco.Definicao());
        ADD_FAILURE() << "deleted twice";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Mensagem(), msg::kNaoLocalizada);
    }
}

TEST_F(CotacaoFireDACTest, LookupsAndTheProductsUnderMinimumStock) {
    // The products of SetUp are not below their minimum, so the list starts empty and later holds
    // just what this test adds.
    QList<TItemRascunhoCotacao> itens;
    ItensAbaixoDoMinimo(itens, banco.Definicao());
    EXPECT_TRUE(itens.isEmpty());

    banco.ProdutoCotacao(20, "LEITE 1L", "10", "50", "CX");
    banco.ProdutoCotacao(21, "MANTEIGA", "4", "8");
    // Inactive and without movements: its stock is 0 against a minimum of 5.
    banco.ProdutoCotacao(22, "QUEIJO", "5", "9", "UN", {}, false);
    banco.Movimento(20, "E", "12", QDate(2027, 3, 1));
    banco.Movimento(20, "S", "9", QDate(2027, 3, 2));  // stock 3 of 10
    banco.Movimento(21, "E", "4", QDate(2027, 3, 1));  // stock at the minimum
    ItensAbaixoDoMinimo(itens, banco.Definicao());
    ASSERT_EQ(itens.size(), 2);
    // The list has no order of its own; it takes inactive products too.
    if (itens[0].Produto != 20)
        itens.swapItemsAt(0, 1);
    EXPECT_EQ(itens[0].Produto, 20);
    EXPECT_EQ(itens[0].ProdutoOriginal, 0);
    EXPECT_EQ(itens[0].Unidade, "CX");
    // Entries of 12 less exits of 9 leave 3, and 10 - 3 = 7 are missing to reach the minimum; the
    // maximum of 50 plays no part.
    EXPECT_EQ(itens[0].Quantidade, M("7").value<Currency>());
    EXPECT_EQ(itens[0].Embalagem, M("1").value<Currency>());
    EXPECT_EQ(itens[1].Produto, 22);
    EXPECT_EQ(itens[1].Quantidade, M("5").value<Currency>());

    platform::db::MemoryTable produtos, unidades;
    CarregarTabelasApoioCotacao(produtos, unidades, banco.Definicao());
    // Every unit of the table (the seeded ones and the fixture's), the fixture's among them.
    EXPECT_EQ(unidades.RecordCount(), banco.Scalar("select count(*) from TBUNIDADE").toInt());
    EXPECT_TRUE(unidades.Locate({"UNI_IDUNIDADE"}, {QStringLiteral("CX")}));
    // Locate also moves to the row found, and the reads below depend on that position.
    ASSERT_TRUE(produtos.Locate({"PROD_IDPRODUTO"}, {20}));
    EXPECT_EQ(produtos.Value("PROD_QTESTOQUE").value<Currency>(), M("3").value<Currency>());
    // The selector's list text: code, description and stock.
    EXPECT_EQ(produtos.Value("PROD_LISTA").toString(),
              "000020 - " + produtos.Value("PROD_DESCRICAO").toString() + " (3)");
    // Product 22 was proposed above for its low stock, but the selector lists active products
    // only.
    EXPECT_FALSE(produtos.Locate({"PROD_IDPRODUTO"}, {22}));
    // Goes back to the first row, since the searches moved the position; the order by description
    // puts ACUCAR first.
    produtos.First();
    EXPECT_EQ(produtos.Value("PROD_DESCRICAO").toString(), "ACUCAR 1KG");
}

TEST_F(CotacaoFireDACTest, TheListTakesThePeriodWithItsEndDay) {
    // The dates sit on both sides of each limit: 28 February and 1 April are one day outside, 1
    // and 31 March are the limits themselves.
    banco.Cotacao(1, QDate(2027, 2, 28));
    banco.Cotacao(2, QDate(2027, 3, 1));
    banco.Cotacao(3, QDate(2027, 3, 31));
    banco.Cotacao(4, QDate(2027, 4, 1));
    banco.ProdutoNaCotacao(2, 10, "1");
    banco.ProdutoNaCotacao(2, 11, "1");
    banco.FornecedorNaCotacao(2, 1);
    platform::db::MemoryTable lista;
    ListarCotacoes(lista, QDate(2027, 3, 1), QDate(2027, 3, 31), banco.Definicao());
    ASSERT_EQ(lista.RecordCount(), 2);
    EXPECT_EQ(lista.Value("ID_COTACAO").toInt(), 2);
    EXPECT_EQ(lista.Value("SITUACAO_DESCRICAO").toString().trimmed(), "Aberta");
    EXPECT_EQ(lista.Value("QT_PRODUTOS").toInt(), 2);
    // Two products joined with one supplier make two rows, so counting joined rows would give 2
    // here; each count has to be taken on its own.
    EXPECT_EQ(lista.Value("QT_FORNECEDORES").toInt(), 1);
    lista.Next();
    EXPECT_EQ(lista.Value("ID_COTACAO").toInt(), 3);
}

TEST(CotacaoRelayTest, ALostCommitIsReportedAsIndeterminate) {
    // Has to come before the database is created, because that already needs the server.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "no Firebird server for the TCP tests";
    teste::BancoCotacao banco(QStringLiteral("CotacaoServidor"),
                              testsupport::BancoTeste::Modo::Servidor);
    banco.ProdutoCotacao(10, "ARROZ 5KG");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    // Stands between the writer and the server port. Declared after banco, it is destroyed first.
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    // Only the port changes, so the writer reaches the same database through the relay while banco
    // keeps its direct route.
    via.port = relay.Porta();
    teste::RegistrarDefinicao("CotacaoRelay", via);
    TRascunhoCotacao r;
    r.Cadastro = QDate(2027, 3, 10);
    r.Descricao = QStringLiteral("REPOSICAO");
    r.Itens = {Item(10, "5")};
    // Arming the relay at this step lets the whole transaction through and cuts the link just at
    // the commit, when the client can no longer tell whether the data was stored.
    DefinirAntesDeConfirmarCotacao([&relay] { relay.Armar(); });
    try {
        GravarCotacao(*CriarRepositorioCotacao("CotacaoRelay"), {}, r);
        ADD_FAILURE() << "reported as stored";
    } catch (const EGravacaoCotacaoIndeterminada& e) {
        // The message can name quotation 1 because the number was taken before the commit whose
        // outcome is unknown.
        EXPECT_TRUE(e.Mensagem().startsWith(
            QString::fromUtf8("Confira a cotação 1 antes de repetir a gravação.\r\n")))
            << e.Mensagem().toStdString();
    }
    // The step holds a reference to the local relay, so it must be removed before the relay goes
    // out of scope; a later commit would otherwise call into a destroyed object.
    DefinirAntesDeConfirmarCotacao({});
    // Confirms that the error came from the cut link and not from an earlier failure.
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace purchasing
