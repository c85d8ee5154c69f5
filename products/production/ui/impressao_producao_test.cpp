/*
 * Saves a production order in an embedded test database, queries it back for printing and checks
 * both the figures and the text of the exported PDF. The fixture supplies the database, a
 * temporary folder and the way from report to text. The test builds on its own steps in order:
 * products and prices, the saved order, the print data, the report. It then reuses the saved order
 * with the product's price set to 0, and last asks for codes that the query must refuse.
 */
#include "products/production/ui/impressao_producao.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "products/product/testing/banco_produto_teste.h"
#include "products/production/store/repositorio_producao.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;

// The database, the repository and the query all take this connection definition; with another
// name in one of them they would not meet on the same order.
const QString kDefinicaoImpressao = QStringLiteral("ImpressaoProducaoTeste");

class BancoImpressao : public teste::BancoProduto {
public:
    BancoImpressao()
        : BancoProduto(testsupport::BancoTeste::Modo::Embarcado, kDefinicaoImpressao) {}
};

class ImpressaoProducaoTest : public framework::teste::TesteComBanco<BancoImpressao> {
protected:
    void SetUp() override { platform::report::testing::EnsureApplication(); }
    // Goes all the way to a PDF and back to text, so an expectation on the result covers layout
    // and export as well as the report's data.
    QString Texto(const framework::TRelatorioPtr& r) {
        const auto preparado = platform::report::PrepareReport(r->Definicao, r->Dados);
        const QString pdf = pasta.filePath("producao.pdf");
        platform::report::ExportPdf(preparado, pdf);
        return platform::report::testing::PdfText(pdf);
    }
    // Deleted with its contents when the fixture is destroyed.
    QTemporaryDir pasta;
};

TEST_F(ImpressaoProducaoTest, TheOrderPrintsItsComponentsAndTheSummary) {
    const int pao = banco_->InserirProduto("PAO DE QUEIJO");
    const int polvilho = banco_->InserirProduto("POLVILHO", "S");
    const int queijo = banco_->InserirProduto("QUEIJO", "S");
    banco_->Exec("update TBPRODUTO set PROD_VLRUNITARIO = 12.5 where PROD_IDPRODUTO = :P", {pao});
    banco_->Exec(
        "update TBPRODUTO set PROD_VLRUNITARIO = 3, PROD_VLRCOMPRA = 2 where "
        "PROD_IDPRODUTO = :P",
        {polvilho});
    TOrdemProducao o;
    o.Produto = pao;
    o.Cadastro = QDateTime(QDate(2025, 4, 7), QTime(0, 0));
    o.Quantidade = 10;
    // Parse reads the comma as the decimal separator: 2.5 of the first component, at cost 2 and
    // price 3, must give the totals 5 and 7.50 expected below.
    o.Insumos = {{polvilho, *Currency::Parse("2,5")}, {queijo, Currency::FromInt(1)}};
    const int codigo = TRepositorioProducao(kDefinicaoImpressao).Gravar({}, o);

    TConsultaImpressaoProducaoFireDAC consulta(kDefinicaoImpressao);
    const TDadosImpressaoProducao d = ConsultarImpressaoProducao(consulta, codigo);
    // 10 units x 12.5, the price set on the product above.
    EXPECT_EQ(d.TotalVenda, *Currency::Parse("125"));
    ASSERT_EQ(d.Itens.size(), 2);
    EXPECT_EQ(d.Itens[0].TotalCompra, Currency::FromInt(5));
    EXPECT_EQ(d.Itens[0].TotalVenda, *Currency::Parse("7,5"));
    // (125 - 7.50 - 20) x 100 / 125
    EXPECT_DOUBLE_EQ(TdmImpressaoProducao::PercentualVenda(d), 78);
    const auto r = TdmImpressaoProducao().Carregar(d);
    EXPECT_EQ(r->Dados.variables.value("Titulo"),
              QStringLiteral("[ %1 ] - PAO DE QUEIJO").arg(codigo));
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"),
              QString::fromUtf8("Produção %1").arg(codigo));
    // The expected summary figures hang together: 7.50 + 20 = 27.50 for the components, 125 -
    // 27.50 = 97.50 of revenue, and 97.50 x 100 / 125 = 78 %.
    const QString texto = Texto(r);
    for (const QString& e : {QStringLiteral("EMPRESA TESTE"),
                             QStringLiteral("RUA A 10 SALA 1"),
                             QString::fromUtf8("Número:"),
                             QString::fromUtf8("Descrição do Produto"),
                             QStringLiteral("%1 - PAO DE QUEIJO").arg(pao),
                             QStringLiteral("07/04/2025"),
                             QStringLiteral("Insumos"),
                             QStringLiteral("Vlr Custo"),
                             QStringLiteral("POLVILHO"),
                             QStringLiteral("2,50"),
                             QStringLiteral("7,50"),
                             QStringLiteral("125,00"),
                             QStringLiteral("RESUMO"),
                             QString::fromUtf8("Custo da produção......:"),
                             QStringLiteral("27,50"),
                             QStringLiteral("Total para venda.......:"),
                             QStringLiteral("Receita bruta..........:"),
                             QStringLiteral("97,50"),
                             QStringLiteral("Receita bruta % .......:"),
                             QStringLiteral("78,00 %"),
                             QString::fromUtf8("Página 1 de 1")})
        EXPECT_TRUE(texto.contains(e)) << qPrintable(e) << "\n" << qPrintable(texto);

    // A product without price: 0 % rather than a division by zero.
    banco_->Exec("update TBPRODUTO set PROD_VLRUNITARIO = 0 where PROD_IDPRODUTO = :P", {pao});
    // Queried again because d still holds the figures made with the price of 12.5.
    const TDadosImpressaoProducao semPreco = ConsultarImpressaoProducao(consulta, codigo);
    EXPECT_EQ(TdmImpressaoProducao::PercentualVenda(semPreco), 0);
    EXPECT_TRUE(Texto(TdmImpressaoProducao().Carregar(semPreco)).contains("0,00 %"));

    // The refusals of the print query.
    const auto falha = [&](int numero) {
        // A code that is accepted gives an empty text, so a refusal that does not come fails the
        // comparisons below instead of passing unnoticed.
        try {
            ConsultarImpressaoProducao(consulta, numero);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(falha(0), QString::fromUtf8("Selecione uma produção gravada."));
    EXPECT_EQ(falha(999), QString::fromUtf8("Produção não encontrada."));
}

}  // namespace
}  // namespace products
