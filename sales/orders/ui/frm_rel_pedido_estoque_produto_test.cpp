// The report of products with open orders over a real database, written to PDF: its columns,
// the formats of prices and quantities, and no page at all without open orders.
#include "sales/orders/ui/frm_rel_pedido_estoque_produto.h"

#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace sales {
namespace {

// Prepares the report, stores its page count in paginas and returns the text read back from the
// exported PDF. With zero pages it returns an empty string and writes no file.
QString Pdf(const framework::TRelatorio& r, const QString& pasta, int& paginas) {
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r.Definicao, r.Dados);
    paginas = p.PageCount();
    if (paginas == 0)
        return QString();
    const QString arquivo = pasta + "/rel.pdf";
    platform::report::ExportPdf(p, arquivo);
    return platform::report::testing::PdfText(arquivo);
}

TEST(RelatorioPedidoEstoqueTest, ProductsOfOpenOrdersWithStockAndAvailability) {
    teste::BancoPedidos banco;
    QTemporaryDir pasta;
    TConsultaRelatorioPedidoEstoqueFireDAC consulta(banco.Definicao());
    TdmRelatorioPedidoEstoque dm;
    TDadosRelatorioPedidoEstoque dados;
    // Starts at -1, a value no page count can have, so the later check for 1 proves that Pdf set
    // it.
    int paginas = -1;

    // No open order: the tab, which has no filters, generates at once and shows no page.
    consulta.Consultar(dados);
    EXPECT_TRUE(dados.Linhas.isEmpty());
    // The company is read even when there are no product lines, so an empty Linhas does not mean
    // that the query found nothing.
    EXPECT_EQ(dados.RazaoSocial, "LOJA TESTE");
    {
        TfrmRelPedidoEstoqueProduto aba;
        aba.DefinirConsulta(
            std::make_shared<TConsultaRelatorioPedidoEstoqueFireDAC>(banco.Definicao()));
        try {
            // GerarPrevia has to let the exception from CriarRelatorio through; reaching the next
            // line fails the test.
            aba.GerarPrevia();
            ADD_FAILURE() << "a page without open orders";
        } catch (const framework::ERelatorio& e) {
            EXPECT_EQ(e.Mensagem(), kMsgSemPedidosAbertos);
        }
        // After the failure the tab may have no model at all, or one without a prepared report;
        // either is accepted.
        EXPECT_FALSE(aba.Modelo() && aba.Modelo()->Preparado);
        EXPECT_EQ(aba.windowTitle(), "Estoque de Produtos com Pedidos em Aberto");
    }

    banco.Exec("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (1, 'MARCA X')");
    banco.Produto(10, "CAMISA", "30.5", "12.5");
    banco.Produto(11, "CALCA", "80", "1");
    // Only product 10 is linked to the brand here; product 11 must still appear among the lines.
    banco.Exec("update TBPRODUTO set PROD_IDMARCA = 1 where PROD_IDPRODUTO = 10");
    struct Pedido {
        int codigo;
        const char* situacao;
        int produto;
        const char* qt;
        const char* cancelado;
    };
    // Orders 1 and 2 add up for product 10 and order 3 asks for more of product 11 than is in
    // stock. Order 4 has another status and order 5 a cancelled item; their large quantities, 100
    // and 50, would stand out if they were counted.
    const Pedido pedidos[] = {
        {1, "A", 10, "2.25", "N"}, {2, "A", 10, "1", "N"},  {3, "A", 11, "3", "N"},
        {4, "F", 10, "100", "N"},  {5, "A", 10, "50", "S"},
    };
    for (const Pedido& p : pedidos) {
        banco.Exec("insert into TB_PEDIDO (ID_PEDIDO, SITUACAO) values (?, ?)",
                   {p.codigo, QString::fromLatin1(p.situacao)});
        banco.Exec(
            "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, QT_PEDIDA, "
            "VL_UNITARIO, CANCELADO) values (?, 1, ?, ?, 1, ?)",
            {p.codigo, p.produto, QVariant::fromValue(teste::M(p.qt)),
             QString::fromLatin1(p.cancelado)});
    }
    consulta.Consultar(dados);
    ASSERT_EQ(dados.Linhas.size(), 2);
    // For product 10, 2.25 + 1 = 3.25 ordered, and 12.5 - 3.25 = 9.25 remain. For product 11, 1 -
    // 3 = -2: a shortage stays negative instead of stopping at zero. CAMISA comes before CALCA, so
    // the lines are not in alphabetical order.
    EXPECT_EQ(dados.Linhas[0].QuantidadePedida, teste::M("3.25"));
    EXPECT_EQ(dados.Linhas[0].Disponivel, teste::M("9.25"));
    EXPECT_EQ(dados.Linhas[1].Disponivel, teste::M("-2"));

    const framework::TRelatorioPtr r = dm.Carregar(dados);
    const QString texto = Pdf(*r, pasta.path(), paginas);
    EXPECT_EQ(paginas, 1);
    for (const char* t : {"LOJA TESTE", "Relatório de Produtos com Pedidos em Aberto", "Código",
                          "Descrição do Produto", "Marca", "Vlr. Unitário", "Estoque", "Pedidos",
                          "Disponível", "MARCA X", "30,50", "12,5000", "3,2500", "9,2500",
                          "-2,0000", "RelPedidoEstoqueDisponivel", "Página 1 de 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // Quantities print with four decimals, so these are the forms in which the finished order and
    // the cancelled item would show up.
    EXPECT_FALSE(texto.contains("100,0000"));
    EXPECT_FALSE(texto.contains("50,0000"));
}

}  // namespace
}  // namespace sales
