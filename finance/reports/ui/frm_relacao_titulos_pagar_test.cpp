// The payables list report and the reversals report printed from fixtures (pdftotext): the
// three layouts with their columns, group totals and sums, the title the filters give, the
// supplier typed and not registered, and the reversals' heading and period.
#include "finance/reports/ui/frm_relacao_titulos_pagar.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/receivables/core/calculos_titulo.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace finance {
namespace {

using platform::base::Currency;

// The result of Parse is dereferenced unchecked, so the literals must be valid amounts with a
// point as decimal separator, such as "1234.5".
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Takes the report through preparation and PDF export, so a field name or a format that goes wrong
// in a layout shows up in the text. The temporary folder lives until the function returns, which
// is after PdfText has read the file.
QString Texto(const framework::TRelatorioPtr& r) {
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("relatorio.pdf");
    platform::report::ExportPdf(p, pdf);
    return platform::report::testing::PdfText(pdf);
}

// Looks for the pieces anywhere in the text, without regard to order or number of occurrences. A
// failure prints the missing piece and the whole text.
void Contem(const QString& texto, std::initializer_list<const char*> esperados) {
    for (const char* e : esperados)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << qPrintable(texto);
}

// Fixes the dates, the document type and installment 1 of 3, so that tests vary only codes, names
// and amounts. The total is derived: 100 with interest 3 and discount 1 gives 102. Names are read
// as Latin-1, so plain ASCII is expected.
TLinhaRelacaoTitulosPagar Linha(qint64 codigo, int fornecedor, const char* nome,
                                const char* natureza, const char* valor, const char* juros,
                                const char* desconto) {
    TLinhaRelacaoTitulosPagar l;
    l.Codigo = codigo;
    l.Fornecedor = fornecedor;
    l.NomeFornecedor = QString::fromLatin1(nome);
    l.Natureza = QString::fromLatin1(natureza);
    l.Emissao = QDate(2026, 3, 2);
    l.Vencimento = QDate(2026, 3, 20);
    l.Documento = QStringLiteral("NF-%1").arg(codigo);
    l.TipoDocumento = QStringLiteral("BOLETO");
    l.Parcela = 1;
    l.TotalParcelas = 3;
    l.ValorOriginal = M(valor);
    l.Juros = M(juros);
    l.Desconto = M(desconto);
    l.ValorTotal = l.ValorOriginal + l.Juros - l.Desconto;
    return l;
}

TEST(RelacaoTitulosPagarRelatorioTest, TheThreeLayoutsWithTheirGroupsAndSums) {
    if (!QApplication::instance())
        GTEST_SKIP() << "needs the QApplication of the window tests";
    TDadosRelacaoTitulosPagar d;
    d.Empresa = QStringLiteral("MERCADO EXEMPLO LTDA");
    // Two titles share a supplier and a nature and the third differs in both, so a subtotal (100 +
    // 50 = 150) can be told from a single row and from the grand total (1384.50).
    d.Titulos = {Linha(7, 1, "ATACADO UM", "MERCADORIAS", "100", "3", "1"),
                 Linha(8, 1, "ATACADO UM", "MERCADORIAS", "50", "0", "0"),
                 Linha(9, 12, "DOIS LTDA", "SERVICOS", "1234.5", "0", "4.5")};
    const TdmRelatoriosRelacaoTitulosPagar dm;
    const QString sintetico =
        Texto(dm.Carregar(d, TFormatoRelacaoTitulosPagar::fpSintetico, "Abertas"));
    Contem(sintetico,
           {"MERCADO EXEMPLO LTDA", "Abertas", "Código", "Fornecedor", "Emissão", "Valor R$",
            "Vencim", "000007", "00001 - ATACADO UM", "00012 - DOIS LTDA", "02/03/2026", "1.234,50",
            "Valor Total :", "1.384,50", "Relação de títulos a pagar"});
    const QString analitico =
        Texto(dm.Carregar(d, TFormatoRelacaoTitulosPagar::fpAnalitico, "Todas"));
    // The first nature totals 102 + 50 = 152.00 and the second 1234.50 - 4.50 = 1,230.00, which
    // add up to 1,382.00. "01/03" here is the installment, not a date.
    Contem(analitico,
           {"RELATÓRIO DE CONTAS A PAGAR", "Tipo Documento", "N.Documento",
            "Histórico do Lançamento", "Descontos R$", "Juros R$", "Total R$", "Banco emis.",
            "Banco pagto.", "01/03", "NF-9", "Valor Total - MERCADORIAS:", "150,00", "152,00",
            "Valor Total - SERVICOS:", "1.230,00", "1.384,50", "1.382,00"});
    const QString fornecedor =
        Texto(dm.Carregar(d, TFormatoRelacaoTitulosPagar::fpPorFornecedor, "Todas"));
    // The same 150.00 and 1,234.50 now come from grouping by supplier, and the document text takes
    // the place of the name in the rows.
    Contem(fornecedor, {"00001 - ATACADO UM", "DOCUMENTO: NF-7", "Parcela: 1", "Pagamento",
                        "150,00", "1.234,50", "Valor Total :", "1.384,50"});
    EXPECT_THROW(dm.Carregar(d, TFormatoRelacaoTitulosPagar(7), "x"),
                 framework::EArgumentOutOfRangeException);
}

TEST(RelacaoTitulosPagarRelatorioTest, TheTabsFiltersTitleAndSupplier) {
    if (!QApplication::instance())
        GTEST_SKIP() << "needs the QApplication of the window tests";
    // Pins the date the title code works with, so the result does not depend on the day the test
    // runs. On 31 March the title inserted below, due on 10 April, is not yet overdue.
    DefinirRelogioTitulos([] { return QDate(2026, 3, 31); });
    teste::BancoFinanceiro banco;
    // The name is stored with spaces around it so that the title check proves they are trimmed.
    banco.Exec(
        "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF) values "
        "(1, ' ATACADO UM ', '11222333000181')");
    banco.Exec(
        "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_SITUACAO, PAG_NUMDOCUMENTO, "
        "PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_VALOR, PAG_DTCADASTRO, PAG_PARCNUMERO, "
        "PAG_PARCQUANTIDADE) values (5, 1, 'A', 'NF-5', '2026-03-02', '2026-04-10', 40, "
        "'2026-03-02 10:00', 1, 1)");
    TfrmRelacaoTitulosPagar aba;
    // The query and the definition name point to the same test database; passing only one would
    // leave part of the options coming from the default connection.
    aba.DefinirConsulta(std::make_shared<TConsultaRelacaoTitulosPagarFireDAC>(banco.Definicao()),
                        banco.Definicao());
    EXPECT_EQ(aba.windowTitle(), "Contas a Pagar");
    EXPECT_EQ(aba.cbFormato->currentText(), QString::fromUtf8("Sintético"));
    EXPECT_EQ(aba.cbOrdem->currentText(), QString::fromUtf8("Data de emissão"));
    aba.cbSituacao->setCurrentIndex(1);
    aba.cbTipoData->setCurrentIndex(1);
    aba.edDataInicial->DefinirData(QDate(2026, 3, 1));
    aba.edDataFinal->DefinirData(QDate(2026, 3, 31));
    // The spaces around the number check that LerFiltros trims before the lookup, which has to
    // find supplier 1 by document rather than by code.
    aba.edFornecedor->setText(" 11222333000181 ");
    QString titulo;
    TFiltrosRelacaoTitulosPagar f = aba.LerFiltros(titulo);
    EXPECT_EQ(f.Fornecedor, 1);
    EXPECT_EQ(titulo, QString::fromUtf8("Abertas · Emissão entre 01/03/2026 e 31/03/2026 · "
                                        "Fornecedor ATACADO UM"));
    // Runs the whole path from widgets through query to report, where the call above tested only
    // the filters.
    aba.GerarPrevia();
    ASSERT_TRUE(aba.Modelo());
    Contem(Texto(aba.Modelo()), {"000005", "40,00", "Fornecedor ATACADO UM"});

    aba.edFornecedor->setText("99888777000100");
    // A try block is used because the message matters as well as the type; ADD_FAILURE covers the
    // case in which nothing is thrown.
    try {
        aba.LerFiltros(titulo);
        ADD_FAILURE() << "an unknown supplier";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kMsgFornecedorNaoCadastrado);
    }
    // "Por Fornecedor" leaves the order to the supplier.
    aba.cbFormato->setCurrentIndex(2);
    EXPECT_FALSE(aba.cbOrdem->isEnabled());
    // Passes an empty function so that the pinned date does not carry over into other tests.
    DefinirRelogioTitulos({});
}

TEST(RelacaoTitulosPagarRelatorioTest, TheReversalsReport) {
    if (!QApplication::instance())
        GTEST_SKIP() << "needs the QApplication of the window tests";
    TDadosEstornosPagar d;
    d.Empresa = QStringLiteral("MERCADO EXEMPLO LTDA");
    TItemEstornosPagar i;
    i.Codigo = 12;
    i.CodigoFornecedor = 3;
    i.Fornecedor = QStringLiteral("ATACADO");
    i.Valor = M("99.9");
    i.EstornadoEm = QDateTime(QDate(2026, 3, 31), QTime(18, 30));
    i.Parcelas = QStringLiteral("02/03");
    i.Operador = QStringLiteral("MARIA");
    i.Natureza = QStringLiteral("MERCADORIAS");
    // The same item twice makes the total 2 × 99.90 = 199.80, which differs from the amount in a
    // row. Issue and due dates are left unset, so the null dates are printed as well.
    d.Itens = {i, i};
    const QString texto =
        Texto(TdmRelEstornosPagar().Carregar(d, "Período de 01/03/2026 a 31/03/2026"));
    Contem(texto,
           {"RELATÓRIO DE ESTORNOS DO CONTAS A PAGAR", "Período de 01/03/2026 a 31/03/2026",
            "Natureza da Operação", "Estorno", "Operador", "00003 - ATACADO", "02/03",
            "31/03/2026 18:30", "MARIA", "Valor Total :", "199,80", "RelContaPagarEstornos"});
    // Only the starting state of the tab is checked; no report is requested from it.
    TfrmRelContaPagarEstornos aba;
    EXPECT_EQ(aba.windowTitle(), "Estornos de Contas a Pagar");
    EXPECT_EQ(aba.cbTipoData->currentText(), "Cadastro");
    EXPECT_EQ(aba.cbOrdem->currentText(), QString::fromUtf8("Emissão"));
}

}  // namespace
}  // namespace finance
