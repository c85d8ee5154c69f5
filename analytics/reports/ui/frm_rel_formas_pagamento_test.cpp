// The payment-form, daily receipts, card and seller-share tabs on a real database: their
// proposed filters, their pages read back from the PDF and their refusals.
#include "analytics/reports/ui/frm_rel_formas_pagamento.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "analytics/reports/ui/caixa_opcoes.h"
#include "analytics/reports/ui/frm_rel_apuracao_vendas.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/report/ui/report_preview.h"
#include "platform/ui/editor_data.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

namespace analytics {
namespace {

// The test data hangs on this day: the coupons fall on it and on the next day, the purchase note
// ten days later, and the day thirty days later stays empty for the refusals.
const QDate kDia(2025, 3, 7);

// One database serves the whole suite, while GoogleTest builds a new fixture object, and so a new
// folder, for each test. Some tests update the shared rows and nothing restores them, so a new
// update must not change a value that another test expects, whatever order they run in.
class JanelasFormasPagamentoTest : public ::testing::Test {
protected:
    // Two coupons give the figures expected below. The first, of 60,00, is paid with 50,00 in cash
    // less 10,00 of change and 20,00 by card; the second, of 15,00 on the next day, by card alone.
    // Per form that makes 40,00 and 35,00, and per day 60,00 and 15,00, both adding up to 75,00.
    static void SetUpTestSuite() {
        banco = std::make_unique<framework::teste::BancoSessao>();
        vendas = std::make_unique<teste::TVendasTeste>(banco->Params());
        vendas->Empresa();
        vendas->Finalizadora(1, QStringLiteral("DINHEIRO"));
        vendas->Finalizadora(2, QStringLiteral("CARTAO"));
        // The name is longer than the 20 characters the seller-share title prints, so that the cut
        // can be seen.
        produto = vendas->Produto(QStringLiteral("REFRIGERANTE DE COLA 2 LITROS"));
        vendedor = vendas->Usuario(QStringLiteral("MARIA"));
        const int a = vendas->Cupom(QDateTime(kDia, QTime(9, 0)), 1, 1);
        // Only the first coupon gets a seller; the second stays without one and feeds the "Sem
        // vendedor" line.
        vendas->Exec("update TBCUPOMFISCAL set CUF_IDVENDEDOR = :V where CUF_IDCPFISCAL = :C",
                     {vendedor, a});
        vendas->ItemCupom(a, 1, produto, 1, 60, 60);
        // The last argument is the change: it comes off the 50,00, leaving 40,00 for the form.
        vendas->PagamentoCupom(a, 1, 1, 50, 10);
        vendas->PagamentoCupom(a, 2, 2, 20);
        const int b = vendas->Cupom(QDateTime(kDia.addDays(1), QTime(9, 0)), 1, 2);
        vendas->ItemCupom(b, 1, produto, 1, 15, 15);
        vendas->PagamentoCupom(b, 1, 2, 15);
        // A payment line without form: blank code, nothing added to the total.
        vendas->Exec(
            "insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, CFF_ITEM, CFF_VALOR) values "
            "(:C, 2, 0)",
            {b});
        vendas->Exec("insert into TBCARTAOFINANCEIRA (ID, NOME) values (1, 'REDE')");
        // The blanks after MASTER are deliberate data: the brand list must show the name trimmed,
        // and filtering by the trimmed name must still find the card. The rate of 2 is a
        // percentage, 3,00 on the sale of 150,00.
        vendas->Exec(
            "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_IDFINANCEIRA, CRT_TIPO, "
            "CRT_VLRTXADMINISTRATIVA) values (1, 'MASTER  ', 1, 'C', 2)");
        // The card report lives on this row, not on the coupons' card payments, so its only day
        // with movement is kDia.
        vendas->Exec(
            "insert into TBCARTAOCONTROLE (CTC_SITUACAO, CTC_IDCARTAO, CTC_DTTRANSACAO, "
            "CTC_VALOR) values ('A', 1, :D, 150)",
            {kDia});
    }
    // Released in the reverse order of creation, since vendas was built on the parameters of the
    // database that banco holds.
    static void TearDownTestSuite() {
        vendas.reset();
        banco.reset();
    }
    void SetUp() override {
        // A new recorder for each test starts with no dialogs, so the counts below refer to that
        // test alone. It also takes the place of real message boxes, which would wait for a user.
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    // The displayer is set on the class, not on an object, so it would outlive the test if it were
    // not taken out here.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    // Exports the tab's prepared report to a PDF in the test's folder and reads its text back, so
    // the checks cover what was really drawn. A tab without a report gives an empty text, and the
    // comparisons then fail with a message instead of following a null pointer.
    QString Paginas(const framework::TfrmBasicaRelatorioAba& aba, const QString& nome) {
        const auto* preparado = aba.Previa->Report();
        if (!preparado)
            return {};
        const QString pdf = pasta.filePath(nome + QStringLiteral(".pdf"));
        platform::report::ExportPdf(*preparado, pdf);
        return platform::report::testing::PdfText(pdf);
    }
    // Checks presence only, not order or number of times. EXPECT lets the loop go on, so one run
    // names every missing text, with the page beside it.
    static void Contem(const QString& texto, const QStringList& esperados) {
        for (const QString& e : esperados)
            EXPECT_TRUE(texto.contains(e)) << qPrintable(e) << "\n" << qPrintable(texto);
    }
    // Gives the dialogs' titles and messages for the failure output, so that an unexpected refusal
    // explains itself.
    QStringList Avisos() const {
        QStringList r;
        for (const auto& d : exibidor->Dialogos)
            r << d.Titulo + QStringLiteral(": ") + d.Mensagem;
        return r;
    }
    static void Periodo(platform::ui::TEditorData* ini, platform::ui::TEditorData* fim,
                        const QDate& inicio, const QDate& final_) {
        ini->DefinirData(inicio);
        fim->DefinirData(final_);
    }

    // Shared by the tests of the suite: created in SetUpTestSuite and gone after
    // TearDownTestSuite.
    inline static std::unique_ptr<framework::teste::BancoSessao> banco;
    inline static std::unique_ptr<teste::TVendasTeste> vendas;
    // The ids the inserts gave, kept to link further rows and to choose the product in a filter.
    inline static int produto = 0, vendedor = 0;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    QTemporaryDir pasta;
};

TEST_F(JanelasFormasPagamentoTest, TheSummaryProposesTheWeekAndPrintsEachFormWithTheTotal) {
    TfrmRelResumoVendaFormaPagamento aba;
    const QDate hoje = QDate::currentDate();
    // Together the four checks leave a single possible week: it starts on a Monday, has seven days
    // and contains today, whatever the day of the run.
    EXPECT_EQ(aba.edDataIni->Data().dayOfWeek(), Qt::Monday);
    EXPECT_EQ(aba.edDataFim->Data(), aba.edDataIni->Data().addDays(6));
    EXPECT_LE(aba.edDataIni->Data(), hoje);
    EXPECT_GE(aba.edDataFim->Data(), hoje);
    Periodo(aba.edDataIni, aba.edDataFim, kDia, kDia.addDays(1));
    aba.GerarClick();
    // ASSERT stops the test here, as there would be no page to read after a refusal; the message
    // shows which dialog appeared.
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    const QString texto = Paginas(aba, QStringLiteral("formas"));
    // 40,00 is the cash of 50,00 less the change of 10,00; 35,00 is 20,00 and 15,00 by card; the
    // total is 75,00.
    Contem(texto,
           {QString::fromUtf8("Total por Forma de Pagamento do período de 07/03/2025 a "
                              "08/03/2025"),
            QString::fromUtf8("Código"), QString::fromUtf8("Descrição"), QStringLiteral("Total"),
            QStringLiteral("001"), QStringLiteral("DINHEIRO"), QStringLiteral("40,00"),
            QStringLiteral("002"), QStringLiteral("CARTAO"), QStringLiteral("35,00"),
            QStringLiteral("75,00"), QStringLiteral("RelResumoVendaFormaPagamento")});
    // The codes print with three digits, as 001 and 002, so a null code treated as zero would show
    // as 000. No expected amount or date has three zeros in a row.
    EXPECT_FALSE(texto.contains(QStringLiteral("000"))) << "a null code prints blank";
    // The same tab is used again on 6 April 2025, a day without coupons. The recorder was empty
    // until now, so exactly one dialog must come from this second run.
    Periodo(aba.edDataIni, aba.edDataFim, kDia.addDays(30), kDia.addDays(30));
    aba.GerarClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QString::fromUtf8("Nenhuma venda encontrada no período informado."));
}

TEST_F(JanelasFormasPagamentoTest, TheDailyTableCrossesDaysAndFormsAndAnEmptyPeriodHasNoPages) {
    TFrmRelFormaRecebimentoCupom aba;
    const QDate hoje = QDate::currentDate();
    // The proposal is the whole current month, up to its last day and not just up to today.
    EXPECT_EQ(aba.edDataIni->Data(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(aba.edDataFim->Data(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    Periodo(aba.edDataIni, aba.edDataFim, kDia, kDia.addDays(1));
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    // The first day adds 40,00 in cash and 20,00 by card to 60,00; with the 15,00 of the second
    // day the general total is 75,00.
    Contem(
        Paginas(aba, QStringLiteral("diario")),
        {QString::fromUtf8("Total por forma de pagamento diário: período de \"07/03/2025\" "
                           "até \"08/03/2025\""),
         QStringLiteral("Forma de Recebimento"), QStringLiteral("Data"), QStringLiteral("CARTAO"),
         QStringLiteral("DINHEIRO"), QStringLiteral("Total"), QStringLiteral("07/03/2025"),
         QStringLiteral("08/03/2025"), QStringLiteral("TOTAL"), QStringLiteral("60,00"),
         QStringLiteral("75,00"), QStringLiteral("RelFormaRecebimentoCupom")});
    Periodo(aba.edDataIni, aba.edDataFim, kDia.addDays(30), kDia.addDays(30));
    aba.GerarClick();
    // This tab does not throw on an empty period. Carregar gives no report, so the user gets the
    // general preview message and not one about missing sales.
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QString::fromUtf8("Não foi possível preparar a prévia do relatório."));
}

// The data is built by hand and given straight to the layout, since the two forms in the database
// would never fill a block.
TEST_F(JanelasFormasPagamentoTest, TheDailyTableContinuesTheFormsThatDoNotFitInAnotherBlock) {
    QVector<TRecebimentoDiarioCupom> r;
    QStringList formas;
    for (int i = 0; i < 12; ++i) {
        // The number is padded to two digits, giving FORMA 00 to FORMA 11, so that no name is
        // contained in another and a text search finds exactly one form.
        formas << QStringLiteral("FORMA %1").arg(i, 2, 10, QLatin1Char('0'));
        // The amounts run from 1 to 12, so the day's total is 12 x 13 / 2 = 78,00. A block that
        // lost a form would change it.
        r.append({kDia, formas.back(), platform::base::Currency::FromInt(i + 1)});
    }
    TDadosRecebimentoCupom d;
    d.Recebimentos = r;
    // The period ends on the day after, so the title shows 07/03/2025 once and not twice, which
    // the count of dates below depends on.
    const auto rel = TdmRelatorioRecebimentoCupom().Carregar(d, {kDia, kDia.addDays(1)});
    ASSERT_TRUE(rel);
    // There is one master band per block, so its number shows directly that the table was split.
    ASSERT_EQ(rel->Definicao.masters.size(), 2u) << "12 forms and the total: two blocks";
    const QString pdf = pasta.filePath(QStringLiteral("blocos.pdf"));
    platform::report::ExportPdf(platform::report::PrepareReport(rel->Definicao, rel->Dados), pdf);
    const QString texto = platform::report::testing::PdfText(pdf);
    Contem(texto,
           {QStringLiteral("FORMA 00"), QStringLiteral("FORMA 11"), QStringLiteral("78,00")});
    // Once in the title, then once in each block.
    EXPECT_EQ(texto.count(QStringLiteral("07/03/2025")), 3) << "the date repeats in each block";
    // No receipts must give a null report, not an empty one; the tab relies on this for a period
    // without movement.
    EXPECT_FALSE(TdmRelatorioRecebimentoCupom().Carregar({}, {kDia, kDia}));
}

TEST_F(JanelasFormasPagamentoTest, CardSalesProposeThePreviousMonthAndEveryBrand) {
    TfrmRelVendaCartao aba;
    // The first day of the current month gives both ends: a month back is the start, and a day
    // back is the last day of the previous month, whether it has 28, 30 or 31 days.
    const QDate mes(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    EXPECT_EQ(aba.edDataIni->Data(), mes.addMonths(-1));
    EXPECT_EQ(aba.edDataFim->Data(), mes.addDays(-1));
    EXPECT_EQ(aba.cbBandeira->currentText(), QStringLiteral("Todas as bandeiras"));
    // The card was stored with two blanks after its name; the list shows it without them.
    EXPECT_EQ(aba.cbBandeira->itemText(1), QStringLiteral("MASTER"));
    // The line for all the brands must reach the query as an empty text, not as its caption.
    EXPECT_TRUE(aba.Filtro().Bandeira.isEmpty());
    Periodo(aba.edDataIni, aba.edDataFim, kDia, kDia);
    aba.cbBandeira->setCurrentIndex(1);
    EXPECT_EQ(aba.Filtro().Bandeira, QStringLiteral("MASTER"));
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    // The rate of 2% on 150,00 is 3,00, which leaves 147,00 net. With one transaction, the same
    // amounts serve the day, the card and the general total.
    Contem(
        Paginas(aba, QStringLiteral("cartao")),
        {QString::fromUtf8("VENDAS EFETUADAS EM CARTÃO PARA o período de 07/03/2025 a 07/03/2025"),
         QStringLiteral("MASTER / REDE"), QStringLiteral("07/03/2025"),
         QString::fromUtf8("Transação"), QStringLiteral("Valor venda"),
         QStringLiteral("Taxa admin."), QStringLiteral("Taxa mensal"),
         QStringLiteral("Outras taxas"), QString::fromUtf8("Valor Líquido"),
         QStringLiteral("150,00"), QStringLiteral("3,00"), QStringLiteral("147,00"),
         QStringLiteral("Totais para o dia 07/03/2025 :"),
         QString::fromUtf8("Totais para o cartão MASTER:"),
         QString::fromUtf8("TOTAL GERAL DO RELATÓRIO :"), QStringLiteral("VendaCartao")});
    // The second coupon was paid by card on this day, yet the report must be empty: coupon
    // payments are not card transactions.
    Periodo(aba.edDataIni, aba.edDataFim, kDia.addDays(1), kDia.addDays(1));
    aba.GerarClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QString::fromUtf8("Nenhuma venda por cartão encontrada para os filtros informados."));
}

TEST_F(JanelasFormasPagamentoTest, TheSellersSharesWithTheProductCutInTheTitle) {
    TfrmRelProdutoVendasMargemVendedor aba;
    // Nothing is chosen when the tab opens, so the -1 of the pick list must already have become 0.
    EXPECT_EQ(aba.Filtro().Produto, 0) << "no product sends 0";
    Periodo(aba.edDataIni, aba.edDataFim, kDia, kDia.addDays(1));
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    const QString todos = Paginas(aba, QStringLiteral("margem"));
    // Of the 75,00 sold, the 60,00 of MARIA are 80% and the 15,00 without seller are 20%, which
    // add up to 100,00.
    Contem(todos,
           {QString::fromUtf8("RELATÓRIO MARGEM DE VENDAS POR VENDEDOR"),
            QString::fromUtf8("Entre 07/03/2025 até 08/03/2025"), QString::fromUtf8("Código"),
            QStringLiteral("Vendedor"), QStringLiteral("Total R$"), QStringLiteral("Porcentagem %"),
            QStringLiteral("MARIA"), QStringLiteral("Sem vendedor"), QStringLiteral("60,00"),
            QStringLiteral("80,00"), QStringLiteral("15,00"), QStringLiteral("20,00"),
            QStringLiteral("Total:"), QStringLiteral("75,00"), QStringLiteral("100,00"),
            QStringLiteral("RelProdutoMargemVendaVendedor")});
    // Without a product the title must end at the period.
    EXPECT_FALSE(todos.contains(QStringLiteral("Produto=")));
    // Chooses by the product's code, as the list stores it, so the test does not depend on the
    // line's position.
    aba.cbProduto->Escolher(produto);
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    // The closing quote right after COLA proves the cut: the first 20 characters of the
    // description stay and "2 LITROS" is dropped.
    Contem(
        Paginas(aba, QStringLiteral("margem_produto")),
        {QString::fromUtf8("Entre 07/03/2025 até 08/03/2025, Produto=\"REFRIGERANTE DE COLA\"")});
}

TEST_F(JanelasFormasPagamentoTest, ThePdvAssessmentGroupsByKindAndDay) {
    // Gives the first coupon the number that the "Numero DFE" column must show. The change stays
    // in the shared database for the tests that run later.
    vendas->Exec("update TBCUPOMFISCAL set DFE_NUMERO = 321, DFE_SERIE = 1 where CUF_COOCUPOM = 1");
    TfrmRelApuracaoVendas aba;
    EXPECT_TRUE(aba.ckVendaFiscal->isChecked());
    EXPECT_TRUE(aba.ckVendaExtra->isChecked());
    // Both boxes off must still print both kinds of sale, as the title and the two group names
    // below show.
    aba.ckVendaFiscal->setChecked(false);
    aba.ckVendaExtra->setChecked(false);
    Periodo(aba.edDataIni, aba.edDataFim, kDia, kDia.addDays(1));
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    // The coupon of 60,00 and the one of 15,00 fall under different kinds and days, so the
    // sub-totals repeat these amounts and only the final sum shows 75,00.
    Contem(Paginas(aba, QStringLiteral("pdv")),
           {QString::fromUtf8("APURAÇÃO VENDAS PDV"),
            QString::fromUtf8("Vendas PDV e PDV Extra no período de 07/03/2025 até 08/03/2025"),
            QStringLiteral("Tipo da venda:"),
            QStringLiteral("Venda PDV"),
            QStringLiteral("Venda PDV Extra"),
            QString::fromUtf8("Data de Emissão"),
            QStringLiteral("Numero DFE"),
            QString::fromUtf8("Série"),
            QStringLiteral("Chave"),
            QStringLiteral("Produto"),
            QStringLiteral("Quantidade"),
            QString::fromUtf8("Valor Unitário"),
            QStringLiteral("Desconto"),
            QStringLiteral("ValorTotal"),
            QStringLiteral("321"),
            QStringLiteral("R$ 60,00"),
            QStringLiteral("R$ 15,00"),
            QString::fromUtf8("Valor Total por data de Emissão:"),
            QStringLiteral("Valor Total por tipo de venda:"),
            QStringLiteral("Soma Total:"),
            QStringLiteral("R$ 75,00"),
            QStringLiteral("RelApuracaoPdv")});
    // The extra box is still off, so only fiscal sales are asked for. The one coupon of 8 March
    // counts as an extra sale, so the result is empty although the day has a sale.
    aba.ckVendaFiscal->setChecked(true);
    Periodo(aba.edDataIni, aba.edDataFim, kDia.addDays(1), kDia.addDays(1));
    aba.GerarClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QStringLiteral("Nenhum registro encontrado para os filtros informados."));
}

TEST_F(JanelasFormasPagamentoTest, TheProfitPagesAndAnEmptyPeriod) {
    // Sets the product's current prices, which are unrelated to the 60,00 and 15,00 charged on the
    // coupons. From them come the unit profit, 4,00 - 2,50 = 1,50, and the profit of the two
    // units, 3,00; the 70,00 in the footer starts from the amounts charged instead.
    vendas->Exec(
        "update TBPRODUTO set PROD_VLRCOMPRA = 2.5, PROD_VLRUNITARIO = 4 where PROD_IDPRODUTO = :P",
        {produto});
    TfrmApuracupom aba;
    Periodo(aba.edDataIni, aba.edDataFim, kDia, kDia.addDays(1));
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    const QString texto = Paginas(aba, QStringLiteral("lucro"));
    // 2 units sold for 75,00: cost 5,00, profit of the period 70,00.
    Contem(texto, {QString::fromUtf8("Apuração de lucros"),
                   QString::fromUtf8("Entre 07/03/2025 até 08/03/2025"),
                   QStringLiteral("Produto"),
                   QStringLiteral("Qtde Vendida"),
                   QStringLiteral("Valor compra"),
                   QStringLiteral("Valor Venda"),
                   QStringLiteral("Lucro por unidade"),
                   QStringLiteral("Lucro de Vendas"),
                   QStringLiteral("REFRIGERANTE DE COLA 2 LITROS"),
                   QStringLiteral("2,00"),
                   QStringLiteral("R$ 2,50"),
                   QStringLiteral("R$ 4,00"),
                   QStringLiteral("R$ 1,50"),
                   QStringLiteral("R$ 3,00"),
                   QStringLiteral("Total Vendido:"),
                   QStringLiteral("R$ 75,00"),
                   QStringLiteral("Total Valor de Custo:"),
                   QStringLiteral("R$ 5,00"),
                   QString::fromUtf8("Total de lucro no período"),
                   QStringLiteral("R$ 70,00"),
                   QString::fromUtf8("Página: 1")});
    // Unlike the other reports checked here, this one prints neither its own name nor the number
    // of pages after the page number.
    EXPECT_FALSE(texto.contains(QStringLiteral("RelApuracaoLucros")));
    EXPECT_FALSE(texto.contains(QString::fromUtf8(" de 1")));
    Periodo(aba.edDataIni, aba.edDataFim, kDia.addDays(30), kDia.addDays(30));
    aba.GerarClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    // As with the daily receipts, an empty period gives the general preview message, because this
    // tab has no refusal of its own.
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QString::fromUtf8("Não foi possível preparar a prévia do relatório."));
}

TEST_F(JanelasFormasPagamentoTest, PisCofinsPagesPerItemAndPerDay) {
    // There is no where clause, so both coupon items are taxed. The item of 60,00 gives a PIS of
    // 0,99 and a COFINS of 4,56; the one of 15,00 gives 0,2475 and 1,14. The totals are then
    // 1,2375, printed as 1,24, and 5,70.
    vendas->Exec(
        "update TBCUPOMFISCALITEM set PIS_CST = '01', PIS_VBC = CFI_VLRTOTAL, PIS_VALIQ = 1.65, "
        "PIS_VIMPOSTO = CFI_VLRTOTAL * 0.0165, COFINS_CST = '01', COFINS_VBC = CFI_VLRTOTAL, "
        "COFINS_VALIQ = 7.6, COFINS_VIMPOSTO = CFI_VLRTOTAL * 0.076");
    TfrmRelApuracaoPisCofins aba;
    const QDate mes(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    EXPECT_EQ(aba.edDataIni->Data(), mes.addMonths(-1));
    EXPECT_EQ(aba.edDataFim->Data(), mes.addDays(-1));
    // With both boxes off the report opens on taxed products, item by item.
    EXPECT_FALSE(aba.ckTotalPorDia->isChecked());
    EXPECT_FALSE(aba.ckMonofasicos->isChecked());
    Periodo(aba.edDataIni, aba.edDataFim, kDia, kDia.addDays(1));
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    // These columns and the report's name belong to both layouts, so the list is checked once for
    // the items and once for the days.
    const QStringList colunas{QStringLiteral("Valor Total"),  QStringLiteral("Base Cofins"),
                              QStringLiteral("Aliq. Cofins"), QStringLiteral("Valor Cofins"),
                              QStringLiteral("Base PIS"),     QStringLiteral("Aliq. PIS"),
                              QStringLiteral("Valor PIS"),    QStringLiteral("ApuracaoPisCofins")};
    const QString itens = Paginas(aba, QStringLiteral("piscofins"));
    Contem(itens, colunas);
    Contem(itens, {QString::fromUtf8("APURAÇÃO DE PIS E COFINS"),
                   QString::fromUtf8("TRIBUTADOS, PERÍODO DE 07/03/2025 A 08/03/2025"),
                   QString::fromUtf8("Código"), QString::fromUtf8("Descrição do Produto"),
                   QStringLiteral("Quantidade"), QStringLiteral("REFRIGERANTE DE COLA 2 LITROS"),
                   QStringLiteral("Totalização do dia : 07/03/2025"),
                   QStringLiteral("Totalização do dia : 08/03/2025"), QStringLiteral("60,00"),
                   QStringLiteral("0,99"), QStringLiteral("4,56"),
                   QString::fromUtf8("Totalização do relatório:"), QStringLiteral("75,00"),
                   QStringLiteral("1,24"), QStringLiteral("5,70")});
    // Only the box changes and the period stays, so the two layouts must reach the same totals,
    // 75,00 and 5,70.
    aba.ckTotalPorDia->setChecked(true);
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    const QString dias = Paginas(aba, QStringLiteral("piscofins_dia"));
    Contem(dias, colunas);
    Contem(dias, {QString::fromUtf8("APURAÇÃO DE PIS E COFINS TOTAL POR DIA"),
                  QStringLiteral("Data"), QStringLiteral("07/03/2025"),
                  QStringLiteral("08/03/2025"), QStringLiteral("75,00"), QStringLiteral("5,70")});
    // The product's name is the sign of an item line, and its absence shows that only the days
    // were printed.
    EXPECT_FALSE(dias.contains(QStringLiteral("REFRIGERANTE")));
    // Both items carry the taxed code 01, so asking for the single-phase products leaves nothing
    // in the same period. The recorder gets its first dialog only now.
    aba.ckMonofasicos->setChecked(true);
    aba.GerarClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QString::fromUtf8("Nenhum movimento de PIS/Cofins encontrado no período informado."));
}

TEST_F(JanelasFormasPagamentoTest, IcmsEntriesOnlyPrintTheirThreeGroupsWithTheTotals) {
    // 17 March has no coupons, so the report has entries and no exits.
    const QDate dia = kDia.addDays(10);
    vendas->Exec(
        "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_SITUACAO, NFE_CANCELADO, NFE_DTENTRADA, "
        "NFE_NUMERO) values (901, 'F', 'N', :D, 901)",
        {dia});
    // The items are chosen by the first digit of their CFOP: two fall in group 1 and one in group
    // 2, while group 3 gets none. The second item has neither base nor tax, so its value counts in
    // the accounting column without adding to the tax.
    const struct {
        int item, cfop;
        double total, base, icms;
    } itens[] = {{1, 1102, 1000, 1000, 180}, {2, 1403, 200, 0, 0}, {3, 2102, 300, 300, 36}};
    for (const auto& i : itens)
        vendas->Exec(
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
            "NFEI_IDCFOP, NFEI_QUANTIDADE, NFEI_VLRTOTAL, NFEI_ICMS_VBC, NFEI_ICMS_VICMS) values "
            "(901, :I, :P, :C, 1, :T, :B, :V)",
            {i.item, produto, i.cfop, i.total, i.base, i.icms});
    TfrmRelApuracaoICMS aba;
    Periodo(aba.edDataIni, aba.edDataFim, dia, dia);
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    const QString texto = Paginas(aba, QStringLiteral("icms"));
    // Group 1 adds 1.000,00 and 200,00 to 1.200,00 and group 2 has 300,00, which make 1.500,00.
    // The tax is 180,00 and 36,00, or 216,00. Group 3 must be printed even though it has no items.
    Contem(texto, {QString::fromUtf8("Período de 17/03/2025 a 17/03/2025"),
                   QStringLiteral("ENTRADAS"),
                   QString::fromUtf8("Codificação"),
                   QStringLiteral("Fiscal"),
                   QString::fromUtf8("Valor contábil"),
                   QString::fromUtf8("Operações com crédito do imposto"),
                   QString::fromUtf8("Base de cálculo"),
                   QStringLiteral("Imposto"),
                   QString::fromUtf8("Operações sem crédito do imposto"),
                   QStringLiteral("Isentas ou"),
                   QString::fromUtf8("Não tributadas"),
                   QStringLiteral("Outras"),
                   QStringLiteral("1102"),
                   QStringLiteral("1403"),
                   QStringLiteral("2102"),
                   QStringLiteral("1.000,00"),
                   QStringLiteral("SUB-TOTAIS ENTRADAS"),
                   QStringLiteral("1.000 DO ESTADO"),
                   QStringLiteral("1.200,00"),
                   QStringLiteral("2.000 DE OUTROS ESTADOS"),
                   QStringLiteral("300,00"),
                   QStringLiteral("3.000 DO EXTERIOR"),
                   QStringLiteral("0,00"),
                   QStringLiteral("TOTAIS"),
                   QStringLiteral("1.500,00"),
                   QStringLiteral("216,00"),
                   QStringLiteral("ApuracaoICMS")});
    // The exits section must be left out altogether, not printed with zeros.
    EXPECT_FALSE(texto.contains(QString::fromUtf8("SAÍDAS")));
    // The note entered the day before must not leak into this period, so the tab refuses with its
    // own message.
    Periodo(aba.edDataIni, aba.edDataFim, dia.addDays(1), dia.addDays(1));
    aba.GerarClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QString::fromUtf8("Nenhum movimento de ICMS encontrado no período informado."));
}

}  // namespace
}  // namespace analytics
