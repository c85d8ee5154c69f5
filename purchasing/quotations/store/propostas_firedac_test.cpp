// The proposals writer and loading on a real database: suppliers added, changed and removed
// with their prices, prices left at 0, a supplier or price row changed by another station, a
// concurrent save refused at once and a lost commit.
#include "purchasing/quotations/store/propostas_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "purchasing/quotations/store/cotacao_firedac.h"
#include "purchasing/quotations/testing/banco_cotacao_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

using platform::base::Currency;
using platform::db::DbError;
using teste::M;
namespace msg = mensagens_propostas;

// M wraps the amount for binding to SQL; this takes the Currency out for a Valor field.
Currency V(const char* valor) {
    return M(valor).value<Currency>();
}

// These terms differ from the 10 DIAS and 30 DDL that FornecedorNaCotacao writes, so a stored row
// shows whether the save updated it.
TFornecedorCotacao Fornecedor(int codigo, bool preferencial = false) {
    TFornecedorCotacao f;
    f.Codigo = codigo;
    f.Preferencial = preferencial;
    f.PrazoEntrega = QStringLiteral("5 DIAS");
    f.PrazoPagamento = QStringLiteral("28");
    return f;
}

class PropostasFireDACTest : public ::testing::Test {
protected:
    // Leaves four price rows at 0: products 10 and 11 for each of suppliers 1 and 2. Supplier 3 is
    // only registered, free for a test to add.
    void SetUp() override {
        banco.ProdutoCotacao(10, "ARROZ 5KG", "0", "0", "UN", "ARZ-5");
        banco.ProdutoCotacao(11, "FEIJAO 1KG");
        banco.Fornecedor(1, "ATACADO NORTE");
        banco.Fornecedor(2, "DISTRIBUIDORA SUL");
        banco.Fornecedor(3, "CEREAIS LESTE");
        banco.Cotacao(1, QDate(2027, 3, 10));
        banco.ProdutoNaCotacao(1, 10, "5");
        banco.ProdutoNaCotacao(1, 11, "2", "12", "CX");
        banco.FornecedorNaCotacao(1, 1);
        banco.FornecedorNaCotacao(1, 2);
    }
    // Goes through GravarPropostas rather than the repository's Gravar, so the checks made before
    // the write are tested too. An empty definition means the fixture's database.
    void Gravar(const TPropostasCotacao& original, const TPropostasCotacao& p,
                const QString& definicao = {}) {
        GravarPropostas(
            *CriarRepositorioPropostas(definicao.isEmpty() ? banco.Definicao() : definicao),
            original, p);
    }
    // Built by hand, not read from the database; of an original, the save uses only the supplier
    // codes. Precos runs 1:10, 1:11, 2:10, 2:11, so Precos[0] is supplier 1's price of product 10.
    TPropostasCotacao Carregadas() {
        TPropostasCotacao p;
        p.Codigo = 1;
        p.Fornecedores = {Fornecedor(1), Fornecedor(2)};
        for (int f : {1, 2})
            for (int produto : {10, 11})
                p.Precos.append({f, produto, Currency(), false});
        return p;
    }
    // The coalesce calls are needed because joining a null gives null and list skips nulls: a
    // supplier without a term would vanish from the text.
    QString Fornecedores() {
        return banco.Texto(
            "select list(X, ' ') from (select ID_FORNECEDOR || ':' || PREFERENCIAL || ':' || "
            "coalesce(PRAZO_ENTREGA, '') || ':' || coalesce(PRAZO_PAGAMENTO, '') as X from "
            "TB_COTACAO_FORNECEDOR where ID_COTACAO = 1 order by ID_FORNECEDOR)");
    }
    teste::BancoCotacao banco;
};

// The refusal has to come before the repository is used: its Gravar would take an empty list as an
// order to delete both suppliers.
TEST_F(PropostasFireDACTest, WithoutSuppliersNothingIsAskedOfTheDatabase) {
    TPropostasCotacao vazia;
    vazia.Codigo = 1;
    try {
        // A definition that names no database: any access would fail otherwise.
        Gravar(Carregadas(), vazia, QStringLiteral("DefinicaoInexistente"));
        ADD_FAILURE() << "accepted";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), msg::kSemFornecedor);
    }
}

TEST_F(PropostasFireDACTest, StoresSuppliersAndPricesAddedChangedAndRemoved) {
    const TPropostasCotacao original = Carregadas();
    TPropostasCotacao p = original;
    p.Fornecedores[0].Preferencial = true;
    p.Fornecedores[0].PrazoEntrega = QStringLiteral("IMEDIATO");
    p.Fornecedores.removeAt(1);  // supplier 2 leaves with its prices
    // Left in the list, these two prices would match no row once supplier 2 is deleted, and the
    // save would fail with kItemAlterado.
    p.Precos.removeIf([](const TPrecoCotacao& x) { return x.Fornecedor == 2; });
    p.Precos[0].Valor = V("21.35");
    p.Precos[0].Preferencial = true;  // supplier 1's price of product 11 stays at 0
    p.Fornecedores.append(Fornecedor(3));
    p.Precos.append({3, 10, V("20.90"), false});
    p.Precos.append({3, 11, V("88"), false});
    Gravar(original, p);
    EXPECT_EQ(Fornecedores(), "1:S:IMEDIATO:28 3:N:5 DIAS:28");
    // The new supplier's rows came from the database and took the prices of the same save.
    EXPECT_EQ(banco.Precos(1), "1:10:21.35:S 1:11:0.00:N 3:10:20.90:N 3:11:88.00:N");

    platform::db::MemoryTable fornecedores, precos, cadastro, produtos;
    CarregarPropostas(1, fornecedores, precos, cadastro, produtos, banco.Definicao());
    EXPECT_EQ(fornecedores.RecordCount(), 2);
    EXPECT_EQ(precos.RecordCount(), 4);
    // Three, though the quotation now has only suppliers 1 and 3: the register is loaded whole.
    EXPECT_EQ(cadastro.RecordCount(), 3);
    cadastro.First();
    EXPECT_EQ(cadastro.Value("FOR_RAZAOSOCIAL").toString(), "ATACADO NORTE");
    ASSERT_EQ(produtos.RecordCount(), 2);
    produtos.First();
    EXPECT_EQ(produtos.Value("PROD_REFERENCIA").toString(), "ARZ-5");
    precos.First();
    EXPECT_EQ(precos.Value("PROD_DESCRICAO").toString(), "ARROZ 5KG");
    EXPECT_EQ(precos.Value("CALC_EMBALAGEM").toString(), "");
}

TEST_F(PropostasFireDACTest, RowsChangedByAnotherStationRefuseTheSave) {
    const TPropostasCotacao original = Carregadas();
    TPropostasCotacao p = original;
    p.Precos[0].Valor = V("10");
    // Supplier 2 removed elsewhere.
    banco.Exec("delete from TB_COTACAO_FORNECEDOR where ID_COTACAO = 1 and ID_FORNECEDOR = 2");
    // Supplier 1's update succeeds first, then supplier 2's matches no row, so the prices are
    // never reached.
    try {
        Gravar(original, p);
        ADD_FAILURE() << "stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Mensagem(), msg::kFornecedorRemovido);
    }
    EXPECT_EQ(banco.Precos(1), "1:10:0.00:N 1:11:0.00:N");
    // Product 11 removed elsewhere: its price rows are gone.
    banco.FornecedorNaCotacao(1, 2);
    banco.Exec("delete from TB_COTACAO_PRODUTO where ID_COTACAO = 1 and ID_PRODUTO = 11");
    try {
        Gravar(original, p);
        ADD_FAILURE() << "stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Mensagem(), msg::kItemAlterado);
    }
    // That save had already set Precos[0] to 10 when the price of product 11 matched no row; the
    // 0.00 shows that the rollback took it back.
    EXPECT_EQ(banco.Precos(1), "1:10:0.00:N 2:10:0.00:N");
    // The quotation deleted elsewhere.
    banco.Exec("delete from TB_COTACAO");
    try {
        Gravar(original, p);
        ADD_FAILURE() << "stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_cotacao::kNaoLocalizada);
    }
}

// The other connection holds the row lock in an open transaction until the save has been refused.
// The four prices still at 0 show that nothing was written.
TEST_F(PropostasFireDACTest, AConcurrentSaveFailsAtOnce) {
    platform::db::Connection outra(banco.Params());
    outra.StartTransaction();
    outra.ExecSQL("select ID_COTACAO from TB_COTACAO where ID_COTACAO = 1 with lock");
    TPropostasCotacao p = Carregadas();
    p.Precos[0].Valor = V("10");
    EXPECT_THROW(Gravar(Carregadas(), p), DbError);
    outra.Rollback();
    EXPECT_EQ(banco.Precos(1), "1:10:0.00:N 1:11:0.00:N 2:10:0.00:N 2:11:0.00:N");
}

// Needs a server reached over TCP, since the relay has to stand between the client and the
// server's port; the fixture's default embedded mode offers no such link.
TEST(PropostasRelayTest, ALostCommitIsReportedAsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "no Firebird server for the TCP tests";
    teste::BancoCotacao banco(QStringLiteral("PropostasServidor"),
                              testsupport::BancoTeste::Modo::Servidor);
    banco.ProdutoCotacao(10, "ARROZ 5KG");
    banco.Fornecedor(1, "ATACADO NORTE");
    banco.Cotacao(1, QDate(2027, 3, 10));
    banco.ProdutoNaCotacao(1, 10, "5");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("PropostasRelay", via);
    TPropostasCotacao p;
    p.Codigo = 1;
    p.Fornecedores = {Fornecedor(1)};
    p.Precos = {{1, 10, V("4"), false}};
    // The hook runs after the last statement, so the cut falls on the commit. A cut at an earlier
    // step would not leave the outcome in doubt.
    DefinirAntesDeConfirmarCotacao([&relay] { relay.Armar(); });
    try {
        // The original is empty, so supplier 1 is inserted and its price row comes with it, ready
        // to take the 4.
        GravarPropostas(*CriarRepositorioPropostas("PropostasRelay"), {}, p);
        ADD_FAILURE() << "reported as stored";
    } catch (const EGravacaoPropostasIndeterminada& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(msg::kGravacaoIndeterminada))
            << e.Mensagem().toStdString();
    }
    // The hook outlives this test and holds a reference to relay, so it must be cleared before
    // relay is destroyed.
    DefinirAntesDeConfirmarCotacao({});
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace purchasing
