// The cash reports from fixtures on a real database (pdftotext): the movement report by
// nature with its totals and the forecast, the accounting book's opening balance, running
// balance and day totals, the till check of two terminals, and the refusal texts.
#include "finance/reports/ui/frm_rel_caixa.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>

namespace finance {
namespace {

// Takes the report all the way to a PDF and reads its text back, so the tests check what is
// printed, with formats applied. The folder is deleted when the function returns, hence the text
// is extracted before that.
QString Texto(const framework::TRelatorioPtr& r) {
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("relatorio.pdf");
    platform::report::ExportPdf(p, pdf);
    return platform::report::testing::PdfText(pdf);
}

// Looks for each text separately, anywhere and in any order. "50,00" is also found inside
// "-50,00", so checks on position or sign cut out a part of the text first.
void Contem(const QString& texto, std::initializer_list<const char*> esperados) {
    for (const char* e : esperados)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << qPrintable(texto);
}

// Passes only if the call throws an EErro with exactly this message. Returning normally is
// reported as a failure, and an exception of another type goes on to the test framework.
template <class F>
void Recusa(F&& f, const QString& mensagem) {
    try {
        f();
        ADD_FAILURE() << "accepted: " << mensagem.toStdString();
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), mensagem);
    }
}

// Gives each test its own database object with one company and two natures, 30 for credits and 31
// for debits, which the entries refer to by number.
class RelatoriosCaixaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also skips the test body, so banco is never used while it is still
        // null.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<teste::BancoFinanceiro>();
        // Updates company 1 if it exists and inserts it otherwise, so the test does not depend on
        // what the database already holds.
        banco->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, "
            "EMP_NUMERO) values (1, 'MERCADO EXEMPLO LTDA', 'RUA A', '10') matching "
            "(EMP_IDEMPRESA)");
        for (const auto& [codigo, descricao, tipo] :
             {std::tuple{30, "VENDAS", "C"}, std::tuple{31, "DESPESAS GERAIS", "D"}})
            banco->Exec(
                "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO) "
                "values (?, ?, ?)",
                {codigo, QString::fromLatin1(descricao), QString::fromLatin1(tipo)});
    }
    // The amount is given without a sign; the type decides the direction. "D" with "40" comes out
    // of the query as -40,00.
    void Lancamento(const QDate& dia, const char* tipo, const char* valor, int natureza,
                    const char* historico) {
        banco->Exec(
            "insert into TBCAIXA (CXA_TIPO, CXA_IDNATLANCAMENTO, CXA_DTEMISSAO, CXA_DTCADASTRO, "
            "CXA_VALOR, CXA_HISTORICO, CXA_ORIGEM_MODULO) values (?, ?, ?, current_timestamp, ?, "
            "?, 'MANUAL')",
            {QString::fromLatin1(tipo), natureza, dia, QString::fromLatin1(valor),
             QString::fromLatin1(historico)});
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
};

TEST_F(RelatoriosCaixaTest, MovementByNatureWithItsTotalsAndTheForecast) {
    // The credits add up to 120.50 and the debit to -40, so the net total is 80.50. The April
    // entry lies just outside the period and must not appear.
    Lancamento({2026, 3, 2}, "C", "100", 30, "VENDA BALCAO");
    Lancamento({2026, 3, 3}, "C", "20.5", 30, "VENDA DOIS");
    Lancamento({2026, 3, 3}, "D", "40", 31, "LUZ");
    Lancamento({2026, 4, 1}, "C", "999", 30, "FORA DO PERIODO");
    // Issued in February but due on 20 March, so it can enter the March forecast only by its due
    // date. The part already paid is deducted: 80 - 30 = 50.
    banco->Exec(
        "insert into TBCONTAR (REC_IDRECEBER, REC_IDNATLANCAMENTO, REC_SITUACAO, "
        "REC_HISTORICO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_VALOR_AMORTIZADO) "
        "values (500, 30, 'A', 'DUPLICATA 500', '2026-02-01', '2026-03-20', 80, 30)");
    // A payable counts against the balance, so the 300 is expected as -300,00.
    banco->Exec(
        "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDNATLANCAMENTO, PAG_SITUACAO, PAG_HISTORICO, "
        "PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_VALOR) values (600, 31, 'A', 'ALUGUEL', "
        "'2026-02-01', '2026-03-25', 300)");

    TConsultaRelatorioCaixaFireDAC consulta(banco->Definicao());
    TDadosRelatorioCaixa d;
    namespace msg = mensagens_relatorio_caixa;
    const QDateTime d1(QDate(2026, 3, 1), QTime(0, 0)), d31(QDate(2026, 3, 31), QTime(0, 0));
    // The inner braces are the start and end of the period and the outer flag is the forecast. The
    // three calls leave out the start, leave out the end and swap the two, and each has its own
    // message.
    Recusa([&] { ConsultarRelatorioCaixa(consulta, {{{}, d31}, false}, d); }, msg::kSemDataInicial);
    Recusa([&] { ConsultarRelatorioCaixa(consulta, {{d1, {}}, false}, d); }, msg::kSemDataFinal);
    Recusa([&] { ConsultarRelatorioCaixa(consulta, {{d31, d1}, false}, d); }, msg::kInicioAposFim);
    const QDateTime maio(QDate(2026, 5, 1), QTime(0, 0));
    // A valid period with no entries is refused as well, so a report without rows is never built.
    Recusa(
        [&] {
            ConsultarRelatorioCaixa(consulta, {{maio, maio}, false}, d);
        },
        msg::kSemMovimento);

    TfrmRelCaixa aba;
    // Must come before the first GerarPrevia, so that the tab reads the test database and not its
    // default connection.
    aba.DefinirConsulta(std::make_shared<TConsultaRelatorioCaixaFireDAC>(banco->Definicao()));
    EXPECT_EQ(aba.edDataIni->Data(), QDate::currentDate());
    aba.edDataIni->DefinirData(d1.date());
    aba.edDataFim->DefinirData(d31.date());
    aba.GerarPrevia();
    const QString texto = Texto(aba.Modelo());
    Contem(texto, {"MERCADO EXEMPLO LTDA",
                   "Relatório de Caixa Período de \"01/03/2026\" a "
                   "\"31/03/2026\"",
                   "Histórico", "Or.", "Emissão", "Vencim.", "Valor R$", "DESPESAS GERAIS", "LUZ",
                   "-40,00", "VENDAS", "VENDA BALCAO", "MANUAL", "02/03/2026", "120,50",
                   "Valor Total R$ :", "80,50", "RelCaixa", "Página 1 de 1"});
    // With the forecast unticked, neither the entry outside the period nor the open receivable may
    // show.
    EXPECT_FALSE(texto.contains("FORA DO PERIODO"));
    EXPECT_FALSE(texto.contains("DUPLICATA 500"));
    // The nature groups come in order: the debit nature's total before the credit's.
    EXPECT_LT(texto.indexOf("-40,00"), texto.indexOf("VENDA BALCAO"));

    // The same tab generates again, which shows that the filters are read each time. Debits become
    // -40 - 300 = -340, credits 120.50 + 50 = 170.50, and the net total 170.50 - 340 = -169.50.
    aba.ckPrevisao->setChecked(true);
    aba.GerarPrevia();
    const QString previsao = Texto(aba.Modelo());
    Contem(previsao, {"DUPLICATA 500", "CONTAR", "20/03/2026", "50,00", "ALUGUEL", "CONTAP",
                      "-300,00", "-340,00", "170,50", "-169,50"});
}

TEST_F(RelatoriosCaixaTest, TheAccountingBookOfAMonth) {
    // The February entries give the opening balance, 150 - 50 = 100. March then runs 100 + 30 =
    // 130, 130 - 50 = 80 and 80 + 5 = 85.
    Lancamento({2026, 2, 10}, "C", "150", 30, "ANTES UM");
    Lancamento({2026, 2, 28}, "D", "50", 31, "ANTES DOIS");
    Lancamento({2026, 3, 1}, "C", "30", 30, "ENTRADA DIA UM");
    Lancamento({2026, 3, 1}, "D", "50", 31, "SAIDA DIA UM");
    Lancamento({2026, 3, 2}, "C", "5", 30, "ENTRADA DIA DOIS");
    Lancamento({2026, 4, 1}, "C", "7", 30, "ABRIL");

    TConsultaRelatorioCaixaFireDAC consulta(banco->Definicao());
    TDadosRelatorioCaixa d;
    namespace msg = mensagens_relatorio_caixa;
    // Year and month are both wrong here and the message is the one for the year, so the year is
    // checked first. The calls after it step just past each limit.
    Recusa([&] { ConsultarRelatorioCaixaContabil(consulta, 0, 0, d); }, msg::kAnoInvalido);
    Recusa([&] { ConsultarRelatorioCaixaContabil(consulta, 10000, 3, d); }, msg::kAnoInvalido);
    Recusa([&] { ConsultarRelatorioCaixaContabil(consulta, 2026, 0, d); }, msg::kMesInvalido);
    Recusa([&] { ConsultarRelatorioCaixaContabil(consulta, 2026, 13, d); }, msg::kMesInvalido);
    Recusa([&] { ConsultarRelatorioCaixaContabil(consulta, 2026, 5, d); }, msg::kSemMovimento);
    // April opens with the whole past and not only the month before: 150 - 50 + 30 - 50 + 5 = 85.
    // The entry in April is needed because a month without movements is refused, as May was above.
    ConsultarRelatorioCaixaContabil(consulta, 2026, 4, d);
    EXPECT_EQ(d.SaldoAnterior, *platform::base::Currency::Parse("85"))
        << "every entry before the month";

    TfrmRelCaixaContabil aba;
    aba.DefinirConsulta(std::make_shared<TConsultaRelatorioCaixaFireDAC>(banco->Definicao()));
    EXPECT_EQ(aba.cbxMes->count(), 12);
    EXPECT_EQ(aba.cbxMes->currentIndex(), QDate::currentDate().month() - 1);
    EXPECT_EQ(aba.edtAno->value(), QDate::currentDate().year());
    // Index 2 is March, as the list starts at 0.
    aba.cbxMes->setCurrentIndex(2);
    aba.edtAno->setValue(2026);
    aba.GerarPrevia();
    const QString texto = Texto(aba.Modelo());
    Contem(texto, {"Movimento de Caixa referente ao Mês de Março de 2026", "Dia", "Histórico",
                   "Entradas", "Saídas", "Saldo", "Saldo Anterior:", "100,00", "ENTRADA DIA UM",
                   "130,00", "SAIDA DIA UM", "-50,00", "80,00",
                   "TOTAL DO DIA :", "ENTRADA DIA DOIS", "85,00", "RelCaixaContabil"});
    EXPECT_FALSE(texto.contains("ABRIL"));
    // The second day opens with the balance at the end of the first.
    const qsizetype dia2 = texto.indexOf("ENTRADA DIA DOIS");
    // Searches backwards from the second day's row, which finds the heading of that day and not
    // the first one. The slice ends before the row, so its own figures cannot satisfy the check.
    const qsizetype anterior2 = texto.lastIndexOf("Saldo Anterior:", dia2);
    ASSERT_GE(anterior2, 0);
    EXPECT_TRUE(texto.mid(anterior2, dia2 - anterior2).contains("80,00"))
        << qPrintable(texto.mid(anterior2, dia2 - anterior2));
    // The first day's total: 30,00 in, 50,00 out (without its sign), 80,00 left.
    const qsizetype total1 = texto.indexOf("TOTAL DO DIA :");
    ASSERT_GE(total1, 0);
    // Cut at the end of the line so that no other row's amounts are included. The total 50,00 is
    // wanted and -50,00 is ruled out separately, since the first text is part of the second.
    const QString linhaTotal = texto.mid(total1, texto.indexOf('\n', total1) - total1);
    EXPECT_TRUE(linhaTotal.contains("30,00") && linhaTotal.contains("50,00") &&
                linhaTotal.contains("80,00") && !linhaTotal.contains("-50,00"))
        << qPrintable(linhaTotal);

    // The layout's own figures, from the rows the data module computed.
    const auto* linhas = aba.Modelo()->Dados.datasets.value("DBCAIXA").get();
    // Carregar names the dataset DBCaixa, but it is looked up by its upper-case key. The three
    // rows are the March entries.
    ASSERT_NE(linhas, nullptr);
    ASSERT_EQ(linhas->RowCount(), 3);
    EXPECT_TRUE(linhas->Value(0, "ENTRADA").isValid());
    // A credit leaves the outgoing column null, not zero.
    EXPECT_FALSE(linhas->Value(0, "SAIDA").isValid());
    // The row keeps the sign of the amount, while the day total checked next is positive.
    EXPECT_EQ(linhas->Value(1, "SAIDA").value<platform::base::Currency>(),
              *platform::base::Currency::Parse("-50"));
    EXPECT_EQ(linhas->Value(1, "TOTALSAIDA_DIA").value<platform::base::Currency>(),
              *platform::base::Currency::Parse("50"));
    EXPECT_EQ(linhas->Value(1, "SALDO").value<platform::base::Currency>(),
              *platform::base::Currency::Parse("80"));
    // The second day opens with the 80 that the first one closed with.
    EXPECT_EQ(linhas->Value(2, "SALDOANTERIOR_DIA").value<platform::base::Currency>(),
              *platform::base::Currency::Parse("80"));
    EXPECT_TRUE(linhas->Value(0, "LINHA_IMPAR").toBool());
    EXPECT_FALSE(linhas->Value(1, "LINHA_IMPAR").toBool());
}

TEST_F(RelatoriosCaixaTest, TheTillCheckOfTwoTerminals) {
    banco->Exec(
        "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO) values (50, 'DINHEIRO')");
    banco->Exec(
        "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO) values (51, 'CARTAO')");
    const QDate dia(2026, 3, 10);
    // All amounts are stored positive, with "E" or "S" for the direction. Terminal 1 uses two
    // payment methods, so its summary has two rows; terminal 2 has a single movement.
    for (const auto& [tipo, ecf, fin, valor, obs] :
         {std::tuple{"E", 1, 50, "100", "ABERTURA"}, std::tuple{"S", 1, 50, "30", "SANGRIA"},
          std::tuple{"E", 1, 51, "45", "SUPRIMENTO CARTAO"},
          std::tuple{"E", 2, 50, "70", "ABERTURA DOIS"}})
        banco->Exec(
            "insert into TBCAIXAPDV (CXP_TIPO, CXP_ECF, CXP_IDFINALIZADORA, CXP_DATA, CXP_VALOR, "
            "CXP_OBSERVACAO) values (?, ?, ?, ?, ?, ?)",
            {QString::fromLatin1(tipo), ecf, fin, dia, QString::fromLatin1(valor),
             QString::fromLatin1(obs)});
    // Same table but the next day and a third terminal, so a query that ignored the date would
    // show it.
    banco->Exec(
        "insert into TBCAIXAPDV (CXP_TIPO, CXP_ECF, CXP_IDFINALIZADORA, CXP_DATA, CXP_VALOR, "
        "CXP_OBSERVACAO) values ('E', 3, 50, ?, 1, 'OUTRO DIA')",
        {dia.addDays(1)});

    TConsultaRelatorioCaixaPDVFireDAC consulta(banco->Definicao());
    TDadosRelatorioCaixaPDV d;
    namespace msg = mensagens_relatorio_caixa;
    // A null date is refused as missing. The second call uses 12 March, a valid day without
    // movements, which has a message of its own; its empty time counts as midnight.
    Recusa([&] { ConsultarRelatorioCaixaPDV(consulta, d, QDateTime()); }, msg::kSemDataReferencia);
    Recusa([&] { ConsultarRelatorioCaixaPDV(consulta, d, QDateTime(dia.addDays(2), QTime())); },
           msg::kSemLancamentoDia);

    TfrmRelCaixaPDV aba;
    aba.DefinirConsulta(std::make_shared<TConsultaRelatorioCaixaPDVFireDAC>(banco->Definicao()));
    EXPECT_EQ(aba.edDataReferencia->Data(), QDate::currentDate());
    aba.edDataReferencia->DefinirData(dia);
    aba.GerarPrevia();
    const QString texto = Texto(aba.Modelo());
    Contem(texto, {"Relatório de Conferência de Caixa do PDV - Data: 10/03/2026", "PDV N.: 001",
                   "Descrição", "Finalizadora", "Valor R$", "ABERTURA", "SANGRIA",
                   "SUPRIMENTO CARTAO", "RESUMO PDV N. 001", "PDV N.: 002", "ABERTURA DOIS",
                   "RESUMO PDV N. 002", "Total :", "RelCaixaPDV"});
    EXPECT_FALSE(texto.contains("OUTRO DIA"));
    // Terminal 1: its summary adds entries and exits alike (130 cash, 45 card, 175 in all).
    const qsizetype r1 = texto.indexOf("RESUMO PDV N. 001");
    // The colon matters: only the terminal heading is written "PDV N.:", while the summary heading
    // has no colon. The slice between the two therefore holds just the first terminal's summary.
    const qsizetype p2 = texto.indexOf("PDV N.: 002");
    ASSERT_GT(p2, r1);
    const QString resumo1 = texto.mid(r1, p2 - r1);
    Contem(resumo1, {"DINHEIRO", "130,00", "CARTAO", "45,00", "Total :", "175,00"});
    const QString resumo2 = texto.mid(texto.indexOf("RESUMO PDV N. 002"));
    Contem(resumo2, {"DINHEIRO", "70,00", "Total :"});
    // The first terminal's total must not carry over, which shows that the sum starts again for
    // each terminal.
    EXPECT_FALSE(resumo2.contains("175,00"));
}

}  // namespace
}  // namespace finance
