/*
 * Runs the scale keyboard functions against a test database and reads the key column back after
 * the calls. Products are inserted with their key and scale flag by direct SQL, so the starting
 * state does not depend on the functions being tested. One test walks three products through a
 * chain of bindings; the other numbers, lists and clears a larger set.
 */
#include "products/product/store/teclado_balanca.h"

#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "products/product/testing/banco_produto_teste.h"

#include <gtest/gtest.h>

namespace products {
namespace {

class TecladoBalancaTest : public ::testing::Test {
protected:
    void SetUp() override { banco = std::make_unique<teste::BancoProduto>(); }
    int Balanca(const QString& descricao, int tecla = 0, const char* balanca = "S") {
        const int p = banco->InserirProduto(descricao);
        // InserirProduto does not write the two scale columns, so a second statement sets them.
        banco->Exec(
            "update TBPRODUTO set PROD_BALANCA = :B, PROD_TECLABALANCA = :T where "
            "PROD_IDPRODUTO = :C",
            {QString::fromLatin1(balanca), tecla, p});
        return p;
    }
    int Tecla(int p) { return banco->Coluna(p, "PROD_TECLABALANCA").toInt(); }
    std::unique_ptr<teste::BancoProduto> banco;
};

TEST_F(TecladoBalancaTest, BindingFreesTheKeyAndAProductHoldsOneKey) {
    const int a = Balanca("A", 5);
    const int b = Balanca("B", 7);
    const int fora = Balanca("NAO PESAVEL", 0, "N");
    // The cases form a chain, each starting from the keys the one before it left, so their order
    // matters. From A=5 and B=7, the first gives A=0 and B=5, the second frees 5, the third puts A
    // on 9, and both refusals must leave that 9 alone.
    const struct {
        const char* caso;
        int tecla, produto;
        int a, b;  // the keys afterwards
        bool recusa;
    } casos[] = {
        {"key 5 to B: A loses it, B's old key 7 is freed", 5, b, 0, 5, false},
        {"product 0 only frees the key", 5, 0, 0, 0, false},
        {"A takes key 9", 9, a, 9, 0, false},
        {"not a scale product: refused, the holder keeps it", 9, fora, 9, 0, true},
        {"a product that does not exist: refused", 9, 999999, 9, 0, true},
    };
    for (const auto& c : casos) {
        try {
            DefinirTeclaBalanca(c.tecla, c.produto, teste::BancoProduto::kDefinicao);
            // Reached only when the call returned, so this is the check that fails if an expected
            // refusal does not happen.
            EXPECT_FALSE(c.recusa) << c.caso;
        } catch (const std::exception& e) {
            EXPECT_TRUE(c.recusa) << c.caso;
            EXPECT_EQ(platform::db::ErrorText(e), kProdutoForaDaBalanca) << c.caso;
        }
        EXPECT_EQ(Tecla(a), c.a) << c.caso;
        EXPECT_EQ(Tecla(b), c.b) << c.caso;
        EXPECT_EQ(Tecla(fora), 0) << c.caso;
    }
}

TEST_F(TecladoBalancaTest, NumberingGivesTheFirst64ByDescriptionAndClearingFreesAll) {
    // Filled by prepending, so index 0 ends up as PESAVEL 01, and the two-digit padding makes text
    // order match numeric order. All 70 start on key 1, so the last six show whether old keys are
    // cleared.
    QVector<int> produtos;
    // 70 scale products whose descriptions sort in the reverse of their codes.
    for (int i = 70; i >= 1; --i)
        produtos.prepend(Balanca(QStringLiteral("PESAVEL %1").arg(i, 2, 10, QLatin1Char('0')), 1));
    const int outro = Balanca("NAO PESAVEL", 3, "N");
    NumerarTeclasBalanca(teste::BancoProduto::kDefinicao);
    // Index 0 expects key 1, index 63 expects key 64, and 64 to 69 expect 0.
    for (int i = 0; i < 70; ++i)
        EXPECT_EQ(Tecla(produtos[i]), i < 64 ? i + 1 : 0) << i;
    EXPECT_EQ(Tecla(outro), 3) << "only scale products";
    auto consulta = ConsultarProdutosBalanca(teste::BancoProduto::kDefinicao);
    EXPECT_EQ(consulta->FieldByName("PROD_DESCRICAO").AsString(), "PESAVEL 01");
    consulta->Close();
    LimparTeclasBalanca(teste::BancoProduto::kDefinicao);
    EXPECT_EQ(banco
                  ->Scalar("select count(*) from TBPRODUTO where PROD_TECLABALANCA <> 0 and "
                           "PROD_BALANCA = 'S'")
                  .toInt(),
              0);
    EXPECT_EQ(Tecla(outro), 3);
}

}  // namespace
}  // namespace products
