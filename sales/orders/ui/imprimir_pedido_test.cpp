// The printed order: each layout written to PDF over a real database and read back with
// pdftotext, the guards of the query, the format remembered in config.ini and F10.
#include "sales/orders/ui/imprimir_pedido.h"

#include "framework/startup/core/config_ini.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace sales {
namespace {

// Gives each test its own database object and temporary folder with three open orders that differ
// in their customer, so the tests can change or delete rows freely.
class ImpressaoPedidoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Exec(
            "update TBEMPRESA set EMP_CNPJCPF = '11222333000181', EMP_FONE = "
            "'3132221100', EMP_ENDERECO = 'RUA A', EMP_NUMERO = '10', EMP_BAIRRO = "
            "'CENTRO', EMP_CIDADE = 'BELO HORIZONTE', EMP_UF = 'MG'");
        // One customer with an 11-digit CPF, one with a 14-digit CNPJ and one with no document, to
        // cover each label and mask.
        banco.Cliente(5, "MARIA CLIENTE", "L", "52998224725");
        banco.Cliente(6, "EMPRESA CLIENTE", "L", "11444777000161");
        banco.Cliente(7, "SEM DOCUMENTO");
        banco.Usuario(2, "ANA");
        banco.Produto(10, "CAMISA POLO");
        banco.Produto(11, "CALCA JEANS");
        banco.Produto(12, "ITEM CANCELADO");
        // Order p belongs to customer 4 + p: order 1 to the CPF customer 5, order 2 to the CNPJ
        // customer 6, order 3 to customer 7 without a document.
        for (int p : {1, 2, 3}) {
            banco.Exec(
                "insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO, "
                "DT_CADASTRO, OBSERVACAO) values (?, 'A', ?, 2, '2026-04-01 10:00', "
                "'ENTREGAR CEDO')",
                {p, 4 + p});
            // Line total 3 x 33.5 - 0.5 = 100.00. With the second item, 1 x 1200, the products
            // come to 1300.50, the discount to 0.50 and the order to 1300.00, the sums expected in
            // the layouts.
            banco.Exec(
                "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, "
                "QT_PEDIDA, VL_UNITARIO, VL_DESCONTO) values (?, 1, 10, 3, 33.5, 0.5)",
                {p});
            banco.Exec(
                "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, "
                "QT_PEDIDA, VL_UNITARIO, VL_DESCONTO) values (?, 2, 11, 1, 1200, 0)",
                {p});
            // A cancelled item whose name, price of 777 and total of 9 x 777 = 6993 occur nowhere
            // else, so a leak into the print or the sums is easy to see.
            banco.Exec(
                "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, "
                "QT_PEDIDA, VL_UNITARIO, VL_DESCONTO, CANCELADO) values (?, 3, 12, 9, "
                "777, 0, 'S')",
                {p});
        }
        // Points the configuration at a file in the temporary folder that does not exist yet, so a
        // test starts without stored keys and leaves the real settings alone.
        framework::UsarArquivoConfigINI(pasta.path() + "/config.ini");
    }
    // Follows the same steps as the dialog, from query to layout to prepared report, but exports
    // to PDF and returns its text. Each call writes over the same pedido.pdf, so the text has to
    // be taken before the next call.
    QString Pdf(int pedido, TFormatoImpressaoPedido formato, int* paginas = nullptr) {
        TConsultaImpressaoPedidoFireDAC consulta(banco.Definicao());
        TdmRelatoriosPedido dm;
        const framework::TRelatorioPtr r =
            dm.Carregar(ConsultarImpressaoPedido(consulta, pedido), formato);
        const platform::report::PreparedReport p =
            platform::report::PrepareReport(r->Definicao, r->Dados);
        if (paginas)
            *paginas = p.PageCount();
        const QString arquivo = pasta.path() + "/pedido.pdf";
        platform::report::ExportPdf(p, arquivo);
        EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), QStringLiteral("Pedido %1").arg(pedido));
        return platform::report::testing::PdfText(arquivo);
    }
    teste::BancoPedidos banco;
    QTemporaryDir pasta;
};

TEST_F(ImpressaoPedidoTest, EachLayoutPrintsItsTitlesDocumentsAndSums) {
    struct Caso {
        int pedido;
        TFormatoImpressaoPedido formato;
        QStringList contem;
        QStringList ausente;
    };
    // Texts shared by the two sheet layouts: the product code padded to six digits, the CNPJ and
    // telephone of the company with their masks, and amounts with a comma for decimals and a point
    // for thousands.
    const QStringList comuns{
        "CAMISA POLO",        "CALCA JEANS",       "000010", "100,00",       "33,50", "1.200,00",
        "11.222.333/0001-81", "(0xx31) 3222.1100", "ANA",    "ENTREGAR CEDO"};
    // Each order is printed in a different layout, so a layout is tested together with one kind of
    // customer document. The padding differs too: the order number has seven digits on the sheets,
    // 0000001, and six on the roll, 000003.
    const Caso casos[] = {
        {1,
         TFormatoImpressaoPedido::foInteiro,
         {"DOCUMENTO AUXILIAR DE VENDA - PEDIDO",
          "NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO GARANTIA DE MERCADORIA", "0000001",
          "Nº DO DOCUMENTO FISCAL:", "000000", "CPF :", "529.982.247-25",
          "CEP :", "Valor produtos :", "1.300,50", "Desconto :", "0,50", "1.300,00",
          "Página 1 de 1", "É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO", "Descrição do Produto",
          "Valor Unitário", "Quantidade", "01/04/2026"},
         {"ITEM CANCELADO", "777", "6.993"}},
        {2,
         TFormatoImpressaoPedido::foMeiaFolha,
         {"DOCUMENTO AUXILIAR DE VENDA - PEDIDO", "CNPJ :", "11.444.777/0001-61", "0000002",
          "000000", "1.300,50", "1.300,00"},
         {"ITEM CANCELADO", "CEP :"}},
        {3,
         TFormatoImpressaoPedido::foBobina,
         {"PEDIDO", "NÃO É DOCUMENTO FISCAL", "Nº DOC :", "000003", "DOC FISC:", "000000",
          "VEND:", "002", "VALOR TOTAL :", "1.300,50", "DESCONTO :", "TOTAL :", "1.300,00",
          "OBSERVAÇÕES", "COD.", "DESCRIÇÃO", "QUANT.", "3,00"},
         {"ITEM CANCELADO", "Página", "DOCUMENTO AUXILIAR", "CPF :"}},
    };
    for (const Caso& c : casos) {
        int paginas = 0;
        const QString texto = Pdf(c.pedido, c.formato, &paginas);
        EXPECT_EQ(paginas, 1) << c.pedido;
        // The roll is checked for just three of the shared texts, next to its own list; the sheets
        // must contain the whole shared list.
        for (const QString& t : c.contem + (c.formato == TFormatoImpressaoPedido::foBobina
                                                ? QStringList{"CAMISA POLO", "000010", "ANA"}
                                                : comuns))
            EXPECT_TRUE(texto.contains(t)) << c.pedido << ": " << t.toStdString() << "\n"
                                           << texto.toStdString();
        for (const QString& t : c.ausente)
            EXPECT_FALSE(texto.contains(t)) << c.pedido << ": " << t.toStdString();
    }
    // A customer without a document: "CPF :" and nothing after it.
    banco.Exec("update TB_PEDIDO set ID_CLIENTE = 7 where ID_PEDIDO = 1");
    EXPECT_TRUE(Pdf(1, TFormatoImpressaoPedido::foInteiro).contains("CPF :"));
    // An empty document falls back to the CPF label, and one whose length fits neither mask comes
    // back as it was given.
    EXPECT_EQ(RotuloDocumentoPedido(""), "CPF :");
    EXPECT_EQ(TextoDocumentoPedido("123"), "123");
}

TEST_F(ImpressaoPedidoTest, GuardsAndTheFormatOutOfRange) {
    TConsultaImpressaoPedidoFireDAC consulta(banco.Definicao());
    struct Caso {
        int pedido;
        QString mensagem;
    };
    // Zero and negative codes are refused with the request to select a record; 99 is a valid code
    // with no order behind it and gets the not-found message.
    for (const Caso& c :
         {Caso{0, kMsgSelecioneRegistroImpressao}, Caso{-3, kMsgSelecioneRegistroImpressao},
          Caso{99, kMsgRegistroNaoEncontradoImpressao}}) {
        try {
            ConsultarImpressaoPedido(consulta, c.pedido);
            ADD_FAILURE() << c.pedido;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
    }
    TdmRelatoriosPedido dm;
    // The cast makes an enum value that no layout has; Carregar must reject it instead of choosing
    // a default.
    EXPECT_THROW(
        dm.Carregar(ConsultarImpressaoPedido(consulta, 1), static_cast<TFormatoImpressaoPedido>(7)),
        framework::EArgumentOutOfRangeException);
    // Without a company row the order itself still exists, but the query fails with a database
    // error, not with the argument error of the cases above.
    banco.Exec("delete from TBEMPRESA");
    try {
        ConsultarImpressaoPedido(consulta, 1);
        ADD_FAILURE();
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), kMsgEmpresaImpressao);
    }
}

TEST_F(ImpressaoPedidoTest, TheDialogRemembersTheFormatAndF10OpensThePreview) {
    // Both keys missing: "Bobina".
    {
        TfrmPedidoImpressao d;
        EXPECT_EQ(d.cbFormato->currentText(), "Bobina");
        // Moving from index 2 to 0 fires the change signal, which stores the format without any
        // confirmation. The inner block then destroys the dialog, so the next one can learn the
        // format only from the configuration.
        d.cbFormato->setCurrentIndex(0);
    }
    QFile ini(pasta.path() + "/config.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(ini.readAll());
    EXPECT_TRUE(texto.contains("[PEDIDO]")) << texto.toStdString();
    // Both keys stored as off mean the full sheet, while both keys missing mean the roll, so the
    // two states must stay distinct.
    EXPECT_FALSE(framework::ConfigINI().Pedido().EmitirEmBobina());
    EXPECT_FALSE(framework::ConfigINI().Pedido().MeiaFolha());

    TfrmPedidoImpressao d;
    // The dialog lives on the stack and F10 closes it; with delete-on-close set, Qt would try to
    // delete an object it does not own.
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(d.cbFormato->currentText(), "Folha inteira");
    d.cbFormato->setCurrentIndex(1);
    EXPECT_TRUE(framework::ConfigINI().Pedido().MeiaFolha());
    d.SetCodigo(2);
    d.DefinirConsulta(std::make_shared<TConsultaImpressaoPedidoFireDAC>(banco.Definicao()));
    int paginas = -1;
    // Replaces the printer dialog, which would wait for a user, and keeps the page count as proof
    // that a prepared order arrived.
    d.DefinirImpressao([&](const platform::report::PreparedReport& r) { paginas = r.PageCount(); });
    d.ImprimirPedido();
    EXPECT_EQ(paginas, 1);

    // Both start with values other than the expected ones, 2 and the half sheet, so the checks
    // pass only if F10 really called the replacement.
    int codigo = 0;
    TFormatoImpressaoPedido formato = TFormatoImpressaoPedido::foBobina;
    d.DefinirVisualizacao([&](int c, TFormatoImpressaoPedido f) {
        codigo = c;
        formato = f;
    });
    d.show();
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    // sendEvent returns after the key has been handled, so the results can be checked at once. The
    // key works only because ImprimirPedido enabled the form again: a disabled form also disables
    // btVisualizar, and F10 would then do nothing.
    QApplication::sendEvent(&d, &f10);
    EXPECT_EQ(codigo, 2);
    EXPECT_EQ(formato, TFormatoImpressaoPedido::foMeiaFolha);

    // The preview tab of that order builds the same layout.
    TfrmPreviaImpressaoPedido previa;
    previa.setAttribute(Qt::WA_DeleteOnClose, false);
    previa.DefinirConsulta(std::make_shared<TConsultaImpressaoPedidoFireDAC>(banco.Definicao()));
    // Order and format come from what the callback received, so the dialog's choice is followed
    // through to the layout, here RelatorioMeia for the half sheet. They must be set before
    // GerarPrevia builds the report.
    previa.Configurar(codigo, formato);
    previa.GerarPrevia();
    ASSERT_TRUE(previa.Modelo() && previa.Modelo()->Preparado);
    EXPECT_EQ(previa.Modelo()->Definicao.name, "RelatorioMeia");
    EXPECT_EQ(previa.windowTitle(), "Pedido");
}

}  // namespace
}  // namespace sales
