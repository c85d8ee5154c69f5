// The sales summary and cancelled sales tabs on a real database: their pages read back from
// the PDF, their own data per tab and the refusals shown by the tab.
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "analytics/reports/ui/caixa_opcoes.h"
#include "analytics/reports/ui/frm_rel_produto_vendas.h"
#include "analytics/reports/ui/frm_rel_resumo_venda.h"
#include "analytics/reports/ui/frm_rel_venda_estornos.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/report/ui/report_preview.h"
#include "platform/ui/editor_data.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace analytics {
namespace {

// A fixed day, so that the pages can be compared with the literal 07/03/2025 whatever the day of
// the run.
const QDate kDia(2025, 3, 7);

// The database is opened once for the suite and shared, while the dialog recorder and the PDF
// folder are new for each test. A test therefore creates the documents it needs and must not count
// on those of another.
class JanelasRelatoriosVendasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The helper is built from the connection parameters of banco, so the database has to
        // exist first.
        banco = std::make_unique<framework::teste::BancoSessao>();
        vendas = std::make_unique<teste::TVendasTeste>(banco->Params());
        vendas->Empresa();
        vendas->Finalizadora(1, QStringLiteral("DINHEIRO"));
    }
    static void TearDownTestSuite() {
        // Reverse order of creation: the helper goes before the database it was connected to.
        vendas.reset();
        banco.reset();
    }
    void SetUp() override {
        // Takes the place of the real message display, so a refusal raised by GerarClick is stored
        // in Dialogos for the test to read instead of waiting for a user.
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        vendas->LimparDocumentos();
    }
    void TearDown() override {
        // The session user and the message display are global to the process; both are reset so
        // that nothing of this test reaches the next one.
        framework::EncerrarUsuarioSessao();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }

    // The shown preview's pages as text.
    QString Paginas(const framework::TfrmBasicaRelatorioAba& aba, const QString& nome) {
        // A tab that has not produced a report gives empty text, so a search for a caption fails
        // as an ordinary expectation instead of reading a null report.
        const auto* preparado = aba.Previa->Report();
        if (!preparado)
            return {};
        // The name separates the files of one test within its temporary folder; using a name again
        // exports to the same path.
        const QString pdf = pasta.filePath(nome + QStringLiteral(".pdf"));
        platform::report::ExportPdf(*preparado, pdf);
        return platform::report::testing::PdfText(pdf);
    }
    // Looks for substrings only: neither order nor position on the page is checked, and "5,00"
    // would also be found inside "15,00". EXPECT rather than ASSERT lets one run report each
    // missing text, with the whole page beside it.
    static void Contem(const QString& texto, const QStringList& esperados) {
        for (const QString& e : esperados)
            EXPECT_TRUE(texto.contains(e)) << qPrintable(e) << "\n" << qPrintable(texto);
    }
    static void Periodo(platform::ui::TEditorData* ini, platform::ui::TEditorData* fim,
                        const QDate& inicio, const QDate& final_) {
        ini->DefinirData(inicio);
        fim->DefinirData(final_);
    }
    // Gives the recorded dialogs as "title: message" lines, which the assertions print when a
    // report was expected and a refusal came instead.
    QStringList Avisos() const {
        QStringList r;
        for (const auto& d : exibidor->Dialogos)
            r << d.Titulo + QStringLiteral(": ") + d.Mensagem;
        return r;
    }

    // Held by pointer so that they are created in SetUpTestSuite and destroyed in
    // TearDownTestSuite, not during static initialisation and exit.
    inline static std::unique_ptr<framework::teste::BancoSessao> banco;
    inline static std::unique_ptr<teste::TVendasTeste> vendas;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    // Deletes itself with its PDFs when the fixture object of the test is destroyed.
    QTemporaryDir pasta;
};

// Prints one coupon and one sale of the same day and checks the header, captions, padding and
// number formats, then the arithmetic of the totals.
TEST_F(JanelasRelatoriosVendasTest, TheSummaryPagesCarryTheCaptionsAndFormats) {
    const int arroz = vendas->Produto(QStringLiteral("ARROZ 5KG"));
    const int feijao = vendas->Produto(QStringLiteral("FEIJAO 1KG"));
    // A customer's name that looks like the layout's own references prints as it is.
    const int cliente = vendas->Cliente(QStringLiteral("JOSE \"ZE\" [Page#]"));
    const int usuario = vendas->Usuario(QStringLiteral("CAIXA7"));
    const int cupom =
        vendas->Cupom(QDateTime(kDia, QTime(10, 15, 30)), 7, 123, "N", {}, cliente, 2);
    // The two items add up to 30.00 + 16.50 = 46.50, the expected subtotal. The 1.00 passed last
    // for the first item shows in its own "Desc." column and is not taken off that subtotal.
    vendas->ItemCupom(cupom, 1, arroz, 1.5, 20, 30, 1);
    vendas->ItemCupom(cupom, 2, feijao, 2, 8.25, 16.5);
    // 50.00 less 5.50 is 44.50, which equals the subtotal of 46.50 less the coupon's discount of
    // 2.00; the payment line and the total therefore both print 44,50.
    vendas->PagamentoCupom(cupom, 1, 1, 50, 5.5);
    const int venda = vendas->Venda(QDateTime(kDia, QTime(11, 0)), "F", {}, usuario, 0);
    // The only item of the sale carries the "S" flag, and the page is expected to leave it out of
    // the count: hence "0 Iten(s)" and the zero subtotal.
    vendas->ItemVenda(venda, 1, arroz, 1, 20, 20, 0, QStringLiteral("S"));

    TfrmRelResumoVenda aba;
    aba.resize(1366, 768);
    Periodo(aba.edDataIni, aba.edDataFim, kDia, kDia);
    aba.GerarClick();
    // Stops here if the tab refused, since the checks below need a preview; the text of the dialog
    // becomes the failure message.
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    // The page count is read from the preview and put into the expected footer, so the test does
    // not depend on how many pages the layout takes.
    const int paginas = aba.Previa->PageCount();
    ASSERT_GE(paginas, 1);
    const QString texto = Paginas(aba, QStringLiteral("resumo"));
    Contem(texto, {QStringLiteral("MERCADO MODELO LTDA"),
                   QStringLiteral("RUA DAS FLORES 123 LOJA 2"),
                   QString::fromUtf8("Vendas no período de \"07/03/2025\" até \"07/03/2025\""),
                   QStringLiteral("ECF:"),
                   QStringLiteral("007"),
                   QStringLiteral("CUPOM:"),
                   QStringLiteral("000123"),
                   QStringLiteral("DATA:"),
                   QStringLiteral("07/03/2025 10:15:30"),
                   QStringLiteral("OPERADOR:"),
                   QStringLiteral("CAIXA7"),
                   QStringLiteral("CLI:"),
                   QStringLiteral("JOSE \"ZE\" [Page#]"),
                   QString::fromUtf8("Código"),
                   QString::fromUtf8("Descrição da Mercadoria"),
                   QStringLiteral("Quant."),
                   QString::fromUtf8("Preço"),
                   QStringLiteral("Desc."),
                   QStringLiteral("Total"),
                   QStringLiteral("%1").arg(arroz, 6, 10, QLatin1Char('0')),
                   QStringLiteral("ARROZ 5KG"),
                   QStringLiteral("1,5"),
                   QStringLiteral("20,00"),
                   QStringLiteral("1,00"),
                   QStringLiteral("30,00"),
                   QStringLiteral("8,25"),
                   QStringLiteral("16,50"),
                   QStringLiteral("Finalizadora"),
                   QStringLiteral("Valor R$"),
                   QStringLiteral("DINHEIRO"),
                   QStringLiteral("44,50"),
                   QStringLiteral("2 Iten(s)"),
                   QStringLiteral("SubTotal :"),
                   QStringLiteral("46,50"),
                   QStringLiteral("Desconto :"),
                   QStringLiteral("2,00"),
                   QStringLiteral("Totais :"),
                   QStringLiteral("44,50"),
                   QStringLiteral("0 Iten(s)"),
                   QStringLiteral("RelResumoVenda"),
                   QString::fromUtf8("Página 1 de %1").arg(paginas)});
    // The sale: its id as coupon number, ECF 000 and a subtotal of zero.
    Contem(texto, {QStringLiteral("ECF: 000"),
                   QStringLiteral("CUPOM: %1").arg(venda, 6, 10, QLatin1Char('0')),
                   QStringLiteral("0,00")});
}

// Runs two tabs of the same class side by side to show that generating in one does not change what
// the other holds, then that a refused run leaves the earlier preview in place.
TEST_F(JanelasRelatoriosVendasTest, TwoSummaryTabsKeepTheirOwnDataAndAnEmptyPeriodKeepsThePreview) {
    const int arroz = vendas->Produto(QStringLiteral("ARROZ"));
    // The coupons fall on consecutive days and have numbers that cannot be mistaken for each
    // other, so finding a number in the text tells which day was printed.
    const int a = vendas->Cupom(QDateTime(kDia, QTime(9, 0)), 1, 111111);
    vendas->ItemCupom(a, 1, arroz, 1, 5, 5);
    const int b = vendas->Cupom(QDateTime(kDia.addDays(1), QTime(9, 0)), 1, 222222);
    vendas->ItemCupom(b, 1, arroz, 1, 5, 5);
    TfrmRelResumoVenda primeira;
    TfrmRelResumoVenda segunda;
    Periodo(primeira.edDataIni, primeira.edDataFim, kDia, kDia);
    Periodo(segunda.edDataIni, segunda.edDataFim, kDia.addDays(1), kDia.addDays(1));
    primeira.GerarClick();
    // Both tabs generate before either is read; data shared between them would show up as the
    // second day's coupon in the first tab.
    segunda.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    EXPECT_TRUE(Paginas(primeira, "a").contains(QStringLiteral("111111")));
    EXPECT_FALSE(Paginas(primeira, "a").contains(QStringLiteral("222222")));
    EXPECT_TRUE(Paginas(segunda, "b").contains(QStringLiteral("222222")));

    // The second tab over both days: the first keeps its own.
    Periodo(segunda.edDataIni, segunda.edDataFim, kDia, kDia.addDays(1));
    segunda.GerarClick();
    EXPECT_TRUE(Paginas(segunda, "c").contains(QStringLiteral("111111")));
    // The first tab is exported again after the second has loaded both days, so this would catch a
    // preview that still read from common data.
    EXPECT_FALSE(Paginas(primeira, "d").contains(QStringLiteral("222222")));

    // A period without documents: the message, and the tab's preview stays.
    const QString antes = Paginas(primeira, "e");
    // Ten days later there is no document, so the query succeeds with no rows and the tab answers
    // with a message.
    Periodo(primeira.edDataIni, primeira.edDataFim, kDia.addDays(10), kDia.addDays(10));
    primeira.GerarClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, QString::fromUtf8("Relatório"));
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QString::fromUtf8("Não existem registros para o período informado."));
    // The text is exported anew and compared with the copy taken before the refusal, which proves
    // that the old pages are still the ones held.
    EXPECT_EQ(Paginas(primeira, "f"), antes);
    // The earlier report is still there to print, so the button must not be disabled by the failed
    // run.
    EXPECT_TRUE(primeira.btImprimir->isEnabled());
}

// A query that only counts its calls.
class TConsultaCanceladasContada : public IConsultaRelatorioVendasCanceladas {
public:
    // Leaves the result untouched, so Linhas stays empty and a call that passes the checks ends in
    // the message for no records.
    void Consultar(const TCriteriosVendasCanceladas&, TDadosRelatorioVendasCanceladas&) override {
        ++Chamadas;
    }
    int Chamadas = 0;
};

// Covers the initial filter values and the two refusals, using the counter to tell a refusal made
// before the query from one made after it. The injected query also keeps this test independent of
// the sales in the database.
TEST_F(JanelasRelatoriosVendasTest, CancelledSalesStartOnTodayByIssueDateAndNeedAnOrdering) {
    auto consulta = std::make_shared<TConsultaCanceladasContada>();
    TfrmRelVendaEstornos aba(nullptr, consulta);
    EXPECT_EQ(aba.windowTitle(), QStringLiteral("Vendas Canceladas"));
    EXPECT_EQ(aba.cbOrdem->currentText(), QString::fromUtf8("Data de emissão"));
    EXPECT_EQ(aba.cbOrdem->count(), 4);
    EXPECT_EQ(aba.edDataIni->Data(), QDate::currentDate());
    EXPECT_EQ(aba.edDataFim->Data(), QDate::currentDate());
    // In Qt an index of -1 means nothing selected, and the tab passes it on unchanged in the
    // criteria.
    aba.cbOrdem->setCurrentIndex(-1);
    aba.GerarClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem, QString::fromUtf8("Selecione a ordenação."));
    // No call was made: the criteria are checked before Consultar is reached.
    EXPECT_EQ(consulta->Chamadas, 0);
    // Found nothing: the tab's own message.
    aba.cbOrdem->setCurrentIndex(0);
    aba.GerarClick();
    // Dialogs accumulate within a test, so the refusal above is still entry 0 and the new message
    // is entry 1.
    ASSERT_EQ(exibidor->Dialogos.size(), 2);
    EXPECT_EQ(exibidor->Dialogos[1].Mensagem,
              QString::fromUtf8("Nenhum registro encontrado para os critérios informados."));
    EXPECT_EQ(consulta->Chamadas, 1);
}

// Covers both sources of the report: a cancelled coupon with two items and a cancelled sale with
// one. The expected sum is 30.00 + 15.00 + 7.50 = 52.50, without any grouping of the equal
// products.
TEST_F(JanelasRelatoriosVendasTest, TheCancelledSalesPagesListEachItemWithTheSum) {
    const int zebra = vendas->Produto(QStringLiteral("ZEBRA DE PELUCIA"));
    // Issued at 23:50 on the last day of the period, so it is found only if the end date covers
    // the whole day and not just its midnight.
    const int cupom = vendas->Cupom(QDateTime(kDia, QTime(23, 50)), 3, 4321, "S");
    vendas->ItemCupom(cupom, 1, zebra, 2, 15, 30);
    // This item is flagged as cancelled inside a coupon that is cancelled too. It has to be listed
    // once: counted twice, the sum would be 67.50 instead of 52.50.
    vendas->ItemCupom(cupom, 2, zebra, 1, 15, 15, 0, QStringLiteral("S"));
    const int venda = vendas->Venda(QDateTime(kDia, QTime(8, 0)), "C");
    // A fractional quantity, expected as "0,5"; half of 15.00 gives the 7,50 of its total.
    vendas->ItemVenda(venda, 1, zebra, 0.5, 15, 7.5);
    TfrmRelVendaEstornos aba;
    Periodo(aba.edDataIni, aba.edDataFim, kDia, kDia);
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    const QString texto = Paginas(aba, QStringLiteral("canceladas"));
    Contem(texto, {QStringLiteral("MERCADO MODELO LTDA"),
                   QStringLiteral("VENDAS CANCELADAS"),
                   QString::fromUtf8("Emissão entre 07/03/2025 e 07/03/2025"),
                   QStringLiteral("Detalhes"),
                   QString::fromUtf8("Emissão"),
                   QStringLiteral("No.Cupom"),
                   QString::fromUtf8("Descrição do Produto"),
                   QStringLiteral("Quantidade"),
                   QStringLiteral("Valor Total"),
                   QStringLiteral("07/03/2025"),
                   QStringLiteral("CP 4321"),
                   QStringLiteral("VD %1").arg(venda),
                   QStringLiteral("ZEBRA DE PELUCIA"),
                   QStringLiteral("0,5"),
                   QStringLiteral("30,00"),
                   QStringLiteral("15,00"),
                   QStringLiteral("7,50"),
                   QStringLiteral("52,50"),
                   QStringLiteral("RelVendasCanceladas"),
                   QString::fromUtf8("Página 1 de 1")});
}

// Follows one tab through its filters first, then prints the summarised form, the detailed form
// and a refused ordering, reusing the same tab so that each run starts from the filters the
// previous one left.
TEST_F(JanelasRelatoriosVendasTest, SalesByProductFollowsTheDepartmentAndPrintsBothForms) {
    // Updating when the key exists lets this setup run on a shared database that may already hold
    // the department.
    vendas->Exec(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (1, "
        "'PAPELARIA') matching (DEP_IDDEPARTAMENTO)");
    vendas->Exec(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (2, "
        "'LIMPEZA') matching (DEP_IDDEPARTAMENTO)");
    // The section key is the pair of department and section. Both sections get number 1 on
    // purpose, under different departments, for the check on clearing further down.
    vendas->Exec(
        "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values "
        "(1, 1, 'CADERNOS') matching (SEC_IDDEPARTAMENTO, SEC_IDSECAO)");
    vendas->Exec(
        "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values "
        "(2, 1, 'PANOS') matching (SEC_IDDEPARTAMENTO, SEC_IDSECAO)");
    const int caderno = vendas->Produto(QStringLiteral("CADERNO 96 FOLHAS"));
    // The purchase price feeds the cost columns of the detailed form: 4.00 each, and 2 x 4.00 =
    // 8.00 in total.
    vendas->Exec("update TBPRODUTO set PROD_VLRCOMPRA = 4 where PROD_IDPRODUTO = :P", {caderno});
    const int cliente = vendas->Cliente(QStringLiteral("ESCOLA ESTADUAL"));
    const int venda = vendas->Venda(QDateTime(kDia, QTime(9, 0)), "F", cliente);
    vendas->ItemVenda(venda, 1, caderno, 2, 7.5, 15);
    // The discount of 1.50 belongs to the payment, yet the report takes it off the product: 15.00
    // gross less 1.50 gives the 13,50 printed on the line, with both parts repeated in the closing
    // totals.
    vendas->PagamentoVenda(venda, QDateTime(kDia, QTime(9, 1)), 1.5);

    TfrmRelProdutoVendas aba;
    const QDate hoje = QDate::currentDate();
    // The period begins as the whole current month, so the expected dates are worked out from
    // today.
    EXPECT_EQ(aba.edInicio->Data(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(aba.edFim->Data(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    EXPECT_EQ(aba.cbOrdem->currentText(), QString::fromUtf8("Descrição do produto"));
    EXPECT_FALSE(aba.ckAnalitico->isChecked());
    EXPECT_TRUE(aba.ckIncluirNFe->isChecked());
    EXPECT_TRUE(aba.ckIncluirVendas->isChecked());
    EXPECT_EQ(aba.cbVendedor->currentText(), QStringLiteral("Todos os vendedores"));
    // A code of -1 stands for no choice, even though the box shows a caption of its own in that
    // state.
    EXPECT_EQ(aba.cbVendedor->Codigo(), -1);
    EXPECT_EQ(aba.cbDepartamento->Codigo(), -1);
    // No department: the section box is empty and disabled; choosing one reloads it.
    EXPECT_FALSE(aba.cbSecao->isEnabled());
    EXPECT_EQ(aba.cbSecao->count(), 0);
    aba.cbDepartamento->Escolher(1);
    ASSERT_TRUE(aba.cbSecao->isEnabled());
    ASSERT_EQ(aba.cbSecao->count(), 1);
    EXPECT_EQ(aba.cbSecao->itemText(0), QStringLiteral("CADERNOS"));
    aba.cbSecao->Escolher(1);
    aba.cbDepartamento->Escolher(2);
    // Department 2 also has a section 1, so keeping the old code would silently select "PANOS";
    // the code must go back to -1.
    EXPECT_EQ(aba.cbSecao->Codigo(), -1) << "a department change clears the section";
    EXPECT_EQ(aba.cbSecao->itemText(0), QStringLiteral("PANOS"));
    // Esc clears a box.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the next lines already see the cleared box
    // and the section box disabled in turn.
    QApplication::sendEvent(aba.cbDepartamento, &esc);
    EXPECT_EQ(aba.cbDepartamento->Codigo(), -1);
    EXPECT_FALSE(aba.cbSecao->isEnabled());

    // Needed because the tab still holds the current month, while the sale is dated on the fixed
    // day.
    Periodo(aba.edInicio, aba.edFim, kDia, kDia);
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    Contem(Paginas(aba, QStringLiteral("sintetico")),
           {QString::fromUtf8("RELATÓRIO SINTETICO DE VENDAS POR PERIODO"),
            QString::fromUtf8("Entre 07/03/2025 até 07/03/2025"), QString::fromUtf8("Código"),
            QString::fromUtf8("Descrição do Produto"), QStringLiteral("Quantidade"),
            QStringLiteral("Total R$"), QStringLiteral("CADERNO 96 FOLHAS"), QStringLiteral("2,00"),
            QStringLiteral("13,50"), QStringLiteral("Subtotal bruto"), QStringLiteral("15,00"),
            QStringLiteral("Descontos concedidos"), QStringLiteral("1,50"),
            QStringLiteral("Total de vendas"), QStringLiteral("RelProdutoVendaSintetico")});

    aba.ckAnalitico->setChecked(true);
    // The chosen customer narrows the query and is also named in the title, which is why the
    // expected heading gains the Cliente part.
    aba.cbCliente->Escolher(cliente);
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    Contem(Paginas(aba, QStringLiteral("analitico")),
           {QString::fromUtf8("RELATÓRIO ANALITICO DE VENDAS POR PERIODO"),
            QString::fromUtf8("Entre 07/03/2025 até 07/03/2025, Cliente=\"ESCOLA ESTADUAL\""),
            QStringLiteral("Documento"),
            QStringLiteral("Cliente"),
            QStringLiteral("Data"),
            QStringLiteral("Custo"),
            QStringLiteral("Total Custo"),
            QStringLiteral("Venda"),
            QStringLiteral("Total Venda"),
            QStringLiteral("VD %1").arg(venda),
            QStringLiteral("%1 - ESCOLA ESTADUAL").arg(cliente),
            QStringLiteral("07/03/2025"),
            QStringLiteral("4,00"),
            QStringLiteral("8,00"),
            QStringLiteral("7,50"),
            QStringLiteral("13,50"),
            QStringLiteral("Subtotal bruto"),
            QStringLiteral("Descontos concedidos"),
            QStringLiteral("1,50"),
            QStringLiteral("RelProdutoVendaAnalitico")});

    // The synthetic report refuses the document order before any query.
    aba.ckAnalitico->setChecked(false);
    // The constant is used directly as a combo index, so the order of the captions in the box and
    // the values of the ordering constants have to match.
    aba.cbOrdem->setCurrentIndex(ovpDocumento);
    aba.GerarClick();
    // The two reports printed earlier left no dialog, so the refusal is the first entry.
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(
        exibidor->Dialogos[0].Mensagem,
        QString::fromUtf8("A ordenação por documento está disponível no relatório analítico."));
}

// Only a sale is recorded here, 3 x 1.50 = 4.50, so the product has to appear on the strength of
// its sales without a purchase entered by the test.
TEST_F(JanelasRelatoriosVendasTest, PurchasesAgainstSalesPrintsItsColumnsOnEveryPage) {
    const int lapis = vendas->Produto(QStringLiteral("LAPIS PRETO"));
    const int cupom = vendas->Cupom(QDateTime(kDia, QTime(9, 0)), 1, 999);
    vendas->ItemCupom(cupom, 1, lapis, 3, 1.5, 4.5);
    TfrmRelProdutosComprasVendas aba;
    EXPECT_FALSE(aba.cbSecao->isEnabled());
    Periodo(aba.edInicio, aba.edFim, kDia, kDia);
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    // With no section chosen the title still prints the filter, with nothing between the quotes.
    Contem(
        Paginas(aba, QStringLiteral("compras")),
        {QStringLiteral("MERCADO MODELO LTDA"), QString::fromUtf8("RELATÓRIO DE COMPRAS X VENDAS"),
         QString::fromUtf8("Entre 07/03/2025 até 07/03/2025, Seção=\"\""),
         QString::fromUtf8("Código"), QString::fromUtf8("Descrição do Produto"),
         QStringLiteral("Qtd. Compra"), QStringLiteral("Qtd. Venda"), QStringLiteral("Qtd. Atual"),
         QStringLiteral("Total Compra R$"), QStringLiteral("Total Venda R$"),
         QStringLiteral("LAPIS PRETO"), QStringLiteral("4,50"),
         QStringLiteral("RelProdutosCompraVendas"), QString::fromUtf8("Página 1 de 1")});
}
}  // namespace
}  // namespace analytics
