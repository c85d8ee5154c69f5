/*
 * Checks the batch margin and price updates against a test database, from the rounding of single
 * prices to the outcome of a commit whose link is cut. The fixture shares one database among its
 * tests: a test inserts products in department 7, runs the update under the test definition and
 * reads the columns back, and TearDown deletes the department again. Products of section 8 are
 * controls that must stay as they were. The last test stands outside the fixture because it needs
 * a server reached over TCP.
 */
#include "products/product/store/atualizacao_comercial.h"

#include "platform/base/currency.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "products/product/testing/banco_produto_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;

// The parse result is dereferenced unchecked, so the text must be a valid amount.
Currency Q(const char* texto) {
    return *Currency::Parse(texto);
}

class AtualizacaoComercialTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco = std::make_unique<teste::BancoProduto>(); }
    static void TearDownTestSuite() { banco.reset(); }
    // A product of department/section 7/7 with the price and decimals flag.
    int Produto(const char* preco, const char* tres = "N", int secao = 7) {
        const int p = banco->InserirProduto("LOTE");
        // The starting values are chosen to make the update visible: the flag begins at S and must
        // become N, the change date begins null and must be filled, and margin 1 differs from the
        // 35.5 written later.
        banco->Exec(
            "update TBPRODUTO set PROD_IDDEPARTAMENTO = 7, PROD_IDSECAO = :S, "
            "PROD_VLRUNITARIO = :V, PROD_UTILIZA3DECIMAIS = :T, PROD_SINCRONIZADO = 'S', "
            "PROD_VLRMARGEM = 1, PROD_DTALTERA = null where PROD_IDPRODUTO = :C",
            {secao, QString::fromLatin1(preco), QString::fromLatin1(tres), p});
        return p;
    }
    static Currency Preco(int p) { return banco->Coluna(p, "PROD_VLRUNITARIO").value<Currency>(); }
    // Deletes by department alone, so the control products of section 8 go too.
    void TearDown() override { banco->Exec("delete from TBPRODUTO where PROD_IDDEPARTAMENTO = 7"); }
    static inline std::unique_ptr<teste::BancoProduto> banco;
};

TEST_F(AtualizacaoComercialTest, PriceChangesRoundByTheEvenRuleAndKeepThePreviousPrice) {
    // The expected price is preco * (1 + percentual / 100) for operation 0 and preco * (1 -
    // percentual / 100) for operation 1, rounded to two decimals, or to three when tres is S.
    const struct {
        const char* preco;
        const char* tres;
        int operacao;  // 0 up, 1 down
        const char* percentual;
        const char* novo;
    } casos[] = {
        {"10.00", "N", 0, "10", "11.00"},
        {"10.00", "N", 1, "10", "9.00"},    // operation 1 passes "D"
        {"10.00", "N", 0, "-10", "9.00"},   // a negative percentage turns the direction
        {"10.25", "N", 0, "10", "11.28"},   // 11.275: tie to the even digit 8
        {"10.35", "N", 0, "10", "11.38"},   // 11.385: tie to the even digit 8
        {"10.05", "N", 0, "5", "10.55"},    // 10.5525: above the tie, up
        {"0.05", "N", 0, "10", "0.06"},     // 0.055: tie, to 6
        {"0.15", "N", 0, "10", "0.16"},     // 0.165: tie, to 6
        {"1.2345", "S", 0, "10", "1.358"},  // 1.35795: three decimals
        {"2.0005", "S", 1, "50", "1.000"},  // 1.00025: below the tie, down
        {"100.00", "N", 1, "100", "0.00"},  // down to zero is allowed
        {"3.33", "N", 0, "0.01", "3.33"},   // 3.330333
    };
    for (const auto& c : casos) {
        const int p = Produto(c.preco, c.tres);
        const int fora = Produto(c.preco, c.tres, 8);  // another section: untouched
        AtualizarPrecoProdutos(7, 7, c.operacao, QString::fromLatin1(c.percentual).toDouble(),
                               teste::BancoProduto::kDefinicao);
        EXPECT_EQ(Preco(p), Q(c.novo)) << c.preco << " " << c.percentual;
        EXPECT_EQ(Preco(fora), Q(c.preco));
        // The 3.33 case rounds back to its old price, so there is no price change from which a
        // previous price could be expected; the flag and date below are still checked for it.
        if (Q(c.novo) != Q(c.preco)) {
            EXPECT_EQ(banco->Coluna(p, "PROD_VLUNITARIO_ANT").value<Currency>(), Q(c.preco))
                << "the trigger keeps the previous price";
        }
        EXPECT_EQ(banco->Coluna(p, "PROD_SINCRONIZADO").toString(), "N");
        EXPECT_FALSE(banco->Coluna(p, "PROD_DTALTERA").isNull());
        EXPECT_EQ(banco->Coluna(fora, "PROD_SINCRONIZADO").toString(), "S");
        // Called by hand between cases, so that the next update meets just its own product in
        // section 7 and not those of earlier rounds.
        TearDown();
    }
}

TEST_F(AtualizacaoComercialTest, APriceBelowZeroChangesNothing) {
    const int a = Produto("10.00");
    const int b = Produto("20.00");
    try {
        // 150 percent off takes 10.00 to -5.00 and 20.00 to -10.00, so both products break the
        // limit.
        AtualizarPrecoProdutos(7, 7, 1, 150, teste::BancoProduto::kDefinicao);
        ADD_FAILURE() << "prices below zero were accepted";
    } catch (const EAtualizacaoComercialIndeterminada&) {
        // This handler stands before the general one, which would otherwise accept the unknown
        // outcome as an ordinary refusal.
        ADD_FAILURE() << "a refusal is not an unknown outcome";
    } catch (const std::exception& e) {
        EXPECT_TRUE(platform::db::ErrorText(e).contains("abaixo de zero"))
            << platform::db::ErrorText(e).toStdString();
    }
    EXPECT_EQ(Preco(a), Q("10.00"));
    EXPECT_EQ(Preco(b), Q("20.00"));
    // The flag still being S shows that the refused update left no side change behind either.
    EXPECT_EQ(banco->Coluna(a, "PROD_SINCRONIZADO").toString(), "S");
}

TEST_F(AtualizacaoComercialTest, MarginOfTheDepartmentAndSection) {
    const int a = Produto("10.00");
    const int fora = Produto("10.00", "N", 8);
    AtualizarMargemProdutos(7, 7, 35.5, teste::BancoProduto::kDefinicao);
    EXPECT_EQ(banco->Coluna(a, "PROD_VLRMARGEM").value<Currency>(), Q("35.5"));
    EXPECT_EQ(banco->Coluna(a, "PROD_SINCRONIZADO").toString(), "N");
    EXPECT_EQ(Preco(a), Q("10.00")) << "the price stays";
    EXPECT_EQ(banco->Coluna(fora, "PROD_VLRMARGEM").value<Currency>(), Q("1"));
}

TEST(AtualizacaoComercialServidorTest, ALostCommitIsReportedAsNotConfirmed) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoProduto banco(testsupport::BancoTeste::Modo::Servidor, "ComercialServidor");
    // Round 0 cuts the margin update and round 1 the price update. Each round has its own relay,
    // because the previous link has been cut.
    for (int caso = 0; caso < 2; ++caso) {
        EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
        testsupport::RelayTcp relay(banco.Params().port);
        platform::db::ConnectionParams viaRelay = banco.Params();
        viaRelay.port = relay.Porta();
        // The definition is registered again in each round, since the new relay may listen on
        // another port.
        teste::RegistrarDefinicao("ComercialRelay", viaRelay);
        try {
            if (caso == 0)
                AtualizarMargemProdutos(1, 1, 10, "ComercialRelay", [&] { relay.Armar(); });
            else
                AtualizarPrecoProdutos(1, 1, 0, 10, "ComercialRelay", [&] { relay.Armar(); });
            ADD_FAILURE() << "the update was reported as done";
        } catch (const EAtualizacaoComercialIndeterminada& e) {
            EXPECT_EQ(e.Mensagem(), kAtualizacaoNaoConfirmada);
        }
        // Proves that the exception came with a link really cut. The stored prices are not
        // checked, because the commit may or may not have reached the server.
        EXPECT_TRUE(relay.Cortou());
    }
}

}  // namespace
}  // namespace products
