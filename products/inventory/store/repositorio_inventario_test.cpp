/*
 * Runs the store of inventory counts against a real test database and checks the rows it leaves in
 * TBINVENTARIO and TBINVENTARIOITEM. Novo saves a count through GravarInventarioValidado, Ler
 * reads one back over a connection of its own, and EsperarErro pins the exact message of a
 * refusal. A save is compared with the draft that was loaded, so the cases reload with Ler after
 * changing rows by SQL and then break one thing at a time. The last case needs a server instead of
 * the embedded database, because it cuts a TCP link around the commit.
 */
#include "products/inventory/store/repositorio_inventario.h"

#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "products/product/testing/banco_produto_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;
using platform::db::DbError;
using namespace mensagens_inventario;

// The fixture registers its database under this name and the store calls are given the same name,
// so both sides work on one database.
const QString kDefinicaoInventario = QStringLiteral("InventarioTeste");

// Adds to the product database a product whose tax situation, rate and purchase price are chosen
// by the case, since these decide what the store writes in an item.
class BancoInventario : public teste::BancoProduto {
public:
    BancoInventario()
        : BancoProduto(testsupport::BancoTeste::Modo::Embarcado, kDefinicaoInventario) {}
    // Inserts the product first and then sets the tax fields with an update. Two products of the
    // same situation get the same description, so the cases tell them apart by the code answered
    // here.
    int Produto(const QString& situacao, double icms, double compra = 10) {
        const int p = InserirProduto(QStringLiteral("PRODUTO ") + situacao);
        Exec(
            "update TBPRODUTO set PROD_IDSITTRIBUTARIA = :S, PROD_ICMS = :I, PROD_VLRCOMPRA = :C "
            "where PROD_IDPRODUTO = :P",
            {situacao, icms, compra, p});
        return p;
    }
};

// Reads a count back as the register tab loads it.
TRascunhoInventario Ler(const platform::db::ConnectionParams& params, int codigo) {
    // A separate connection sees only committed rows, which lets a case prove that a refused or
    // rolled back write left nothing behind.
    platform::db::Connection c(params);
    TRascunhoInventario r;
    platform::db::Query q(c);
    q.Open(
        "select INV_DESCRICAO, INV_DTINVENTARIO, INV_DTIMPRESSAO from TBINVENTARIO where "
        "INV_IDINVENTARIO = :C",
        {codigo});
    // A count that does not exist answers the default draft with Codigo not filled, so a matching
    // Codigo in the result proves that the header row is there.
    if (q.Eof())
        return r;
    r.Codigo = codigo;
    r.Descricao = q.Fields(0).AsString();
    r.DataInventario = q.Fields(1).AsDate();
    r.DataImpressao = q.Fields(2).AsDate();
    q.Close();
    // The order by item code gives the positions a meaning: Itens[0] is the item with the lowest
    // code, and the cases index on that.
    q.Open(
        "select INVI_IDINVENTARIOITEM, INVI_IDPRODUTO, INVI_IDUNIDADE, INVI_IDSITTRIBUTARIA, "
        "INVI_QUANTIDADE, INVI_VLRICMS, INVI_VLRUNITARIO from TBINVENTARIOITEM where "
        "INVI_IDINVENTARIO = :C order by INVI_IDINVENTARIOITEM",
        {codigo});
    while (!q.Eof()) {
        TItemInventario i;
        i.Codigo = q.Fields(0).AsInteger();
        i.Produto = q.Fields(1).AsInteger();
        i.Unidade = q.Fields(2).AsString();
        i.Tributacao = q.Fields(3).AsString();
        i.Quantidade = q.Fields(4).AsFloat();
        // Keeps a stored null apart from a rate of 0, which the currency value alone would not
        // show. The store compares this when it checks the loaded draft.
        i.ICMSNulo = q.Fields(5).IsNull();
        i.ICMS = q.Fields(5).AsCurrency();
        i.ValorUnitario = q.Fields(6).AsCurrency();
        r.Itens.append(i);
        q.Next();
    }
    return r;
}

class RepositorioInventarioTest : public framework::teste::TesteComBanco<BancoInventario> {
protected:
    // Builds an item without a code, as a newly typed one has. The unit value is fixed at 3, so
    // the expected total is three times the quantity.
    static TItemInventario Item(int produto, const QString& tributacao, double icms,
                                double quantidade = 2) {
        TItemInventario i;
        i.Produto = produto;
        i.Unidade = QStringLiteral("UN");
        i.Tributacao = tributacao;
        i.ICMS = Currency::FromDoubleBankers(icms);
        i.Quantidade = quantidade;
        i.ValorUnitario = Currency::FromInt(3);
        return i;
    }
    // Saves a new count: the empty original stands for "nothing loaded", and the final true is the
    // permission to write. Answers the code given to the count.
    static int Novo(const QVector<TItemInventario>& itens) {
        TRascunhoInventario r;
        r.Descricao = QStringLiteral("CONTAGEM");
        r.DataInventario = QDate(2025, 12, 31);
        r.DataImpressao = QDate(2026, 1, 2);
        r.Itens = itens;
        TRepositorioInventario repositorio(kDefinicaoInventario);
        return GravarInventarioValidado(repositorio, {}, r, true);
    }
    // Expects a DbError with exactly this message. Returning without an error is a failure, and an
    // exception of another type leaves the helper and fails the case too.
    static void EsperarErro(const std::function<void()>& f, const QString& mensagem) {
        try {
            f();
            ADD_FAILURE() << "no error: " << mensagem.toStdString();
        } catch (const DbError& e) {
            EXPECT_EQ(e.Mensagem(), mensagem);
        }
    }
};

// Shows that the product's situation, not the one carried by the item, decides whether the rate is
// kept. The taxed product keeps the 7 given in the item, not the 18 of its own record, while the
// exempt one is stored with 0.
TEST_F(RepositorioInventarioTest, TheProductsTaxFlagDecidesTheICMSAndTheTotalIsTheDatabases) {
    const int tributado = banco_->Produto("T", 18);
    const int isento = banco_->Produto("I", 18);
    // The item shows a taxed situation and a rate, but its product is exempt: ICMS 0.
    const int codigo = Novo({Item(tributado, "T", 7), Item(isento, "T", 7, 2.5)});
    const TRascunhoInventario r = Ler(banco_->Params(), codigo);
    ASSERT_EQ(r.Itens.size(), 2);
    EXPECT_EQ(r.Itens[0].ICMS, Currency::FromInt(7));
    EXPECT_EQ(r.Itens[1].ICMS, Currency());
    // The total is read from the column itself because the draft read by Ler does not carry it:
    // 2.5 at 3 each gives 7.5.
    EXPECT_EQ(banco_
                  ->Scalar("select INVI_VLRTOTAL from TBINVENTARIOITEM where "
                           "INVI_IDINVENTARIOITEM = :I",
                           {r.Itens[1].Codigo})
                  .value<Currency>(),
              *Currency::Parse(QStringLiteral("7,5")));
    EXPECT_EQ(
        banco_
            ->Scalar("select INV_SITUACAO from TBINVENTARIO where INV_IDINVENTARIO = :C", {codigo})
            .toString(),
        QStringLiteral("A"));
}

// Covers a save that deletes, changes and inserts items at once, and then the refusals when the
// stored rows no longer match the loaded draft.
TEST_F(RepositorioInventarioTest, AnEditedCountIsSavedAgainstItsLoadedDraft) {
    const int p = banco_->Produto("T", 12);
    const int q = banco_->Produto("T", 12);
    // Product p appears twice, so an item can only be matched by its own code and not by its
    // product.
    const int codigo = Novo({Item(p, "T", 12), Item(q, "T", 12), Item(p, "T", 12, 5)});
    // A stored null ICMS matches a loaded null ICMS.
    banco_->Exec(
        "update TBINVENTARIOITEM set INVI_VLRICMS = null where INVI_IDINVENTARIO = :C "
        "and INVI_IDPRODUTO = :P",
        {codigo, q});
    TRascunhoInventario original = Ler(banco_->Params(), codigo);
    TRascunhoInventario editado = original;
    editado.Descricao = QStringLiteral("CONTAGEM REVISTA");
    // Takes out the item of q, changes the quantity of the first p item from 2 to 9 and adds a new
    // q item. Three items minus one plus one leaves three, with the changed one still first.
    editado.Itens.removeAt(1);
    editado.Itens[0].Quantidade = 9;
    editado.Itens.append(Item(q, "T", 12, 1));
    TRepositorioInventario repositorio(kDefinicaoInventario);
    EXPECT_EQ(GravarInventarioValidado(repositorio, original, editado, true), codigo);
    TRascunhoInventario gravado = Ler(banco_->Params(), codigo);
    EXPECT_EQ(gravado.Descricao, QStringLiteral("CONTAGEM REVISTA"));
    ASSERT_EQ(gravado.Itens.size(), 3);
    EXPECT_EQ(gravado.Itens[0].Quantidade, 9);

    // The draft now stale: another user deleted an item, then changed the header.
    banco_->Exec("delete from TBINVENTARIOITEM where INVI_IDINVENTARIOITEM = :I",
                 {gravado.Itens[2].Codigo});
    // The same draft is passed as original and as new content, so nothing was edited and the
    // refusal can only come from the comparison with the stored rows.
    EsperarErro([&] { repositorio.Gravar(gravado, gravado); }, kItensAlterados);
    // Reloading clears the previous difference. Without it the next refusal would still be caused
    // by the deleted item and would prove nothing about the changed quantity.
    gravado = Ler(banco_->Params(), codigo);
    banco_->Exec("update TBINVENTARIOITEM set INVI_QUANTIDADE = 4 where INVI_IDINVENTARIOITEM = :I",
                 {gravado.Itens[0].Codigo});
    EsperarErro([&] { repositorio.Gravar(gravado, gravado); }, kItensAlterados);
    gravado = Ler(banco_->Params(), codigo);
    banco_->Exec("update TBINVENTARIO set INV_DESCRICAO = 'OUTRO' where INV_IDINVENTARIO = :C",
                 {codigo});
    EsperarErro([&] { repositorio.Gravar(gravado, gravado); }, kCabecalhoAlterado);
    // Three items less the one deleted by SQL leaves two: the refused saves neither restored nor
    // removed a row.
    EXPECT_EQ(Ler(banco_->Params(), codigo).Itens.size(), 2);

    // All items removed: the header stays.
    gravado = Ler(banco_->Params(), codigo);
    TRascunhoInventario vazio = gravado;
    vazio.Itens.clear();
    repositorio.Gravar(gravado, vazio);
    EXPECT_EQ(Ler(banco_->Params(), codigo).Itens.size(), 0);
    EXPECT_EQ(Ler(banco_->Params(), codigo).Codigo, codigo);
}

// Covers both ways in which two users collide on a count: a draft gone stale after the other's
// commit, and a header row still locked by an open transaction.
TEST_F(RepositorioInventarioTest, TwoSessionsOnOneCountTheSecondIsRefused) {
    const int p = banco_->Produto("T", 12);
    const int codigo = Novo({Item(p, "T", 12)});
    const TRascunhoInventario original = Ler(banco_->Params(), codigo);
    TRascunhoInventario primeiro = original, segundo = original;
    primeiro.Descricao = QStringLiteral("PRIMEIRO");
    segundo.Descricao = QStringLiteral("SEGUNDO");
    TRepositorioInventario a(kDefinicaoInventario), b(kDefinicaoInventario);
    a.Gravar(original, primeiro);
    // The first save changed the description, so the header no longer equals the draft both
    // sessions started from, and the second save must not overwrite it.
    EsperarErro([&] { b.Gravar(original, segundo); }, kCabecalhoAlterado);
    // While one holds the header's lock, the other fails at once.
    platform::db::Connection outra(banco_->Params());
    // The update stays uncommitted on purpose, because it is the open transaction that keeps the
    // row locked.
    outra.StartTransaction();
    outra.ExecSQL("update TBINVENTARIO set INV_DESCRICAO = 'PRESO' where INV_IDINVENTARIO = :C",
                  {codigo});
    // Ler still sees the committed PRIMEIRO and not the pending PRESO. The draft is therefore
    // current, and the failure below comes from the lock and not from a stale header.
    const TRascunhoInventario atual = Ler(banco_->Params(), codigo);
    EXPECT_THROW(b.Gravar(atual, segundo), DbError);
    outra.Rollback();
    EXPECT_EQ(Ler(banco_->Params(), codigo).Descricao, QStringLiteral("PRIMEIRO"));
}

// Checks that a closed count can no longer be closed, deleted or saved, and that closing looks at
// the resulting situation instead of relying on the procedure having run.
TEST_F(RepositorioInventarioTest, ClosedCountsAreRefusedAndClosingChecksTheProcedure) {
    const int p = banco_->Produto("T", 12);
    const int codigo = Novo({Item(p, "T", 12)});
    FecharInventario(codigo, kDefinicaoInventario);
    EXPECT_EQ(
        banco_
            ->Scalar("select INV_SITUACAO from TBINVENTARIO where INV_IDINVENTARIO = :C", {codigo})
            .toString(),
        QStringLiteral("F"));
    EsperarErro([&] { FecharInventario(codigo, kDefinicaoInventario); }, kPrecisaAbertoFechar);
    EsperarErro([&] { ExcluirInventario(codigo, kDefinicaoInventario); }, kPrecisaAberto);
    const TRascunhoInventario fechado = Ler(banco_->Params(), codigo);
    TRepositorioInventario repositorio(kDefinicaoInventario);
    EsperarErro([&] { repositorio.Gravar(fechado, fechado); }, kPrecisaAberto);
    // A code that does not exist gets the same message as a count that is already closed.
    EsperarErro([&] { FecharInventario(987654, kDefinicaoInventario); }, kPrecisaAbertoFechar);

    // A procedure that leaves the count open: nothing is committed.
    const int aberto = Novo({Item(p, "T", 12)});
    // This body changes the description but not the situation. The close has to notice that the
    // count is still open, raise, and take the description change back as well.
    banco_->Exec(
        "alter procedure PR_INVENTARIO_FECHAR (CODIGO integer) as begin update "
        "TBINVENTARIO set INV_DESCRICAO = 'TOCADO' where INV_IDINVENTARIO = :CODIGO; end");
    EsperarErro([&] { FecharInventario(aberto, kDefinicaoInventario); }, kFechamentoNaoRegistrado);
    EXPECT_EQ(Ler(banco_->Params(), aberto).Descricao, QStringLiteral("CONTAGEM"));
    // Gives the procedure a body that closes again, so the altered one does not stay in the
    // database.
    banco_->Exec(
        "alter procedure PR_INVENTARIO_FECHAR (CODIGO integer) as begin update "
        "TBINVENTARIO set INV_SITUACAO = 'F' where INV_IDINVENTARIO = :CODIGO and "
        "INV_SITUACAO = 'A'; end");

    // The failed close left the count open, which is why it can still be deleted here. The query
    // after it shows that its items went with the header.
    ExcluirInventario(aberto, kDefinicaoInventario);
    EXPECT_EQ(
        banco_
            ->Scalar("select count(*) from TBINVENTARIOITEM where INVI_IDINVENTARIO = :C", {aberto})
            .toInt(),
        0);
}

// Covers the two ways of making a count without typing it, from collector counts and from stock
// movements, and the rate each product receives.
TEST_F(RepositorioInventarioTest, CollectorCountsAndStockMakeOpenCountsWithTheImportRules) {
    const int zero = banco_->Produto("T", 0, 4.5);
    const int isento = banco_->Produto("I", 0, 2);
    const int dezoito = banco_->Produto("T", 18, 1);
    // Four counts go in and three items come out, because product 987654 does not exist. The
    // others keep the order given, not the order of their codes.
    const int codigo =
        GravarContagensInventario({{dezoito, 3}, {zero, 2.5}, {isento, 1}, {987654, 8}},
                                  QDate(2025, 12, 31), kDefinicaoInventario);
    const TRascunhoInventario r = Ler(banco_->Params(), codigo);
    EXPECT_EQ(r.Descricao, QStringLiteral("IMP. ESTOQUE ATE O DIA: 31/12/2025"));
    EXPECT_EQ(r.DataImpressao, QDate(2025, 12, 31));
    ASSERT_EQ(r.Itens.size(), 3);
    EXPECT_EQ(r.Itens[0].Produto, dezoito);
    // The rates follow three cases: a taxed product with 18 keeps it, a taxed product with 0 gets
    // 12, and an exempt product gets 0.
    EXPECT_EQ(r.Itens[0].ICMS, Currency::FromInt(18));
    EXPECT_EQ(r.Itens[1].ICMS, Currency::FromInt(12));
    EXPECT_EQ(r.Itens[1].ValorUnitario, *Currency::Parse(QStringLiteral("4,5")));
    EXPECT_EQ(r.Itens[1].Quantidade, 2.5);
    EXPECT_EQ(r.Itens[2].ICMS, Currency());

    // From stock at the end of a date: only products with a positive balance then.
    banco_->Exec(
        "insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO) "
        "values (61, 'ENTRADA', 'E')");
    // Inserts one stock movement. Entries and exits share movement type 61, and EST_TIPO alone
    // gives the direction.
    const auto mover = [&](int produto, const QDate& dia, double q, const char* tipo) {
        banco_->Exec(
            "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
            "EST_QUANTIDADE, EST_TIPO, EST_USUARIO, EST_DTLANCAMENTO) values (:P, 61, "
            ":D, :Q, :T, 'X', current_timestamp)",
            {produto, dia, q, QString::fromLatin1(tipo)});
    };
    // Up to 30/06/2024 the first product has 5, the second has 2 - 2 = 0, and the third has
    // nothing because its 9 enter on 1 July. Only the first may appear in the count.
    mover(zero, QDate(2024, 6, 1), 5, "E");
    mover(isento, QDate(2024, 6, 1), 2, "E");
    mover(isento, QDate(2024, 6, 2), 2, "S");
    mover(dezoito, QDate(2024, 7, 1), 9, "E");
    // CriarInventarioDoEstoque answers no code, so the new count is found by comparing the highest
    // code before and after the call.
    const int antes = banco_->Scalar("select max(INV_IDINVENTARIO) from TBINVENTARIO").toInt();
    CriarInventarioDoEstoque(QDate(2024, 6, 30), kDefinicaoInventario);
    const int novo = banco_->Scalar("select max(INV_IDINVENTARIO) from TBINVENTARIO").toInt();
    ASSERT_GT(novo, antes);
    const TRascunhoInventario estoque = Ler(banco_->Params(), novo);
    EXPECT_EQ(estoque.Descricao, QStringLiteral("IMP. ESTOQUE ATE O DIA: 30/06/2024"));
    ASSERT_EQ(estoque.Itens.size(), 1);
    EXPECT_EQ(estoque.Itens[0].Produto, zero);
    EXPECT_EQ(estoque.Itens[0].Quantidade, 5);
    EXPECT_EQ(estoque.Itens[0].ICMS, Currency::FromInt(12));
}

TEST(RepositorioInventarioServidorTest, ALostCommitOfASaveOrOfTheStockCountIsUndetermined) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoProduto banco(testsupport::BancoTeste::Modo::Servidor, "InventarioServidor");
    const int p = banco.InserirProduto("CORTADO");
    // Pass 0 cuts the link during a save of a draft, and pass 1 during the creation of a count
    // from stock.
    for (int caso = 0; caso < 2; ++caso) {
        EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
        testsupport::RelayTcp relay(banco.Params().port);
        // Only the copy goes through the relay. The database object keeps its direct port, so
        // cutting the relay does not disturb it.
        platform::db::ConnectionParams viaRelay = banco.Params();
        viaRelay.port = relay.Porta();
        teste::RegistrarDefinicao("InventarioRelay", viaRelay);
        try {
            if (caso == 0) {
                TRascunhoInventario r;
                r.Descricao = QStringLiteral("RELAY");
                r.DataInventario = r.DataImpressao = QDate(2025, 1, 1);
                TItemInventario i;
                i.Produto = p;
                i.Unidade = QStringLiteral("UN");
                i.Tributacao = QStringLiteral("T");
                r.Itens = {i};
                TRepositorioInventario repositorio(QStringLiteral("InventarioRelay"));
                // Arming the relay only in this hook lets the connection and the earlier
                // statements through, so what gets lost belongs to the commit.
                repositorio.DefinirAntesDeConfirmar([&] { relay.Armar(); });
                repositorio.Gravar({}, r);
            } else {
                CriarInventarioDoEstoque(QDate(2025, 1, 1), QStringLiteral("InventarioRelay"),
                                         [&] { relay.Armar(); });
            }
            ADD_FAILURE() << "the write was reported as done";
        } catch (const EGravacaoInventarioIndeterminada& e) {
            EXPECT_TRUE(e.Mensagem().startsWith(kConfira)) << e.Mensagem().toStdString();
        }
        // Proves that the link was really cut, so the error above was not raised for some other
        // reason.
        EXPECT_TRUE(relay.Cortou());
    }
}

}  // namespace
}  // namespace products
