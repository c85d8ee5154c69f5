// The printed quote: each layout written to PDF over a real database and read back with
// pdftotext (titles, document label and mask, the sums with item discounts, cancelled items
// absent, the instalments page), the guards of the query and the format remembered.
#include "sales/quotes/ui/frm_orcamento_imprimir.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/core/config_ini.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>

namespace sales {
namespace {

// Three stored quotes with the same items but different customers, printed through the real query
// and layouts. The PDF and config.ini go to a temporary folder that disappears with the fixture.
class ImpressaoOrcamentoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Exec(
            "update TBEMPRESA set EMP_CNPJCPF = '11222333000181', EMP_FONE = "
            "'3132221100', EMP_ENDERECO = 'RUA A', EMP_NUMERO = '10', EMP_BAIRRO = "
            "'CENTRO', EMP_CIDADE = 'BELO HORIZONTE', EMP_UF = 'MG'");
        // The customers differ in their document: 11 digits for a CPF, 14 for a CNPJ, and none at
        // all. The label and the mask printed depend on this.
        banco.Cliente(5, "MARIA CLIENTE", "L", "52998224725");
        banco.Cliente(6, "EMPRESA CLIENTE", "L", "11444777000161");
        banco.Cliente(7, "SEM DOCUMENTO");
        banco.Usuario(2, "ANA");
        banco.Produto(10, "CAMISA POLO");
        banco.Produto(11, "CALCA JEANS");
        banco.Produto(12, "ITEM CANCELADO");
        banco.Exec(
            "insert into TBPARCELAMENTO (PRC_IDPARCELAMENTO, PRC_DESCRICAO, PRC_INTERVALO, "
            "PRC_QUANTPARCELAS) values (1, 'DUAS VEZES', 30, 2)");
        // Quote o belongs to customer 4 + o: 1 has the CPF, 2 the CNPJ and 3 no document. The
        // header inserts give no code, so the rows below count on a new database numbering the
        // quotes from 1.
        for (int o : {1, 2, 3}) {
            banco.Exec(
                "insert into TBORCAMENTO (ORC_IDCLIENTE, ORC_IDUSUARIO, ORC_DTCADASTRO, "
                "ORC_DTVALIDADE, ORC_OBSERVACAO, ORC_TPDESCONTO, ORC_VLRDESCONTO, "
                "ORC_IDPARCELAMENTO) values (?, 2, '2026-04-01', '2026-04-30', 'ENTREGAR "
                "CEDO', 'P', 0, 1)",
                {4 + o});
            // The header discount stays 0; the items carry 0.50 and 10.00.
            banco.Exec(
                "insert into TBORCAMENTOITEM (ORCI_IDORCAMENTO, ORCI_IDITEM, ORCI_IDPRODUTO, "
                "ORCI_QUANTIDADE, ORCI_VLRUNITARIO, ORCI_VLRDESCONTO) values (?, 1, 10, 3, "
                "33.5, 0.5)",
                {o});
            // 1 x 1,200.00 with 10.00 off; with the shirts at 3 x 33.50 = 100.50 and 0.50 off, the
            // quote totals 1,290.00.
            banco.Exec(
                "insert into TBORCAMENTOITEM (ORCI_IDORCAMENTO, ORCI_IDITEM, ORCI_IDPRODUTO, "
                "ORCI_QUANTIDADE, ORCI_VLRUNITARIO, ORCI_VLRDESCONTO) values (?, 2, 11, 1, "
                "1200, 10)",
                {o});
            // Cancelled, and large on purpose of the sum: 9 x 777 = 6,993.00 would stand out in
            // the total if it were counted.
            banco.Exec(
                "insert into TBORCAMENTOITEM (ORCI_IDORCAMENTO, ORCI_IDITEM, ORCI_IDPRODUTO, "
                "ORCI_QUANTIDADE, ORCI_VLRUNITARIO, ORCI_VLRDESCONTO, CANCELADO) values (?, "
                "3, 12, 9, 777, 0, 'S')",
                {o});
            for (int p : {1, 2})
                banco.Exec(
                    "insert into TBORCAMENTOPARCELA (ORCP_IDORCAMENTO, ORCP_IDPARCELA, "
                    "ORCP_VALOR, ORCP_DTVENCIMENTO) values (?, ?, 645.25, ?)",
                    {o, p, p == 1 ? "2026-05-01" : "2026-05-31"});
        }
        // The remembered format is written to a file of this test, so it starts without a choice
        // and leaves the configuration of the machine alone.
        framework::UsarArquivoConfigINI(pasta.path() + "/config.ini");
    }
    // Goes the whole way for one quote: query, layout, prepared pages, PDF, and the text read
    // back. The file name is the same for each call, so the text has to be taken before the next
    // one overwrites it.
    QString Pdf(int codigo, TFormatoImpressaoOrcamento formato, int* paginas = nullptr) {
        TConsultaImpressaoOrcamentoFireDAC consulta(banco.Definicao());
        TdmRelatoriosOrcamento dm;
        const framework::TRelatorioPtr r =
            dm.Carregar(ConsultarImpressaoOrcamento(consulta, codigo), formato);
        const platform::report::PreparedReport p =
            platform::report::PrepareReport(r->Definicao, r->Dados);
        // The page count is known from the prepared report, before anything is exported; callers
        // that do not need it pass nothing.
        if (paginas)
            *paginas = p.PageCount();
        const QString arquivo = pasta.path() + "/orcamento.pdf";
        platform::report::ExportPdf(p, arquivo);
        // The layout also suggests a file name, built from the quote's code.
        EXPECT_EQ(r->Dados.variables.value("NomeArquivo"),
                  QString::fromUtf8("Orçamento %1").arg(codigo));
        return platform::report::testing::PdfText(arquivo);
    }
    teste::BancoPedidos banco;
    QTemporaryDir pasta;
};

// Each layout is paired with one quote, so the three runs also cover the three kinds of document.
// Texts shared by all layouts are kept apart from those of one layout.
TEST_F(ImpressaoOrcamentoTest, EachLayoutPrintsTitlesDocumentsSumsAndInstalments) {
    struct Caso {
        int codigo;
        TFormatoImpressaoOrcamento formato;
        // Texts that must be in the PDF in addition to the common ones, and below them those that
        // must not.
        QStringList contem;
        QStringList ausente;
    };
    // Products 100.50 + 1,200.00 = 1,300.50; discount 10.50; total 1,290.00.
    const QStringList comuns{
        "CAMISA POLO",        "CALCA JEANS",       "1.300,50",         "10,50",     "1.290,00",
        "PARCELAMENTO:",      "DUAS VEZES",        "Total Parcelado:", "645,25",    "01/05/2026",
        "11.222.333/0001-81", "(0xx31) 3222.1100", "ENTREGAR CEDO",    "30/04/2026"};
    // The half sheet has no item discount column, and the roll has no page number. The roll's
    // narrow columns cut their titles, so "Quantidad" and "Vl Descont" are expected as they come
    // out.
    const Caso casos[] = {
        {1,
         TFormatoImpressaoOrcamento::foInteiro,
         {"DOCUMENTO AUXILIAR DE VENDA - ORÇAMENTO",
          "NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO GARANTIA DE MERCADORIA", "0000001",
          "Nº DO DOCUMENTO FISCAL:", "000000", "CPF :", "529.982.247-25",
          "Valor produtos :", "Desconto :", "Total :", "Valor Desconto", "Página 1 de 2",
          "É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO", "VENDEDOR :", "002", "000010"},
         {"ITEM CANCELADO", "6.993"}},
        {2,
         TFormatoImpressaoOrcamento::foMeiaFolha,
         {"CNPJ :", "11.444.777/0001-61", "0000002", "Valor produtos :"},
         {"ITEM CANCELADO", "Valor Desconto"}},
        {3,
         TFormatoImpressaoOrcamento::foBobina,
         {"ORÇAMENTO", "Nº ORÇAMENTO :", "Nº DOC FISCAL:", "000000", "EMISSÃO :", "01/04/2026",
          "Sub-Total :", "Quantidad", "Vl Descont", "001 000010",
          "CPF :", "OBSERVAÇÕES :", "É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO"},
         {"ITEM CANCELADO", "Página"}},
    };
    for (const Caso& c : casos) {
        int paginas = 0;
        const QString texto = Pdf(c.codigo, c.formato, &paginas);
        // One page for the quote and one for its instalments, whatever the format.
        EXPECT_EQ(paginas, 2) << c.codigo;
        for (const QString& t : c.contem + comuns)
            EXPECT_TRUE(texto.contains(t)) << c.codigo << ": " << t.toStdString() << "\n"
                                           << texto.toStdString();
        // "6.993" is looked for as well as the name, so a cancelled item hidden from the list but
        // still added up would be noticed.
        for (const QString& t : c.ausente)
            EXPECT_FALSE(texto.contains(t)) << c.codigo << ": " << t.toStdString();
    }
    // No document: "DOCUMENTO :" on the full page, "CPF :" on the half page.
    EXPECT_EQ(RotuloDocumentoOrcamento("", TFormatoImpressaoOrcamento::foInteiro), "DOCUMENTO :");
    // Asked of the function directly, because the quote without a document is printed above on the
    // roll only.
    EXPECT_EQ(RotuloDocumentoOrcamento("", TFormatoImpressaoOrcamento::foMeiaFolha), "CPF :");
}

// Covers the refusals first and then the way the format travels: from config.ini to the tab, and
// back after a successful report.
TEST_F(ImpressaoOrcamentoTest, GuardsAndTheFormatRemembered) {
    TConsultaImpressaoOrcamentoFireDAC consulta(banco.Definicao());
    EXPECT_THROW(ConsultarImpressaoOrcamento(consulta, 0), framework::EArgumentException);
    // Caught by hand to compare the message too; ADD_FAILURE reports the case in which nothing is
    // thrown.
    try {
        ConsultarImpressaoOrcamento(consulta, 99);
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kMsgOrcamentoNaoEncontrado);
    }
    TdmRelatoriosOrcamento dm;
    // 7 lies outside the three formats, and the cast lets it through to Carregar, which has to
    // refuse it.
    EXPECT_THROW(dm.Carregar({}, static_cast<TFormatoImpressaoOrcamento>(7)),
                 framework::EArgumentOutOfRangeException);

    // Both keys True: the roll wins; "Bobina" chosen and generated stores it alone.
    EXPECT_EQ(FormatoImpressaoConfigurado(true, true), TFormatoImpressaoOrcamento::foBobina);
    EXPECT_EQ(FormatoImpressaoConfigurado(true, false), TFormatoImpressaoOrcamento::foMeiaFolha);
    // Only the half-sheet key is set, so the tab must open with that format selected.
    framework::ConfigINI().Orcamento().SetRelatorioMeiaFolha(true);
    {
        TfrmOrcamentoImprimir aba;
        aba.setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_EQ(aba.cbFormato->currentText(), "Meia folha");
        // Replaces the default query, which uses the application's connection, with one on the
        // test database. It has to happen before the preview is generated.
        aba.DefinirConsulta(
            std::make_shared<TConsultaImpressaoOrcamentoFireDAC>(banco.Definicao()));
        aba.Configurar(1);
        EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Orçamento 1"));
        // Index 2 is "Bobina"; the choice reaches config.ini when the preview is generated, not
        // here.
        aba.cbFormato->setCurrentIndex(2);
        aba.GerarPrevia();
    }
    EXPECT_TRUE(framework::ConfigINI().Orcamento().RelatorioBobina());
    EXPECT_FALSE(framework::ConfigINI().Orcamento().RelatorioMeiaFolha());
    TfrmOrcamentoImprimir outra;
    outra.setAttribute(Qt::WA_DeleteOnClose, false);
    // A second tab reads in its constructor what the first one wrote.
    EXPECT_EQ(outra.cbFormato->currentText(), "Bobina");
    // A quote not stored shows nothing and writes nothing.
    framework::ConfigINI().Orcamento().SetRelatorioBobina(false);
    outra.DefinirConsulta(std::make_shared<TConsultaImpressaoOrcamentoFireDAC>(banco.Definicao()));
    outra.Configurar(0);
    EXPECT_THROW(outra.GerarPrevia(), framework::EArgumentException);
    EXPECT_FALSE(framework::ConfigINI().Orcamento().RelatorioBobina());
}

}  // namespace
}  // namespace sales
