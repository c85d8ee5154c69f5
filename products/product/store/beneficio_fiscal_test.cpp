/*
 * Exercises loading and saving of benefit codes against a test database, including the ways in
 * which a save must be refused. The fixture reduces the CST table to three known rows, so the
 * tests can address entries by position. Each scenario loads a list, lets something change in the
 * database or in the codes, saves, and then compares the result, the message and the rows actually
 * stored. The first test is one long sequence whose steps build on the rows left by the step
 * before, so their order matters.
 */
#include "products/product/store/beneficio_fiscal.h"

#include "platform/db/connection.h"
#include "products/product/testing/banco_produto_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using framework::TConfirmacaoCadastro;
using namespace mensagens_beneficio_fiscal;

class BeneficioFiscalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco = std::make_unique<teste::BancoProduto>();
        // The CSTs already in the table are replaced so that positions 0, 1 and 2 are surely 00,
        // 20 and 40.
        banco->Exec("delete from TBCSTB");
        for (const char* cst : {"00", "20", "40"})
            banco->Exec("insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values (:C, :D)",
                        {QString::fromLatin1(cst), QStringLiteral("CST ") + cst});
    }
    static void TearDownTestSuite() { banco.reset(); }
    // Reads through a connection of its own, so it shows what was committed and not what a
    // repository still holds in a transaction. Each row becomes text such as 20=OLD, in CST order.
    static QStringList Gravados(int p) {
        platform::db::Connection c(banco->Params());
        QStringList r;
        platform::db::Query q(c);
        q.Open("select CST, CBENEF from TB_PRODUTO_CBENEF where ID_PRODUTO = :P order by CST", {p});
        while (!q.Eof()) {
            r << q.Fields(0).AsString().trimmed() + '=' + q.Fields(1).AsString();
            q.Next();
        }
        return r;
    }
    static inline std::unique_ptr<teste::BancoProduto> banco;
};

TEST_F(BeneficioFiscalTest, SavesTheNonBlankCodesAndRefusesStaleOrLongOnes) {
    const int p = banco->InserirProduto("BENEFICIO");
    banco->Exec("insert into TB_PRODUTO_CBENEF (ID_PRODUTO, CST, CBENEF) values (:P, '20', 'OLD')",
                {p});
    TRepositorioBeneficioFiscalProdutoFireDAC repo(teste::BancoProduto::kDefinicao);
    const QVector<TBeneficioFiscalProduto> original = repo.Carregar(p);
    // Stops the test here on a wrong size, since the lines below index up to position 2.
    ASSERT_EQ(original.size(), 3);
    EXPECT_EQ(original[0].CST, "00");
    EXPECT_EQ(original[0].Descricao, "CST 00");
    EXPECT_EQ(original[1].Codigo, "OLD");
    EXPECT_TRUE(original[2].Codigo.isEmpty());

    // Builds the edited list from the loaded one, changing only the codes of 00, 20 and 40 in that
    // order; the CSTs must stay as loaded.
    const auto com = [&](const QString& a, const QString& b, const QString& c) {
        QVector<TBeneficioFiscalProduto> v = original;
        v[0].Codigo = a;
        v[1].Codigo = b;
        v[2].Codigo = c;
        return v;
    };
    QString mensagem;
    // 11 characters: refused before the database.
    EXPECT_EQ(GravarBeneficiosFiscais(repo, p, original, com("", "ABCDEFGHIJK", ""), mensagem),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(mensagem, kCodigoLongo.arg("20"));
    // The old row is still there, so the refusal came before the delete.
    EXPECT_EQ(Gravados(p), QStringList{"20=OLD"});
    // 10 characters and blanks only (not stored).
    EXPECT_EQ(
        GravarBeneficiosFiscais(repo, p, original, com("ABCDEFGHIJ", "   ", "SP123"), mensagem),
        TConfirmacaoCadastro::ccConfirmada)
        << mensagem.toStdString();
    // The row 20=OLD is gone: the save deletes all rows first and then skips the code made of
    // blanks.
    EXPECT_EQ(Gravados(p), (QStringList{"00=ABCDEFGHIJ", "40=SP123"}));

    // Someone else changed a code since the load.
    const QVector<TBeneficioFiscalProduto> lido = repo.Carregar(p);
    // Changes the row behind the repository's back, so lido is stale when it is passed as
    // Original.
    banco->Exec(
        "update TB_PRODUTO_CBENEF set CBENEF = 'OUTRO' where ID_PRODUTO = :P and CST = '40'", {p});
    EXPECT_EQ(GravarBeneficiosFiscais(repo, p, lido, com("", "", ""), mensagem),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(mensagem, kBeneficiosAlterados);
    EXPECT_EQ(Gravados(p), (QStringList{"00=ABCDEFGHIJ", "40=OUTRO"}));

    // A CST added meanwhile.
    const QVector<TBeneficioFiscalProduto> antes = repo.Carregar(p);
    banco->Exec("insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('90', 'CST 90')");
    // The stored list now has four entries against three in antes, so the count check answers
    // before any code is compared.
    EXPECT_EQ(GravarBeneficiosFiscais(repo, p, antes, antes, mensagem),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(mensagem, kCSTsAlterados);
    // Brings the table back to three CSTs, for the steps below and the other test of this fixture.
    banco->Exec("delete from TBCSTB where CSTB_IDCSTB = '90'");

    // Clearing every code deletes all the product's rows.
    const QVector<TBeneficioFiscalProduto> atual = repo.Carregar(p);
    EXPECT_EQ(GravarBeneficiosFiscais(repo, p, atual, com("", "", ""), mensagem),
              TConfirmacaoCadastro::ccConfirmada);
    EXPECT_TRUE(Gravados(p).isEmpty());

    // A product deleted meanwhile.
    const int q = banco->InserirProduto("APAGADO");
    // Loaded while the product still exists; the CST list itself would still match after the
    // delete, so only the product check can refuse the save.
    const QVector<TBeneficioFiscalProduto> dele = repo.Carregar(q);
    banco->Exec("delete from TBPRODUTO where PROD_IDPRODUTO = :P", {q});
    EXPECT_EQ(GravarBeneficiosFiscais(repo, q, dele, dele, mensagem),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(mensagem, kProdutoIndisponivel);
}

TEST_F(BeneficioFiscalTest, ALockHeldByAnotherSessionRejectsAtOnce) {
    const int p = banco->InserirProduto("TRAVADO");
    TRepositorioBeneficioFiscalProdutoFireDAC repo(teste::BancoProduto::kDefinicao);
    const QVector<TBeneficioFiscalProduto> original = repo.Carregar(p);
    platform::db::Connection outro(banco->Params());
    outro.StartTransaction();
    // The update stays uncommitted, so this session keeps the product row locked while the save
    // asks for the same lock.
    outro.ExecSQL("update TBPRODUTO set PROD_DESCRICAO = 'TRAVADO' where PROD_IDPRODUTO = :P", {p});
    QVector<TBeneficioFiscalProduto> alterado = original;
    alterado[0].Codigo = "X1";
    QString mensagem;
    EXPECT_EQ(GravarBeneficiosFiscais(repo, p, original, alterado, mensagem),
              TConfirmacaoCadastro::ccRejeitada);
    // The text comes from the database error, so only its presence is checked. Failing at the
    // lock, before the commit was requested, is what makes this a rejection and not an
    // undetermined result.
    EXPECT_FALSE(mensagem.isEmpty());
    outro.Rollback();
    EXPECT_TRUE(Gravados(p).isEmpty());
}

// Cuts the link at the commit to check that the save neither claims success nor a plain rejection.
TEST(BeneficioFiscalServidorTest, ALostCommitIsUndetermined) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoProduto banco(testsupport::BancoTeste::Modo::Servidor, "CBenefServidor");
    const int p = banco.InserirProduto("PERDIDO");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams viaRelay = banco.Params();
    viaRelay.port = relay.Porta();
    teste::RegistrarDefinicao("CBenefRelay", viaRelay);
    // Only the repository goes through the relay; banco keeps its direct link to the server.
    TRepositorioBeneficioFiscalProdutoFireDAC repo("CBenefRelay");
    const QVector<TBeneficioFiscalProduto> original = repo.Carregar(p);
    ASSERT_FALSE(original.isEmpty());
    QVector<TBeneficioFiscalProduto> alterado = original;
    alterado[0].Codigo = "RJ000001";
    // Arming the relay in the hook lets the load, the lock and the inserts pass, so that the
    // commit is what meets the cut.
    repo.AntesDeConfirmar = [&] { relay.Armar(); };
    QString mensagem;
    EXPECT_EQ(GravarBeneficiosFiscais(repo, p, original, alterado, mensagem),
              TConfirmacaoCadastro::ccIndeterminada);
    // Only the start is compared, because a failure to close the broken connection adds its own
    // text to the message.
    EXPECT_TRUE(mensagem.startsWith(kGravacaoIndeterminada)) << mensagem.toStdString();
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace products
