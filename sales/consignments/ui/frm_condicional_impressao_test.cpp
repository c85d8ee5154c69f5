// The consignment receipts: each layout written to PDF over a real database and read back with
// pdftotext (titles, the document's label and mask, returned items absent, the sums and
// quantities, the promissory note with the amount in words), the guards, the format chooser
// writing its keys at once, F10 and the direct print.
#include "sales/consignments/ui/frm_condicional_impressao.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/core/config_ini.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace sales {
namespace {

using teste::M;

// Consignments 1, 2 and 3 hold the same three lines and differ in their customer and in what came
// back, so a test picks its case by code alone. SetUp runs again for each test, which therefore
// starts from its own rows and its own empty folder.
class ComprovanteCondicionalTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Exec(
            "update TBEMPRESA set EMP_CNPJCPF = '11222333000181', EMP_FONE = '3132221100', "
            "EMP_ENDERECO = 'RUA A', EMP_NUMERO = '10', EMP_BAIRRO = 'CENTRO', EMP_CIDADE = "
            "'BELO HORIZONTE', EMP_UF = 'MG'");
        // The three documents cover the receipt's label and mask: 11 digits print as a masked CPF,
        // 14 digits as a masked CNPJ, and "12345", which fits neither length, is expected as typed
        // under the CPF label.
        banco.Cliente(5, "MARIA CLIENTE", "L", "52998224725");
        banco.Cliente(6, "EMPRESA CLIENTE", "L", "11444777000161");
        banco.Cliente(7, "OUTRO DOCUMENTO", "L", "12345");
        banco.Usuario(2, "ANA");
        banco.Produto(10, "CAMISA POLO");
        banco.Produto(11, "CALCA JEANS");
        banco.Produto(12, "ITEM DEVOLVIDO");
        banco.Exec(
            "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (5, "
            "'3199998888', 'C')");
        // The code also picks the customer: 4 + c gives customer 5 for consignment 1, 6 for 2 and
        // 7 for 3. The validity falls seven days after the registration, which is where the
        // expected return date 08/04/2026 comes from.
        for (int c : {1, 2, 3}) {
            banco.Exec(
                "insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_CLIENTE, ID_USUARIO, "
                "DT_CADASTRO, DT_VALIDADE, OBSERVACOES, SITUACAO) values (?, ?, 2, "
                "'2026-04-01 10:20:00', '2026-04-08 10:20:00', 'PROVAR EM CASA', 'A')",
                {c, 4 + c});
            // Kept: 3 x 33.50 - 0.50 and 1 x 50.00 = 150.00 + 100.50 - 0.50... see below.
            banco.Exec(
                "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, "
                "ID_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, DEVOLVIDO) values "
                "(?, 1, 10, 3, 33.5, 0.5, ?)",
                {c, c == 2 ? "S" : "N"});
            banco.Exec(
                "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, "
                "ID_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, DEVOLVIDO) values "
                "(?, 2, 11, 1, 50.5, 0, ?)",
                {c, c == 2 ? "S" : "N"});
            // This line is returned in all three consignments. Its price of 777 appears nowhere
            // else, so finding it on a receipt shows that a returned item was printed. Its
            // quantity gives the 2,000 returned of consignment 1; for consignment 2 the sum is 3 +
            // 1 + 2 = 6,000.
            banco.Exec(
                "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, "
                "ID_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, DEVOLVIDO) values "
                "(?, 3, 12, 2, 777, 0, 'S')",
                {c});
        }
        // The chooser writes its keys as soon as a box changes, so the configuration is pointed at
        // the temporary folder first. The file does not exist yet, and the chooser test counts on
        // both keys starting out cleared.
        framework::UsarArquivoConfigINI(pasta.path() + "/config.ini");
    }
    // Runs the whole path of a receipt, from the rows through the prepared report to a PDF, and
    // returns the text read back from it. dm is declared before the report it loads, so it is
    // destroyed after it. The file name is the same on every call, so the text has to be read
    // before the next call writes over it.
    QString Pdf(int codigo, TFormatoComprovanteCondicional formato) {
        TdmRelatoriosComprovanteCondicional dm;
        const framework::TRelatorioPtr r =
            CarregarComprovanteCondicional(dm, codigo, formato, banco.Definicao());
        const platform::report::PreparedReport p =
            platform::report::PrepareReport(r->Definicao, r->Dados);
        const QString arquivo = pasta.path() + "/condicional.pdf";
        platform::report::ExportPdf(p, arquivo);
        return platform::report::testing::PdfText(arquivo);
    }
    teste::BancoPedidos banco;
    QTemporaryDir pasta;
};

TEST_F(ComprovanteCondicionalTest, EachLayoutPrintsTheKeptItemsSumsAndDocuments) {
    // One receipt to print: all the texts in contem must be on it and none of those in ausente.
    struct Caso {
        int codigo;
        TFormatoComprovanteCondicional formato;
        QStringList contem;
        QStringList ausente;
    };
    // Kept: 100.50 + 50.50 = 151.00, discount 0.50, total 150.50; 2 returned.
    const QStringList folha{"DOCUMENTO AUXILIAR DE VENDA - CONDICIONAL",
                            "NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO GARANTIA DE MERCADORIA",
                            "11.222.333/0001-81",
                            "(0xx31) 3222.1100",
                            "NÚMERO:",
                            "DEVOLVER ATÉ:",
                            "08/04/2026",
                            "VENDEDOR :",
                            "002",
                            "CLIENTE :",
                            "Resumo:",
                            "Quant. Devolvidos:",
                            "Quant. Efetivados:",
                            "Página 1 de 1",
                            "É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO"};
    // Consignment 1 keeps 3 + 1 = 4 pieces, hence 4,000 beside the 2,000 returned. The promissory
    // note is laid out on the full sheet, so its case repeats the texts of folha and adds its own,
    // while the roll has shorter labels and must show neither the sheet's title nor a page number.
    const Caso casos[] = {
        {1,
         TFormatoComprovanteCondicional::fcFolha,
         folha + QStringList{"0000001", "000005", "CPF :", "529.982.247-25", "CAMISA POLO",
                             "CALCA JEANS", "151,00", "0,50", "150,50", "2,000", "4,000", "Não",
                             "MARIA CLIENTE CPF/CNPJ: 529.982.247-25"},
         {"ITEM DEVOLVIDO", "NOTA PROMISSÓRIA", "777"}},
        // Everything came back: no item lines, zero sums, the returned quantity still shown.
        {2,
         TFormatoComprovanteCondicional::fcFolha,
         {"CNPJ :", "11.444.777/0001-61", "0,00", "6,000"},
         {"CAMISA POLO", "CALCA JEANS", "ITEM DEVOLVIDO"}},
        {3,
         TFormatoComprovanteCondicional::fcPromissoria,
         folha + QStringList{"CPF :", "12345", "0000003", "000007", "NOTA PROMISSÓRIA",
                             "VENCIMENTO:", "R$ 150,50",
                             "No dia 01/04/2026, pagarei por esta única via de NOTA "
                             "PROMISSÓRIA a LOJA TESTE, CNPJ: 11.222.333/0001-81 ou à sua "
                             "ordem, a quantia de R$ 150,50, (cento e cinquenta Reais e "
                             "cinquenta Centavos) em moeda corrente deste país.",
                             "Emitente/Devedor:", "Local de Pagamento:", "x x x"},
         {"ITEM DEVOLVIDO"}},
        {1,
         TFormatoComprovanteCondicional::fcBobina,
         {"CONDICIONAL",
          "NÃO É DOCUMENTO FISCAL",
          "N:",
          "0000001",
          "VALID:",
          "EMISSÃO:",
          "01/04/2026",
          "VENDEDOR:",
          "END:",
          "TEL:",
          "(0xx31) 9999.8888",
          "CÓD.",
          "VL UNIT.",
          "OBSERVAÇÕES:",
          "PROVAR EM CASA",
          "RESUMO:",
          "VALOR TOTAL:",
          "TOTAL LIQ :",
          "150,50",
          "CPF/CNPJ: 529.982.247-25"},
         {"ITEM DEVOLVIDO", "DOCUMENTO AUXILIAR", "Página"}},
    };
    for (const Caso& c : casos) {
        // simplified() turns each run of spaces and line breaks into one space. Without it the
        // long promissory sentence, which wraps over several lines in the PDF, would not be found
        // as one text.
        const QString texto = Pdf(c.codigo, c.formato).simplified();
        // EXPECT lets the loop go on after a miss, so one run reports all the missing texts, with
        // the consignment's code and the full text that was read.
        for (const QString& t : c.contem)
            EXPECT_TRUE(texto.contains(t.simplified()))
                << c.codigo << ": " << t.toStdString() << "\n"
                << texto.toStdString();
        for (const QString& t : c.ausente)
            EXPECT_FALSE(texto.contains(t)) << c.codigo << ": " << t.toStdString();
    }
    // The two amounts cover both forms of the words: 150.50 takes the plurals Reais and Centavos,
    // and 1.01 the singulars Real and Centavo.
    EXPECT_EQ(ValorExtensoCondicional(M("150.50")), "cento e cinquenta Reais e cinquenta Centavos");
    EXPECT_EQ(ValorExtensoCondicional(M("1.01")), "um Real e um Centavo");
}

TEST_F(ComprovanteCondicionalTest, GuardsChooserKeysAndTheDirectPrint) {
    TConsultaComprovanteCondicionalFireDAC consulta(banco.Definicao());
    // Code 0 stands for no selection and has an exception type and message of its own, apart from
    // a code that is not found. ADD_FAILURE is reached only when nothing was thrown; an exception
    // of another type leaves the block and fails the test as well.
    try {
        ConsultarComprovanteCondicional(consulta, 0);
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kMsgSelecioneCondicional);
    }
    try {
        // The fixture inserts consignments 1 to 3 only, so 99 is a well-formed code without a row.
        ConsultarComprovanteCondicional(consulta, 99);
        ADD_FAILURE();
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(), kMsgCondicionalNaoEncontrado);
    }
    // The cast builds a format outside the named ones. It must be refused even though the data
    // passed along is empty.
    TdmRelatoriosComprovanteCondicional dm;
    EXPECT_THROW(dm.Carregar({}, static_cast<TFormatoComprovanteCondicional>(7)),
                 framework::EArgumentOutOfRangeException);

    // Both boxes ticked: the roll wins.
    EXPECT_EQ(FormatoComprovanteCondicional(true, true), TFormatoComprovanteCondicional::fcBobina);
    EXPECT_EQ(FormatoComprovanteCondicional(false, true),
              TFormatoComprovanteCondicional::fcPromissoria);
    EXPECT_EQ(FormatoComprovanteCondicional(false, false), TFormatoComprovanteCondicional::fcFolha);
    // A reference to the settings object, so what the chooser writes below is seen through it
    // without reading the file again.
    framework::TConfigINICondicional& ini = framework::ConfigINI().Condicional();
    {
        TfrmCondicionalImpressao chooser;
        // The form lives on the stack. With WA_DeleteOnClose set, Qt would delete it on closing
        // and the end of the scope would destroy it a second time.
        chooser.setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_FALSE(chooser.ckBobina->isChecked());
        EXPECT_EQ(chooser.lbDica->text(), kDicaComprovante);
        chooser.ckBobina->setChecked(true);
        EXPECT_TRUE(ini.EmitirEmBobina());  // written at once
        chooser.ckPromissoria->setChecked(true);
        EXPECT_TRUE(ini.EmitirPromissoria());
        EXPECT_FALSE(chooser.ckBobina->isChecked());  // ticking the note clears the roll
        EXPECT_FALSE(ini.EmitirEmBobina());
        EXPECT_EQ(chooser.FormatoSelecionado(), TFormatoComprovanteCondicional::fcPromissoria);

        std::vector<std::pair<int, TFormatoComprovanteCondicional>> vistos, impressos;
        chooser.SetCodigo(1);
        // Both actions are replaced before the clicks, since the default ones would open the
        // printer dialog and the preview tab. The vectors record the code and format that each
        // action receives.
        chooser.DefinirVisualizacao(
            [&](int c, TFormatoComprovanteCondicional f) { vistos.emplace_back(c, f); });
        chooser.DefinirImpressao(
            [&](int c, TFormatoComprovanteCondicional f) { impressos.emplace_back(c, f); });
        chooser.btConfirma->click();
        ASSERT_EQ(impressos.size(), 1u);
        EXPECT_EQ(impressos[0].second, TFormatoComprovanteCondicional::fcPromissoria);
        QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the result can be checked on the next
        // line without running the event loop.
        QApplication::sendEvent(&chooser, &f10);
        ASSERT_EQ(vistos.size(), 1u);
        EXPECT_EQ(vistos[0].first, 1);
    }
    // The keys are changed while no chooser exists, so the roll box found ticked in the next form
    // can only come from reading them when it is built.
    ini.SetEmitirPromissoria(false);
    ini.SetEmitirEmBobina(true);
    TfrmCondicionalImpressao outro;
    outro.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(outro.ckBobina->isChecked());
    EXPECT_EQ(outro.FormatoSelecionado(), TFormatoComprovanteCondicional::fcBobina);

    // The direct print prepares the receipt and hands it to the printer.
    int paginas = 0;
    // The callback takes the place of the printer dialog and keeps the page count. The test
    // database is passed explicitly because the parameter defaults to the application's
    // connection.
    TfrmPreviaComprovanteCondicional::Imprimir(
        1, TFormatoComprovanteCondicional::fcFolha,
        [&](const platform::report::PreparedReport& p) { paginas = p.PageCount(); },
        banco.Definicao());
    EXPECT_EQ(paginas, 1);
    // The failed lookup of consignment 99 has to reach the caller as the same exception type the
    // query raises, not end as an empty print.
    EXPECT_THROW(TfrmPreviaComprovanteCondicional::Imprimir(
                     99, TFormatoComprovanteCondicional::fcFolha,
                     [](const platform::report::PreparedReport&) {}, banco.Definicao()),
                 framework::EInvalidOpException);
    // The preview tab has no filters and generates the receipt of its consignment.
    TfrmPreviaComprovanteCondicional previa;
    previa.setAttribute(Qt::WA_DeleteOnClose, false);
    // Configurar comes before GerarPrevia because a new tab starts with code 0 and the sheet
    // format. The preview is generated directly, without showing the tab.
    previa.Configurar(1, TFormatoComprovanteCondicional::fcBobina, banco.Definicao());
    EXPECT_NO_THROW(previa.GerarPrevia());
}

}  // namespace
}  // namespace sales
