/*
 * Exercises the reading, writing and deleting of a product's nutrition row, plus the daily-value
 * arithmetic, against a real test database. Most checks go through GravarInformacaoNutricional,
 * passing the record as last loaded together with the new data, and then look at the table
 * directly with Coluna and Linhas. Conflicts are staged by changing, deleting or locking the row
 * through a second path between the load and the write. The last test calls Gravar itself and cuts
 * the network link at the commit, which needs a server reached over TCP.
 */
#include "products/product/store/nutricional.h"

#include "platform/db/connection.h"
#include "platform/db/write_transaction.h"
#include "products/product/testing/banco_produto_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using framework::TConfirmacaoCadastro;
using platform::base::Currency;
using C = TCampoNutricional;
using namespace mensagens_nutricional;

// The parse result is dereferenced unchecked, so the text must be a valid decimal literal such as
// "30.125".
Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// Starts from the empty record, so fields not set here keep its defaults. Sodium is fixed at
// 12.345, whose three decimals would show any rounding to cents on the way to the table and back.
TDadosNutricionais Dados(int energia, const char* carboidrato, const QVariant& obs) {
    TDadosNutricionais d = RegistroNutricionalVazio().Dados;
    d[int(C::ntPorcao)] = 100;
    d[int(C::ntUnidadePorcao)] = 0;
    d[int(C::ntMedidaCaseira)] = 7;
    d[int(C::ntEnergia)] = energia;
    d[int(C::ntCarboidrato)] = QVariant::fromValue(Valor(carboidrato));
    d[int(C::ntSodio)] = QVariant::fromValue(Valor("12.345"));
    d[int(C::ntObservacao)] = obs;
    return d;
}

// One database serves the whole suite. The tests that touch the table insert a product of their
// own, so their rows don't meet and the tests don't depend on their order.
class NutricionalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco = std::make_unique<teste::BancoProduto>(); }
    static void TearDownTestSuite() { banco.reset(); }
    // The column name is spliced into the text because SQL can't bind an identifier; the product
    // code is a bound parameter.
    static QVariant Coluna(int p, const char* coluna) {
        return banco->Scalar(
            QStringLiteral("select %1 from TB_PRODUTO_NUTRICIONAL where ID_PRODUTO = :P")
                .arg(QString::fromLatin1(coluna)),
            {p});
    }
    // Gives 0 or 1 in these tests, telling a missing row apart from a row whose columns are null,
    // which Coluna alone would not.
    static int Linhas(int p) {
        return banco
            ->Scalar("select count(*) from TB_PRODUTO_NUTRICIONAL where ID_PRODUTO = :P", {p})
            .toInt();
    }
    static inline std::unique_ptr<teste::BancoProduto> banco;
};

// Walks one product through its whole cycle, each step starting from the state the previous one
// left, so the blocks can't be reordered. The records vazio, lido, atual and depois are kept on
// purpose as snapshots that later steps turn stale.
TEST_F(NutricionalTest, InsertUpdateAndDeleteAgainstTheTableAsRead) {
    const int p = banco->InserirProduto("QUEIJO");
    TProdutoNutricionalFireDAC persistencia(teste::BancoProduto::kDefinicao);
    QString mensagem;

    // No row: an empty record with zeros and a null observation.
    const TRegistroNutricional vazio = persistencia.Carregar(p);
    EXPECT_FALSE(vazio.Existe);
    EXPECT_EQ(vazio.Dados[int(C::ntPorcao)].toInt(), 0);
    EXPECT_EQ(vazio.Dados[int(C::ntSodio)].value<Currency>(), Currency());
    EXPECT_TRUE(vazio.Dados[int(C::ntObservacao)].isNull());

    // The rule's refusals come before the database.
    EXPECT_EQ(GravarInformacaoNutricional(persistencia, 0, vazio, false, vazio.Dados, mensagem),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(mensagem, kSelecioneProduto);
    EXPECT_EQ(GravarInformacaoNutricional(persistencia, p, vazio, true, vazio.Dados, mensagem),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(mensagem, kSemInformacoes);

    // Insert, with a null written as null.
    TDadosNutricionais novos = Dados(250, "30.125", QVariant());
    // The empty record holds no null here by itself, so fibre is set to null to prove that null
    // isn't turned into zero on insert.
    novos[int(C::ntFibra)] = QVariant();
    ASSERT_EQ(GravarInformacaoNutricional(persistencia, p, vazio, false, novos, mensagem),
              TConfirmacaoCadastro::ccConfirmada)
        << mensagem.toStdString();
    EXPECT_EQ(Coluna(p, "NUTR_VALOR_ENERGETICO").toInt(), 250);
    EXPECT_EQ(Coluna(p, "NUTR_CARBOIDRATO").value<Currency>(), Valor("30.125"));
    EXPECT_TRUE(Coluna(p, "NUTR_FIBRA").isNull());
    EXPECT_TRUE(Coluna(p, "NUTR_OBS").isNull());

    // Read back: equal to what was written, field by field.
    const TRegistroNutricional lido = persistencia.Carregar(p);
    ASSERT_TRUE(lido.Existe);
    // Compares with the domain's own equality per field, since the variants read back need not
    // carry the same inner type as those written.
    for (int i = 0; i < kCamposNutricionais; ++i)
        EXPECT_TRUE(ValoresNutricionaisIguais(C(i), lido.Dados[i], novos[i])) << i;

    // Writing again with the stale "no row" original is refused and changes nothing.
    EXPECT_EQ(GravarInformacaoNutricional(persistencia, p, vazio, false,
                                          Dados(1, "1", QStringLiteral("X")), mensagem),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(mensagem, kAlteradasOutraSessao);
    // Energy is still 250 and not the 1 that was offered, so the refusal left the row alone.
    EXPECT_EQ(Coluna(p, "NUTR_VALOR_ENERGETICO").toInt(), 250);

    // Update.
    ASSERT_EQ(
        GravarInformacaoNutricional(persistencia, p, lido, false,
                                    Dados(300, "1.5", QStringLiteral("SEM GLUTEN")), mensagem),
        TConfirmacaoCadastro::ccConfirmada)
        << mensagem.toStdString();
    EXPECT_EQ(Coluna(p, "NUTR_OBS").toString(), "SEM GLUTEN");
    // Still one row: the write with an existing original updated in place and did not insert a
    // second.
    EXPECT_EQ(Linhas(p), 1);

    // Changed or deleted in another session since it was read: both refused.
    const TRegistroNutricional atual = persistencia.Carregar(p);
    // Sodium goes from 12.345 to 1 behind the snapshot's back, so the row no longer matches atual
    // and even a deletion must be refused.
    banco->Exec("update TB_PRODUTO_NUTRICIONAL set NUTR_SODIO = 1 where ID_PRODUTO = :P", {p});
    EXPECT_EQ(GravarInformacaoNutricional(persistencia, p, atual, true, atual.Dados, mensagem),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(mensagem, kAlteradasOutraSessao);
    EXPECT_EQ(Linhas(p), 1);
    const TRegistroNutricional depois = persistencia.Carregar(p);
    // Here the row disappears after being read. The write must not bring it back as an insert,
    // which the count of 0 below confirms.
    banco->Exec("delete from TB_PRODUTO_NUTRICIONAL where ID_PRODUTO = :P", {p});
    EXPECT_EQ(GravarInformacaoNutricional(persistencia, p, depois, false, depois.Dados, mensagem),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(mensagem, kAlteradasOutraSessao);
    EXPECT_EQ(Linhas(p), 0);

    // Delete.
    ASSERT_EQ(GravarInformacaoNutricional(persistencia, p, vazio, false, novos, mensagem),
              TConfirmacaoCadastro::ccConfirmada);
    // The original is loaded inside the call, so it matches the row just inserted. The new data is
    // empty because a deletion has nothing to store.
    ASSERT_EQ(
        GravarInformacaoNutricional(persistencia, p, persistencia.Carregar(p), true, {}, mensagem),
        TConfirmacaoCadastro::ccConfirmada)
        << mensagem.toStdString();
    EXPECT_EQ(Linhas(p), 0);
}

// A lock held elsewhere must end in a rejection with a message other than the one for changed
// data.
TEST_F(NutricionalTest, ALockHeldByAnotherSessionRejectsAtOnce) {
    const int p = banco->InserirProduto("PRESUNTO");
    banco->Exec("insert into TB_PRODUTO_NUTRICIONAL (ID_PRODUTO, NUTR_PORCAO) values (:P, 50)",
                {p});
    TProdutoNutricionalFireDAC persistencia(teste::BancoProduto::kDefinicao);
    const TRegistroNutricional original = persistencia.Carregar(p);
    auto outra = framework::CriarConexaoTransacional(teste::BancoProduto::kDefinicao);
    outra->StartTransaction();
    // Writes the value 50 that is already there, so the contents stay equal to the original and
    // only the uncommitted lock can cause the refusal.
    outra->ExecSQL("update TB_PRODUTO_NUTRICIONAL set NUTR_PORCAO = 50 where ID_PRODUTO = :P", {p});
    QString mensagem;
    EXPECT_EQ(
        GravarInformacaoNutricional(persistencia, p, original, true, original.Dados, mensagem),
        TConfirmacaoCadastro::ccRejeitada);
    EXPECT_FALSE(mensagem.isEmpty());
    EXPECT_NE(mensagem, kAlteradasOutraSessao);
    // Releases the lock; the row must have survived the refused deletion.
    outra->Rollback();
    EXPECT_EQ(Linhas(p), 1);
}

// The inputs are picked so that the results are easy to check by hand: 2000 kcal times 4.2 gives
// 8400 kJ, protein 37.5 against 75 gives 50, fat 11 against 55 gives 20. Saturated fat, 1 against
// 22, gives 4.54545..., which must round to 4.5455 at four decimals.
TEST_F(NutricionalTest, DailyValuesOnExactDecimals) {
    TDadosNutricionais d{};
    const auto com = [&d](C campo, const char* valor) {
        d[int(campo)] = QVariant::fromValue(Valor(valor));
    };
    d[int(C::ntEnergia)] = 2000;
    com(C::ntCarboidrato, "300");
    com(C::ntProteina, "37.5");
    com(C::ntGorduraTotal, "11");
    com(C::ntGorduraSaturada, "1");
    com(C::ntFibra, "0");
    com(C::ntSodio, "2400");
    const TValoresDiarios v = CalcularValoresDiarios(d);
    const struct {
        Currency obtido;
        const char* esperado;
    } casos[] = {{v.EnergiaKJ, "8400"}, {v.Energia, "100"},     {v.Carboidrato, "100"},
                 {v.Proteina, "50"},    {v.GorduraTotal, "20"}, {v.GorduraSaturada, "4.5455"},
                 {v.Fibra, "0"},        {v.Sodio, "100"}};
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, Valor(c.esperado)) << c.esperado;
    // Nulls count as zero.
    const TValoresDiarios nada = CalcularValoresDiarios(TDadosNutricionais{});
    EXPECT_EQ(nada.EnergiaKJ, Currency());
    EXPECT_EQ(nada.Sodio, Currency());
}

// When the link drops during the commit, the client can't know whether the server applied it, so
// the outcome must be undetermined and not rejected.
TEST_F(NutricionalTest, ALostCommitIsUndetermined) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoProduto servidor(testsupport::BancoTeste::Modo::Servidor, "NutricionalServidor");
    const int p = servidor.InserirProduto("LINGUICA");
    EXPECT_TRUE(testsupport::GravacaoForcada(servidor.Params()));
    testsupport::RelayTcp relay(servidor.Params().port);
    // Only the port changes: the persistence connects through the relay, while the servidor object
    // keeps its direct link.
    platform::db::ConnectionParams viaRelay = servidor.Params();
    viaRelay.port = relay.Porta();
    teste::RegistrarDefinicao("NutricionalRelay", viaRelay);
    TProdutoNutricionalFireDAC persistencia(QStringLiteral("NutricionalRelay"));
    const TRegistroNutricional original = persistencia.Carregar(p);
    // Arming in this hook, and not earlier, lets the load and the insert pass through the relay,
    // so that the cut falls on the commit.
    persistencia.AntesDeConfirmar = [&] { relay.Armar(); };
    QString mensagem;
    EXPECT_EQ(persistencia.Gravar(p, original, false, Dados(10, "1", QVariant()), mensagem),
              TConfirmacaoCadastro::ccIndeterminada);
    // Proves that the relay did cut the link, so the result above comes from the lost commit and
    // not from another failure.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_EQ(mensagem, kNaoConfirmada);
}

}  // namespace
}  // namespace products
