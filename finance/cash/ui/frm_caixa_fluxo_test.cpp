// The cash-flow window and report offscreen over fixtures of all five sources: the accounts
// with their total and pie, a negative account lowering the window's opening balance and left
// out of the report's balances and chart, the days with their running balance, the period's
// checks, the drill-down of a day, the report with its totals and summary, and an empty period.
#include "finance/cash/ui/frm_caixa_fluxo.h"

#include "finance/cash/testing/fluxo_caixa_teste.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPieSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace finance {
namespace {

using platform::base::Currency;
using teste::DiaFluxo;

// The parse result is dereferenced without a check, so pass only well-formed literals such as
// "400" or "-200".
Currency M(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// Renders the report to a PDF and reads the text back, so the assertions see what is printed and
// not just the data behind it. The file lives in a temporary folder that goes away on return,
// which is why the text is extracted here and returned by value.
QString Texto(const framework::TRelatorioPtr& r) {
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("relatorio.pdf");
    platform::report::ExportPdf(p, pdf);
    return platform::report::testing::PdfText(pdf);
}

class FluxoCaixaJanelaTest : public ::testing::Test {
protected:
    // A skip leaves SetUp before the database and the message recorder exist. GoogleTest still
    // runs TearDown in that case, so TearDown must not touch either member.
    void SetUp() override {
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<teste::BancoFinanceiro>(testsupport::BancoTeste::Modo::Embarcado,
                                                         framework::kDefinicaoConexao);
        // The accounts have to be in place before a test builds the window, because its
        // constructor already loads them: the first test reads them without a search.
        teste::PrepararFluxoCaixa(*banco);
        // Records the dialogs in place of showing them, so a test can read the last message and
        // nothing waits for a click.
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    // The openings are static and the tests install lambdas that capture their own locals by
    // reference. Clearing them here keeps a later test from calling into variables that no longer
    // exist.
    void TearDown() override {
        TfrmCaixaFluxo::DefinirAberturas({}, {});
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

// The steps share one window and build on each other: the drill-down and the report near the end
// use the days loaded by the last search.
TEST_F(FluxoCaixaJanelaTest, TheWindowsAccountsDaysAndDrillDown) {
    TfrmCaixaFluxo j;
    EXPECT_EQ(j.windowTitle(), "Fluxo de Caixa");
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(j.dtInicio->Data(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(j.dtFim->Data(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    // Nothing has been searched yet, so there is no flow to report on.
    EXPECT_FALSE(j.btConfirma->isEnabled());
    EXPECT_EQ(j.qryContas.RecordCount(), 3);
    // The footer adds all three balances: 100 + 500 - 200 = 400.
    EXPECT_EQ(j.gridContas->TextoRodape(2), "400,00") << "the negative account included";
    EXPECT_EQ(j.SaldoAbertura(), M("400"));
    EXPECT_EQ(j.gridContas->Modelo()->data(j.gridContas->Modelo()->index(2, 2)).toString(),
              "-200,00")
        << "money shown as ##,#0.00";
    EXPECT_EQ(j.SerieGrafico->count(), 2) << "the pie: positive balances only";

    // The period's checks.
    j.dtInicio->Limpar();
    j.btProcura->click();
    // Fatal on purpose, since last() below needs a list that is not empty.
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kMsgFluxoSemInicio);
    j.dtInicio->DefinirData(DiaFluxo(31));
    // The end now falls before the start, the 31st to the 1st, which must be refused with its own
    // message.
    j.dtFim->DefinirData(DiaFluxo(1));
    j.btProcura->click();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kMsgFluxoPeriodoInvertido);

    // An empty period: an empty grid, no message.
    const int dialogos = exibidor->Dialogos.size();
    // The fixture's titles fall due in March 2030, so January 2031 is a valid period with no days.
    // The dialog count taken before the search shows that no message was added.
    j.dtInicio->DefinirData(QDate(2031, 1, 1));
    j.dtFim->DefinirData(QDate(2031, 1, 31));
    j.btProcura->click();
    EXPECT_EQ(exibidor->Dialogos.size(), dialogos);
    EXPECT_TRUE(j.qryFluxo.IsEmpty());
    EXPECT_FALSE(j.btConfirma->isEnabled());
    // Columns 2 to 5 hold the money of the flow: cheques and titles to receive, then cheques and
    // titles to pay.
    for (int c = 2; c <= 5; ++c)
        EXPECT_EQ(j.gridFluxo->TextoRodape(c), "0,00") << "an empty money total, column " << c;

    j.dtInicio->DefinirData(DiaFluxo(1));
    j.dtFim->DefinirData(DiaFluxo(31));
    j.btProcura->click();
    ASSERT_EQ(j.qryFluxo.RecordCount(), 4);
    EXPECT_TRUE(j.btConfirma->isEnabled());
    EXPECT_EQ(j.gridFluxo->TextoRodape(2), "120,00") << "received cheques";
    EXPECT_EQ(j.gridFluxo->TextoRodape(3), "120,00") << "receivables and card receivables";
    EXPECT_EQ(j.gridFluxo->TextoRodape(4), "30,00");
    EXPECT_EQ(j.gridFluxo->TextoRodape(5), "300,00");
    j.qryFluxo.First();
    // The opening balance is 400 and the first day has only 300 to pay, so 400 - 300 = 100.
    EXPECT_EQ(VariantParaMoeda(j.qryFluxo.Value("SaldoAcumulado")), M("100"))
        << "a day of payables lowers the running balance";

    // The drill-down of the last day lists its settled receivable too.
    QDate aberto;
    // Captures the date in place of opening the detail window, which the test then builds by hand.
    TfrmCaixaFluxo::DefinirAberturas([&aberto](QWidget*, const QDate& d) { aberto = d; }, {});
    // Positions count from zero, so 3 is the last of the four days. The double-click handler works
    // on the current record, so the move must come first.
    j.qryFluxo.MoveTo(3);
    j.cxGridDBTableView1DblClick();
    EXPECT_EQ(aberto, DiaFluxo(20));
    TfrmCaixaFluxoDetalhes detalhes;
    // The day must be set before FormShow, which loads the titles for it.
    detalhes.FData = aberto;
    detalhes.FormShow();
    EXPECT_EQ(detalhes.lbDescTela->text(), "Detalhes por data");
    EXPECT_EQ(detalhes.btCancela->text(), "Sair");
    EXPECT_EQ(detalhes.qryReceber.RecordCount(), 2);
    // This one day totals more than the 120,00 the flow shows as receivable for the whole period,
    // because settled titles are listed here.
    EXPECT_EQ(detalhes.gridReceber->TextoRodape(3), "540,00");

    // "Relatório" hands over the period and the positive balances.
    QVector<TSaldoAberturaFluxo> saldos;
    TfrmCaixaFluxo::DefinirAberturas(
        {}, [&saldos](const QDate&, const QDate&, const QVector<TSaldoAberturaFluxo>& s) {
            // Copies the list, as the parameter is a reference that need not outlive the call.
            saldos = s;
        });
    j.btConfirmaClick();
    // Of the three accounts the one at -200 is dropped. The size check is fatal because the
    // elements are indexed next.
    ASSERT_EQ(saldos.size(), 2);
    EXPECT_EQ(saldos[0].Descricao, "CAIXA");
    EXPECT_EQ(saldos[1].Saldo, M("500"));
}

// The period typed over the one shown (Home, then the digits) is the period "Relatório" prints.
TEST_F(FluxoCaixaJanelaTest, ThePeriodTypedOverTheOneShownIsTheReportsPeriod) {
    TfrmCaixaFluxo j;
    j.show();
    // Keyboard focus needs an active window, so the window is shown and activated before typing.
    QApplication::setActiveWindow(&j);
    QDate inicio, fim;
    TfrmCaixaFluxo::DefinirAberturas(
        {}, [&](const QDate& i, const QDate& f, const QVector<TSaldoAberturaFluxo>&) {
            inicio = i;
            fim = f;
        });
    // Enters the field as the Tab key would, goes to its start, types over the date shown and tabs
    // out. The digits carry no separators: 1 March 2030 is typed as 01032030.
    const auto digitar = [](platform::ui::TEditorData* e, const char* digitos) {
        e->setFocus(Qt::TabFocusReason);
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClicks(e, QString::fromLatin1(digitos));
        QTest::keyClick(e, Qt::Key_Tab);
    };
    const QDate de = DiaFluxo(1), ate = DiaFluxo(31);
    digitar(j.dtInicio, de.toString(QStringLiteral("ddMMyyyy")).toLatin1().constData());
    digitar(j.dtFim, ate.toString(QStringLiteral("ddMMyyyy")).toLatin1().constData());
    EXPECT_EQ(j.dtInicio->Data(), de);
    EXPECT_EQ(j.dtFim->Data(), ate);
    QTest::mouseClick(j.btProcura, Qt::LeftButton);
    // A click on a disabled button does nothing, so going on would only compare empty dates.
    ASSERT_TRUE(j.btConfirma->isEnabled()) << "the period's days are listed";
    QTest::mouseClick(j.btConfirma, Qt::LeftButton);
    EXPECT_EQ(inicio, de);
    EXPECT_EQ(fim, ate);
}

// The tab closes as the user closes it, and with it the main window: a tab that stayed kept
// the program from ending.
TEST_F(FluxoCaixaJanelaTest, TheTabClosesAndTheProgramCanEnd) {
    framework::TfrmPrincipalAbas principal;
    TfrmCaixaFluxo::AbrirPeloMenu(&principal);
    ASSERT_EQ(principal.Abas().size(), 1);
    QWidget* moldura = principal.Abas().front();
    // The tab's content sits inside an MDI frame, and the frame is what the user closes. The climb
    // ends at null if there is none, which the assertion below catches.
    while (moldura && !qobject_cast<QMdiSubWindow*>(moldura))
        moldura = moldura->parentWidget();
    ASSERT_TRUE(moldura);
    moldura->close();
    // Delivers the queued events before the tab list is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(principal.Abas().isEmpty());

    TfrmCaixaFluxo::AbrirPeloMenu(&principal);
    ASSERT_EQ(principal.Abas().size(), 1);
    // Asks each tab to close, so one that refused would still be listed afterwards.
    principal.mdiAbas->closeAllSubWindows();
    QCoreApplication::processEvents();
    EXPECT_TRUE(principal.Abas().isEmpty());
}

TEST_F(FluxoCaixaJanelaTest, TheReport) {
    TfrmCaixaFluxo j;
    TfrmPreviaFluxoCaixa previa;
    // Period and balances must be set before the preview is generated. The balances come from the
    // window and hold just the positive accounts, so the flow starts from 600 here and not from
    // the window's 400.
    previa.Configurar(DiaFluxo(1), DiaFluxo(31), j.SaldosRelatorio());
    previa.GerarPrevia();
    ASSERT_TRUE(previa.Modelo());
    const QString texto = Texto(previa.Modelo());
    // Each text may appear anywhere in the output; order and position are not checked.
    for (const char* e : {"LOJA TESTE",
                          "FLUXO DE CAIXA",
                          "DISPONÍVEL + A REBEBER",
                          "- A PAGAR",
                          "Data",
                          "Dia",
                          "Cheques a Receber",
                          "Contas a Receber",
                          "Cheques a Pagar",
                          "Contas a Pagar",
                          "Saldo do Dia",
                          "Saldo Acumulado",
                          "05/03/2030",
                          "terça-feira",
                          "300,00",
                          "-300,00",
                          "12/03/2030",
                          "100,00",
                          "200,00",
                          "20/03/2030",
                          "160,00",
                          "360,00",
                          "Totalização",
                          "RESUMO DAS CONTAS DE LANÇAMENTO",
                          "Descrição",
                          "Saldo Atual",
                          "CAIXA",
                          "BANCO UM / 0001 / 111",
                          "Disponível",
                          "600,00",
                          "Fluxo de caixa",
                          "Página 1 de 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << qPrintable(texto);
    EXPECT_FALSE(texto.contains("0002 / 222")) << "the negative account left out";
    // The window counts card receivables among its days, but the report leaves them out, so a day
    // with nothing else gets no line.
    EXPECT_FALSE(texto.contains("15/03/2030")) << "no card receivables";

    TfrmPreviaFluxoCaixa vazia;
    // Unlike the window, which just shows an empty grid, the report refuses a period without
    // movement by throwing.
    vazia.Configurar(QDate(2031, 1, 1), QDate(2031, 1, 31), j.SaldosRelatorio());
    try {
        vazia.GerarPrevia();
        // Reached only when nothing was thrown.
        ADD_FAILURE() << "an empty period printed";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), kMsgFluxoSemMovimento);
    }
}

}  // namespace
}  // namespace finance
