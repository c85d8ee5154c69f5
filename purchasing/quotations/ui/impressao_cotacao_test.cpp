// The quotation prints of a fixture quotation written to PDF and read back with pdftotext
// against the texts each layout must hold in order (the request, the evaluation per supplier,
// the price map with its tie section, the quantity text with and without package, the phone
// mask), the guarded reads, and the spreadsheet sheet.
#include "purchasing/quotations/ui/frm_previa_impressao_cotacao.h"
#include "purchasing/quotations/ui/relatorios_cotacao.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "purchasing/quotations/store/consulta_impressao_cotacao_firedac.h"
#include "purchasing/quotations/testing/banco_cotacao_teste.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace purchasing {
namespace {

namespace msg = mensagens_impressao_cotacao;

// An xlsx file is a zip of XML parts, and unzip -p streams the named one to standard output. When
// unzip is not installed or the part does not exist the result is an empty text, so the callers'
// counts come out as 0 instead of an error.
QString Parte(const QString& arquivo, const QString& parte) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, parte});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The fragments in the order given, each found after the previous one in the text with its
// runs of blanks made single.
void EsperarNaOrdem(const QString& texto, const QStringList& fragmentos) {
    // Only blanks and tabs are joined; line breaks stay, so a fragment that crosses two lines of
    // the text is not found.
    QString t = texto;
    t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    qsizetype de = 0;
    // The cursor moves past the end of each match, so a text listed twice must really appear
    // twice. ASSERT_GE leaves only this function: the test that called it is marked as failed but
    // goes on.
    for (const QString& f : fragmentos) {
        const qsizetype p = t.indexOf(f, de);
        ASSERT_GE(p, 0) << "missing after position " << de << ": " << f.toStdString() << "\n"
                        << t.toStdString();
        de = p + f.size();
    }
}

// Each test gets its own instance, with a new database and temporary folder. Quotation 7 holds one
// product with a clear winner, one tied product, one product without price and one supplier
// without price; quotation 8 has no price at all.
class ImpressaoCotacaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.ProdutoCotacao(10, "ARROZ 5KG", "0", "0", "UN", "ARZ-5");
        banco.ProdutoCotacao(11, "FEIJAO 1KG");
        banco.ProdutoCotacao(12, "OLEO 900ML");
        banco.Fornecedor(1, "ATACADO NORTE");
        banco.Fornecedor(2, "DISTRIBUIDORA SUL");
        banco.Fornecedor(3, "CEREAIS LESTE");
        banco.Telefone(1, "3132221100");
        banco.Telefone(2, "31987654321");  // a mobile prints its nine digits
        banco.Cotacao(7, QDate(2027, 3, 10), "REPOSICAO DE MARCO");
        // The update has no where clause, so it must run before quotation 8 is added, or that one
        // would get the remark too.
        banco.Exec("update TB_COTACAO set OBSERVACAO = 'ENTREGAR PELA MANHA'");
        // The three order texts: package 1 is left out ("3 UN"), package 12 is shown ("2,5 CX
        // 12"), and the oil relies on the defaults ("1 UN").
        banco.ProdutoNaCotacao(7, 10, "3", "1", "UN", "TIPO 1");
        banco.ProdutoNaCotacao(7, 11, "2.5", "12", "CX");
        banco.ProdutoNaCotacao(7, 12, "1");
        banco.FornecedorNaCotacao(7, 1, false, "IMEDIATO", "28 DDL");
        banco.FornecedorNaCotacao(7, 2, false, "10 DIAS", "30 DDL");
        // Supplier 3 never gets a price, so the price map must list it among those that did not
        // quote.
        banco.FornecedorNaCotacao(7, 3);
        // Supplier 2 wins the rice with 20.99 against 21.50; the beans tie at 7. The expected
        // totals come from here: 3 x 20.99 = 62.97 and 2.5 x 7 = 17.50.
        banco.Preco(7, 1, 10, "21.50");
        banco.Preco(7, 2, 10, "20.99");
        banco.Preco(7, 1, 11, "7");
        banco.Preco(7, 2, 11, "7");
        // A closed purchase of the rice.
        banco.Nota(1, "55", 1);
        // This also updates every row, which works while note 1 is the only one entered.
        banco.Exec("update TBNFENTRADA set NFE_SITUACAO = 'F', NFE_DTENTRADA = '2027-02-20'");
        banco.Item(1, 1, 10, "2", "18", "36");
        // An empty quotation: suppliers and products, no price.
        banco.Cotacao(8, QDate(2027, 3, 11), "SEM PRECOS");
        banco.ProdutoNaCotacao(8, 12, "4");
        banco.FornecedorNaCotacao(8, 2);
    }
    // Fixes the print moment before preparing the report, because the page header prints it and
    // the expected texts would otherwise change with the clock. Every call writes the same file
    // name, so the text returned belongs to the latest report.
    QString Pdf(const framework::TRelatorioPtr& r) {
        r->Dados.printedAt = QDateTime(QDate(2027, 3, 11), QTime(14, 5));
        const QString arquivo = pasta.filePath("cotacao.pdf");
        platform::report::ExportPdf(platform::report::PrepareReport(r->Definicao, r->Dados),
                                    arquivo);
        return platform::report::testing::PdfText(arquivo);
    }
    teste::BancoCotacao banco;
    QTemporaryDir pasta;
    TdmImpressaoCotacao dm;
};

// The page header as the PDF text gives it, row by row: company name and date, then address and
// time. Date and time are those set in Pdf.
const QStringList kMoldura{"MERCADO MODELO LTDA", "11/03/27", "RUA DAS FLORES, 120 SALA 2",
                           "14:05"};

// Covers the three order texts and the item remark, which must come right after the rice and
// before the beans. The general remark closes the print, after the last item.
TEST_F(ImpressaoCotacaoTest, TheRequestListsTheProductsAskedWithTheirRemarks) {
    TConsultaImpressaoCotacaoFireDAC consulta(banco.Definicao());
    TDadosImpressaoCotacao d;
    ConsultarCotacaoGravada(consulta, 7, d);
    const framework::TRelatorioPtr r = dm.Carregar(d);
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), QString::fromUtf8("Cotação 7"));
    EsperarNaOrdem(Pdf(r), kMoldura + QStringList{
                                          "Cotação de Preços N. 000007 iniciada em 10/03/2027",
                                          "REPOSICAO DE MARCO",
                                          "Produto Pedido Reservado",
                                          "10 ARZ-5 ARROZ 5KG 3 UN",
                                          "TIPO 1",
                                          "11 FEIJAO 1KG 2,5 CX 12",
                                          "12 OLEO 900ML 1 UN",
                                          "Observações:",
                                          "ENTREGAR PELA MANHA",
                                          "Cotação 7 Página 1 de 1",
                                      });
}

// Only winning offers appear: supplier 1 with the beans and supplier 2 with the rice, each with
// its own total. The oil and supplier 3 have no price and so no place in the expected list.
TEST_F(ImpressaoCotacaoTest, TheEvaluationGroupsTheWinnersBySupplier) {
    TConsultaImpressaoCotacaoFireDAC consulta(banco.Definicao());
    TDadosApuracaoCotacao d;
    ConsultarApuracaoGravada(consulta, 7, d);
    const framework::TRelatorioPtr r = dm.CarregarApuracao(d);
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), QString::fromUtf8("Apuração da cotação 7"));
    // The tie of the beans goes to the lowest supplier code; the rice to the lowest price.
    EsperarNaOrdem(Pdf(r), kMoldura + QStringList{
                                          "APURAÇÃO POR FORNECEDOR - Cotação N. 000007 de "
                                          "10/03/2027",
                                          "ATACADO NORTE",
                                          "Prazo de entrega: IMEDIATO",
                                          "Prazo de pagamento: 28 DDL",
                                          "Produto Quantidade Valor Cotado Valor Total",
                                          "000011 - FEIJAO 1KG 2,5 CX 12 7,00 17,50",
                                          "Valor Total apurado : 17,50",
                                          "DISTRIBUIDORA SUL",
                                          "Prazo de entrega: 10 DIAS",
                                          "000010 - ARROZ 5KG ARZ-5 3 UN 20,99 62,97",
                                          "Valor Total apurado : 62,97",
                                          "Apuração da cotação 7 Página 1 de 1",
                                      });
}

// Goes through the five sections in print order. The first stays on page 1 and each of the other
// four starts a page, hence "de 5". The rice offers come cheapest first (supplier 2, then 1),
// while the tied beans follow the supplier code.
TEST_F(ImpressaoCotacaoTest, ThePriceMapShowsOffersPurchasesTiesAndWhatWasNotPriced) {
    TConsultaImpressaoCotacaoFireDAC consulta(banco.Definicao());
    TDadosMapaCotacao d;
    ConsultarMapaGravado(consulta, 7, d);
    const framework::TRelatorioPtr r = dm.CarregarMapa(d);
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), QString::fromUtf8("Mapa de preços 7"));
    EsperarNaOrdem(
        Pdf(r), kMoldura + QStringList{
                               "MAPA DE PREÇOS - Cotação N. 000007 de 10/03/2027",
                               "MERCADORIAS COTADAS",
                               "10 ARROZ 5KG Referência : ARZ-5",
                               "Pedido: 3 UN",
                               "Últimas 3 compras",
                               "Data Valor Fornecedor Quantidade",
                               "20/02/2027 18,00 ATACADO NORTE 2 UN",
                               "Fornecedor Valor digitado Prazo entrega Prazo pagamento Telefone",
                               "00002 - DISTRIBUIDORA SUL 20,99 10 DIAS 30 DDL (31) 98765.4321",
                               "00001 - ATACADO NORTE 21,50 IMEDIATO 28 DDL (31) 3222.1100",
                               "11 FEIJAO 1KG",
                               "Pedido: 2,5 CX 12",
                               "00001 - ATACADO NORTE 7,00",
                               "00002 - DISTRIBUIDORA SUL 7,00",
                               "Mapa de preços 7 Página 1 de 5",
                               "APURAÇÃO DE GANHADORES DA COTAÇÃO",
                               "ATACADO NORTE",
                               "Produto Quantidade Valor Unitário Valor Total",
                               "000011 - FEIJAO 1KG 2,5 CX 12 7,00 17,50",
                               "Valor Total 17,50",
                               "DISTRIBUIDORA SUL",
                               "000010 - ARROZ 5KG ARZ-5 3 UN 20,99 62,97",
                               "Valor Total 62,97",
                               "PRODUTOS COM VALORES DIGITADOS EMPATADOS",
                               "11 FEIJAO 1KG 7,00",
                               "Fornecedor Prazo de pagamento Prazo entrega",
                               "ATACADO NORTE 28 DDL IMEDIATO",
                               "DISTRIBUIDORA SUL 30 DDL 10 DIAS",
                               "PRODUTOS ADICIONADOS E NÃO COTADOS",
                               "12 OLEO 900ML",
                               "FORNECEDORES ADICIONADOS E NÃO COTADOS",
                               "3 - CEREAIS LESTE",
                               "Mapa de preços 7 Página 5 de 5",
                           });
}

// The section titles and the five pages must remain even when there are no offers, and the
// products and suppliers move to the lists of those not quoted.
TEST_F(ImpressaoCotacaoTest, AQuotationWithoutPricesMapsNothingAndListsEverythingAsNotPriced) {
    TConsultaImpressaoCotacaoFireDAC consulta(banco.Definicao());
    TDadosMapaCotacao d;
    ConsultarMapaGravado(consulta, 8, d);
    EXPECT_TRUE(d.Ofertas.isEmpty());
    EXPECT_TRUE(d.ComprasAnteriores.isEmpty());
    const QString texto = Pdf(dm.CarregarMapa(d));
    EsperarNaOrdem(texto,
                   {"MAPA DE PREÇOS - Cotação N. 000008 de 11/03/2027", "MERCADORIAS COTADAS",
                    "Página 1 de 5", "APURAÇÃO DE GANHADORES DA COTAÇÃO", "Página 2 de 5",
                    "PRODUTOS COM VALORES DIGITADOS EMPATADOS", "Página 3 de 5",
                    "PRODUTOS ADICIONADOS E NÃO COTADOS", "12 OLEO 900ML",
                    "FORNECEDORES ADICIONADOS E NÃO COTADOS", "2 - DISTRIBUIDORA SUL"});
    // This caption belongs to the offers under a product, so with no product row it must not
    // print. The comparison is case sensitive, so the title of the tie section does not match it.
    EXPECT_FALSE(texto.contains("Valor digitado"));
}

// The three reads must refuse the same codes with the same messages, and the preview tab must let
// the refusal through.
TEST_F(ImpressaoCotacaoTest, TheGuardedReadsRefuseUnsavedAndMissingQuotations) {
    TConsultaImpressaoCotacaoFireDAC consulta(banco.Definicao());
    TDadosImpressaoCotacao d;
    TDadosApuracaoCotacao a;
    TDadosMapaCotacao m;
    struct Caso {
        int codigo;
        const QString& mensagem;
    };
    // Code 0 stands for a quotation not yet saved and asks for a selection; 99 is a code the
    // fixture never adds.
    for (const Caso& c : {Caso{0, msg::kSelecione}, Caso{99, msg::kNaoEncontrada}}) {
        // Runs one read and compares the message of its error. A read that returns normally is
        // reported with the code, and an exception of another type escapes and fails the test.
        const auto conferir = [&c](const std::function<void()>& ler) {
            try {
                ler();
                ADD_FAILURE() << c.codigo;
            } catch (const platform::base::EErro& e) {
                EXPECT_EQ(e.Mensagem(), c.mensagem);
            }
        };
        conferir([&] { ConsultarCotacaoGravada(consulta, c.codigo, d); });
        conferir([&] { ConsultarApuracaoGravada(consulta, c.codigo, a); });
        conferir([&] { ConsultarMapaGravado(consulta, c.codigo, m); });
    }
    // The exception type tells the cases apart: a negative code is an argument error, a code that
    // does not exist is an invalid operation.
    EXPECT_THROW(ConsultarCotacaoGravada(consulta, -1, d), framework::EArgumentException);
    EXPECT_THROW(ConsultarMapaGravado(consulta, 99, m), framework::EInvalidOpException);

    // The preview tab reports a missing quotation and titles itself by the print.
    TfrmPreviaImpressaoCotacao aba;
    // The tab lives on the stack here, so Qt must not delete it when it closes.
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.DefinirConsulta(std::make_shared<TConsultaImpressaoCotacaoFireDAC>(banco.Definicao()));
    // Configurar sets the title at once; the quotation is read only by GerarPrevia.
    aba.Configurar(7, TFormatoRelatorioCotacao::fcMapa);
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Mapa de preços"));
    aba.GerarPrevia();
    // An ASSERT, because the next check dereferences the model.
    ASSERT_TRUE(aba.Modelo());
    EXPECT_EQ(aba.Modelo()->Dados.variables.value("NomeArquivo"),
              QString::fromUtf8("Mapa de preços 7"));
    // The same tab takes a second configuration. The title changes although quotation 99 does not
    // exist, and the error comes only with the preview.
    aba.Configurar(99, TFormatoRelatorioCotacao::fcApuracao);
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Apuração por fornecedor"));
    EXPECT_THROW(aba.GerarPrevia(), framework::EInvalidOpException);
}

TEST_F(ImpressaoCotacaoTest, TheSheetHoldsTheHeaderAndOneRowPerItemAsText) {
    // The quantities follow the system's regional settings: a Brazilian installation here.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The destructor puts the former locale back even if the test ends by an exception, so that
    // later tests in the same process do not inherit the Brazilian one.
    struct Restaurar {
        QLocale l;
        ~Restaurar() { QLocale::setDefault(l); }
    } restaurar{antes};
    TConsultaImpressaoCotacaoFireDAC consulta(banco.Definicao());
    TDadosImpressaoCotacao d;
    ConsultarCotacaoGravada(consulta, 7, d);
    const QString arquivo = pasta.filePath("cotacao.xlsx");
    GravarPlanilhaCotacao(d, arquivo);
    const QString folha = Parte(arquivo, "xl/worksheets/sheet1.xml");
    // A text cell holds only an index into the shared strings part, so the sheet is used to count
    // rows and cells and this part to check the words.
    const QString textos = Parte(arquivo, "xl/sharedStrings.xml");
    // One header row and the three items make 4 rows; with 5 columns each, the cells below must be
    // 20.
    EXPECT_EQ(folha.count("<row "), 4) << qPrintable(folha);
    // Every cell is text, the codes included.
    EXPECT_EQ(folha.count(QRegularExpression(QStringLiteral("<c r=\"[A-E][0-9]\"[^>]*t=\"s\""))),
              20)
        << qPrintable(folha);
    // The package is written even when it is 1 ("UN 1"), unlike in the printed request.
    EsperarNaOrdem(textos, {"COD_PRODUTO", "DESCRICAO", "PEDIDO", "EMBALAGEM", "VL_CUSTO", "10",
                            "ARROZ 5KG", "3", "UN 1", "0,00", "11", "FEIJAO 1KG", "2,5", "CX 12"});

    // A quotation without items: the header row only.
    banco.Cotacao(9, QDate(2027, 3, 12), "VAZIA");
    // The structure still holds the items of quotation 7, so the single row expected below also
    // shows that a read replaces them.
    ConsultarCotacaoGravada(consulta, 9, d);
    GravarPlanilhaCotacao(d, arquivo);
    EXPECT_EQ(Parte(arquivo, "xl/worksheets/sheet1.xml").count("<row "), 1);
    // A file that cannot be written is not left behind.
    const QString bloqueado = pasta.filePath("sem/pasta/cotacao.xlsx");
    // The folders in this path do not exist, so the export has to fail; the error must reach the
    // caller.
    EXPECT_THROW(GravarPlanilhaCotacao(d, bloqueado), std::exception);
    EXPECT_FALSE(QFile::exists(bloqueado));
}

}  // namespace
}  // namespace purchasing
