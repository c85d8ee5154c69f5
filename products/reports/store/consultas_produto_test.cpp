/*
 * Checks the kit report and the changed-price report against an embedded test database that the
 * tests fill with products, kits and promotions. The report classes open their own connections, so
 * they are given the same definition name as the test database. Expected values are worked out
 * from the prices each test inserts.
 */
#include "products/reports/store/consultas_produto.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "products/product/testing/banco_produto_teste.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;

// Shared by the test database and the report objects; with two different names the reports would
// not be pointed at the rows inserted here.
const QString kDefinicaoRelatorios = QStringLiteral("RelatoriosProdutoTeste");

class BancoRelatorios : public teste::BancoProduto {
public:
    BancoRelatorios()
        : BancoProduto(testsupport::BancoTeste::Modo::Embarcado, kDefinicaoRelatorios) {}
    // Inserts a product, sets its sale and purchase prices and returns its code for later updates.
    int Preco(const QString& descricao, double venda, double compra = 0) {
        const int p = InserirProduto(descricao);
        Exec(
            "update TBPRODUTO set PROD_VLRUNITARIO = :V, PROD_VLRCOMPRA = :C where "
            "PROD_IDPRODUTO = :P",
            {venda, compra, p});
        return p;
    }
};

class RelatoriosProdutoTest : public framework::teste::TesteComBanco<BancoRelatorios> {};

TEST_F(RelatoriosProdutoTest, KitsSumTheirComponentsAtSalePriceAndShowTheDifference) {
    const int kit = banco_->Preco("CESTA", 10);
    // Inserted second but first by description, so it proves the sort and also makes the component
    // walk step over an empty kit before it reaches CESTA.
    const int vazio = banco_->Preco("AAA KIT VAZIO", 7);
    banco_->Exec("update TBPRODUTO set PROD_PERMITE_KIT = 'S' where PROD_IDPRODUTO in (:A, :B)",
                 {kit, vazio});
    int custo = 0;
    // The sale prices 1, 2 and 3 come with purchase prices 0.5, 1 and 1.5, one unit of each, which
    // gives the total of 6 and the difference of 4 checked below.
    for (double venda : {1.0, 2.0, 3.0}) {
        const int c =
            banco_->Preco(QStringLiteral("COMPONENTE %1").arg(venda), venda, ++custo * 0.5);
        banco_->Exec(
            "insert into TB_PRODUTO_KIT (ID_PRODUTO, ID_PRODUTO_KIT, QUANTIDADE) values "
            "(:K, :C, 1)",
            {kit, c});
    }
    // The totals must be the same in both modes; only the component list may differ.
    for (const bool analitico : {false, true}) {
        const TDadosRelatorioKits d =
            TConsultaRelatorioKitsFireDAC(kDefinicaoRelatorios).Consultar(analitico);
        ASSERT_EQ(d.Kits.size(), 2);
        EXPECT_EQ(d.Kits[0].Codigo, vazio);  // by description
        EXPECT_EQ(d.Kits[0].TotalRegistros, 0);
        EXPECT_EQ(d.Kits[0].TotalVenda, Currency());
        EXPECT_EQ(d.Kits[0].Diferenca, Currency());
        EXPECT_EQ(d.Kits[1].TotalRegistros, 3);
        EXPECT_EQ(d.Kits[1].TotalVenda, Currency::FromInt(6));
        EXPECT_EQ(d.Kits[1].Diferenca, Currency::FromInt(4));
        EXPECT_EQ(d.Kits[1].Componentes.size(), analitico ? 3 : 0);
        if (analitico) {
            // Components come by code, so index 2 is the last one inserted as long as codes rise
            // with insertion: sale 3, cost 1.5.
            EXPECT_EQ(d.Kits[1].Componentes[2].Venda, Currency::FromInt(3));
            EXPECT_EQ(d.Kits[1].Componentes[2].Custo, *Currency::Parse(QStringLiteral("1,5")));
            EXPECT_TRUE(d.Kits[0].Componentes.isEmpty());
        }
        EXPECT_EQ(d.EmpresaNome, QStringLiteral("EMPRESA TESTE"));
    }
}

TEST_F(RelatoriosProdutoTest, ChangedPricesShowThePromotionInForceAndCheckThePeriod) {
    const QDate hoje = QDate::currentDate();
    const int a = banco_->Preco("B ALTERADO", 20);
    const int b = banco_->Preco("A EM PROMOCAO", 30);
    const int fora = banco_->Preco("FORA DO PERIODO", 30);
    // The last second of today, which the period from today to today must still include.
    banco_->Exec(
        "update TBPRODUTO set PROD_DTALTERAVENDA = :D, PROD_VLUNITARIO_ANT = 18 where "
        "PROD_IDPRODUTO in (:A, :B)",
        {QDateTime(hoje, QTime(23, 59, 59)), a, b});
    // Changed three days ago, so it must stay out of the report.
    banco_->Exec("update TBPRODUTO set PROD_DTALTERAVENDA = :D where PROD_IDPRODUTO = :P",
                 {QDateTime(hoje.addDays(-3), QTime(10, 0)), fora});
    // Two promotions in force and one expired: the latest validity counts.
    int promocao = 900;
    // Days until expiry and price. The promotion of 9 days at 22 wins over the one of 5 days at
    // 25, though it comes neither first nor last. The one that ends today, at 1, is no longer in
    // force.
    for (const auto& [dias, preco] : {std::pair{5, 25}, std::pair{9, 22}, std::pair{0, 1}}) {
        ++promocao;
        banco_->Exec(
            "insert into TBPROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_DTVALIDADE) "
            "values (:C, 'P', :V)",
            {promocao, hoje.addDays(dias)});
        banco_->Exec(
            "insert into TBPROMOCAO_ITEM (PRMI_IDPROMOCAO, PRMI_IDPRODUTO, "
            "PRMI_VLRPROMOCIONAL) values (:C, :P, :R)",
            {promocao, b, preco});
    }
    const TDadosPrecoAlterado d =
        TConsultaPrecoAlteradoFireDAC(kDefinicaoRelatorios).Consultar({hoje, hoje});
    ASSERT_EQ(d.Itens.size(), 2);
    // The promoted product comes first because its description starts with A, although it was
    // inserted second.
    EXPECT_EQ(d.Itens[0].Codigo, b);
    EXPECT_EQ(d.Itens[0].ValorVenda, Currency::FromInt(22));
    EXPECT_EQ(d.Itens[0].ValorAnterior, Currency::FromInt(18));
    EXPECT_EQ(d.Itens[1].Codigo, a);
    EXPECT_EQ(d.Itens[1].ValorVenda, Currency::FromInt(20));

    // A period without an end date is refused as a bad argument.
    EXPECT_THROW(TConsultaPrecoAlteradoFireDAC(kDefinicaoRelatorios).Consultar({hoje, {}}),
                 framework::EArgumentException);
    // Caught by hand instead of with EXPECT_THROW because the message is checked too; reaching the
    // line after the call is a failure.
    try {
        TConsultaPrecoAlteradoFireDAC(kDefinicaoRelatorios)
            .Consultar({QDate(1990, 1, 1), QDate(1990, 1, 2)});
        ADD_FAILURE() << "an empty report";
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Nenhum produto com preço alterado no período informado."));
    }
}

}  // namespace
}  // namespace products
