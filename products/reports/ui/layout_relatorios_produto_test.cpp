#include "products/reports/ui/layout_relatorios_produto.h"
#include "products/reports/ui/frm_rel_produtos.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::report::ElementKind;
using platform::report::ReportDefinition;

// The list reports build their page header and their line from one column table: each heading
// (bold, 8 points) stands over its field at the same place and width, above the rule, and each
// line starts with the highlighting of every second row.
TEST(ColunasListaProdutoTest, EveryListReportAlignsItsHeadingsWithItsFields) {
    const struct {
        const char* nome;
        ReportDefinition relatorio;
    } casos[] = {{"precos", TdmRelPrecoAlterado::Relatorio()},
                 {"kits", TdmRelatoriosKits::RelSintetico()},
                 {"vencimento", TdmRelVencimento::Relatorio()},
                 {"produtos", TdmRelatoriosListagemProduto::RelatorioProdutos()},
                 {"piscofins", TdmRelatoriosListagemProduto::RelatorioPisCofins()},
                 {"movimento", TdmRelMovimento::Relatorio()},
                 {"margem", TdmRelatorioMargemContribuicao::Relatorio()}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto& cabecalho = c.relatorio.pageHeader.elements;
        ASSERT_EQ(c.relatorio.masters.size(), 1u);
        const auto& linha = c.relatorio.masters.front().detail.elements;
        ASSERT_GE(cabecalho.size(), 2u);
        EXPECT_DOUBLE_EQ(c.relatorio.pageHeader.height, 6);
        EXPECT_EQ(cabecalho.back().kind, ElementKind::Line);
        EXPECT_DOUBLE_EQ(c.relatorio.masters.front().detail.height, 4.5);
        // The highlighting first, then one field for each heading.
        ASSERT_EQ(linha.size(), cabecalho.size());
        EXPECT_NE(linha.front().kind, ElementKind::Text);
        for (std::size_t n = 0; n + 1 < cabecalho.size(); ++n) {
            const auto& titulo = cabecalho[n];
            const auto& campo = linha[n + 1];
            EXPECT_TRUE(titulo.style.bold) << titulo.text.toStdString();
            EXPECT_DOUBLE_EQ(titulo.style.pointSize, 8);
            EXPECT_DOUBLE_EQ(campo.style.pointSize, 8);
            EXPECT_DOUBLE_EQ(titulo.rect.x(), campo.rect.x()) << titulo.text.toStdString();
            EXPECT_DOUBLE_EQ(titulo.rect.width(), campo.rect.width()) << titulo.text.toStdString();
            EXPECT_EQ(titulo.style.hAlign, campo.style.hAlign) << titulo.text.toStdString();
            EXPECT_TRUE(campo.text.startsWith(QLatin1Char('['))) << campo.text.toStdString();
        }
    }
}

// Only the changed-price list prints its sale value bold; the detailed kit list prints the
// kit lines bold, without the highlighting, over their components.
TEST(ColunasListaProdutoTest, BoldFieldsAreTheOnesTheReportsAskFor) {
    const ReportDefinition precos = TdmRelPrecoAlterado::Relatorio();
    for (const auto& e : precos.masters.front().detail.elements) {
        if (e.kind == ElementKind::Text) {
            EXPECT_EQ(e.style.bold, e.text == QLatin1String("[PROD_VLRUNITARIO]"))
                << e.text.toStdString();
        }
    }
    const ReportDefinition analitico = TdmRelatoriosKits::RelAnalitico();
    const auto& kits = analitico.masters.front();
    ASSERT_EQ(kits.detail.elements.size(), 6u);
    for (const auto& e : kits.detail.elements)
        EXPECT_TRUE(e.style.bold) << e.text.toStdString();
    ASSERT_EQ(kits.details.size(), 1u);
    EXPECT_EQ(kits.details.front().detail.elements.size(), 7u);
    EXPECT_EQ(kits.details.front().masterField, QStringLiteral("PROD_IDPRODUTO"));
}

}  // namespace
}  // namespace products
