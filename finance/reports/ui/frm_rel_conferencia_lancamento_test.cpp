// The fiscal entries check from fixture procedure bodies on a real database (pdftotext): the
// period checks, a two-day entries report with its cash, credit and general lines per day,
// the exits' species, "ECF" without the values groups and the notes printed when the printers
// have nothing.
#include "finance/reports/ui/frm_rel_conferencia_lancamento.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>

namespace finance {
namespace {

// Takes the report through the real path of preparing, exporting to PDF and extracting the text,
// so the checks see what is printed, with masks and sums applied. The temporary folder lives until
// the text has been read and is removed on return.
QString Texto(const framework::TRelatorioPtr& r) {
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("relatorio.pdf");
    platform::report::ExportPdf(p, pdf);
    return platform::report::testing::PdfText(pdf);
}

// Checks each fragment on its own, without regard to order or position, and prints the whole
// extracted text with every one that is missing.
void Contem(const QString& texto, std::initializer_list<const char*> esperados) {
    for (const char* e : esperados)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << qPrintable(texto);
}

// Walks one window through entries, exits and ECF in turn, after checking the query's own errors.
// The steps share state: the period set for entries stays in force for the later types.
TEST(ConferenciaLancamentosTest, DayLinesOfCashCreditAndGeneral) {
    if (!QApplication::instance())
        GTEST_SKIP() << "needs the QApplication of the window tests";
    teste::BancoFinanceiro banco;
    // Matching on the key makes this work whether or not company 1 already exists in the test
    // database.
    banco.Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
        "'MERCADO EXEMPLO LTDA') matching (EMP_IDEMPRESA)");
    // Fixture bodies: two days of entries (cash 100 and 20 on the 1st, credit 50 on the 1st,
    // cash 7 on the 2nd), one exit of species NFE; no fiscal printer rows.
    banco.Exec(
        "alter procedure PR_LANCAMENTOS_ENTRADAS (INICIO date, FIM date, SERVICO char(1)) "
        "returns (ID_NF integer, DT_REFERENCIA date, A_PRAZO char(1), NUMERO integer, SERIE "
        "varchar(3), TIPO_DOCUMENTO varchar(10), CFOP integer, ALIQUOTA numeric(18,4), "
        "VL_CONTABIL numeric(18,4), VL_ICMS_BC numeric(18,4), VL_ICMS_IMPOSTO numeric(18,4), "
        "VL_ISENTAS numeric(18,4), VL_ST numeric(18,4), VL_OUTRAS numeric(18,4)) as begin "
        "ID_NF = 1; DT_REFERENCIA = '2026-03-01'; A_PRAZO = 'N'; NUMERO = 123; SERIE = '1 '; "
        "TIPO_DOCUMENTO = 'NF'; CFOP = 1102; ALIQUOTA = 18; VL_CONTABIL = 100; VL_ICMS_BC = 100; "
        "VL_ICMS_IMPOSTO = 18; VL_ISENTAS = 0; VL_ST = 0; VL_OUTRAS = 0; suspend; "
        "ID_NF = 2; A_PRAZO = 'S'; VL_CONTABIL = 50; VL_ICMS_BC = 50; VL_ICMS_IMPOSTO = 9; "
        "suspend; ID_NF = 3; A_PRAZO = null; VL_CONTABIL = 20; VL_ICMS_BC = 20; "
        "VL_ICMS_IMPOSTO = 3.6; suspend; ID_NF = 4; DT_REFERENCIA = '2026-03-02'; A_PRAZO = 'N'; "
        "VL_CONTABIL = 7; VL_ICMS_BC = 7; VL_ICMS_IMPOSTO = 1.26; if (SERVICO = 'S') then "
        "VL_OUTRAS = 1; suspend; end");
    // A single credit exit, so its 40 belongs in the credit line of the 5th. Amounts not assigned
    // here stay null, which also takes the report through empty money cells.
    banco.Exec(
        "alter procedure PR_LANCAMENTOS_SAIDAS (INICIO date, FIM date, SERVICO char(1)) "
        "returns (ID_NF integer, DT_REFERENCIA date, A_PRAZO char(1), NUMERO integer, SERIE "
        "varchar(3), TIPO_DOCUMENTO varchar(10), CFOP integer, ESPECIE char(3), ALIQUOTA "
        "numeric(18,4), VL_CONTABIL numeric(18,4), VL_ICMS_BC numeric(18,4), VL_ICMS_IMPOSTO "
        "numeric(18,4), VL_ISENTAS numeric(18,4), VL_ST numeric(18,4), VL_OUTRAS numeric(18,4)) "
        "as begin ID_NF = 9; DT_REFERENCIA = '2026-03-05'; A_PRAZO = 'S'; NUMERO = 77; ESPECIE = "
        "'NFE'; CFOP = 5102; ALIQUOTA = 12; VL_CONTABIL = 40; suspend; end");
    TConsultaConferenciaLancamentosFireDAC consulta(banco.Definicao());
    const QDate d1(2026, 3, 1), d31(2026, 3, 31);
    using T = TTipoConferenciaLancamentos;
    // Three filters with the message each must raise: no start date, an end before the start, and
    // a valid period for which there are no ECF rows.
    for (const auto& [f, erro] :
         {std::pair{TFiltroConferenciaLancamentos{{}, d31, T::tlEntradas, false},
                    QString::fromUtf8("Informe as datas inicial e final.")},
          std::pair{TFiltroConferenciaLancamentos{d31, d1, T::tlEntradas, false},
                    QString::fromUtf8("A data final deve ser igual ou posterior à inicial.")},
          std::pair{TFiltroConferenciaLancamentos{d1, d31, T::tlECF, false},
                    kMsgNenhumLancamentoFiscal}}) {
        try {
            ConsultarConferenciaLancamentos(consulta, f);
            // Reached only when the query returns normally; the failure then names the message
            // that was expected.
            ADD_FAILURE() << erro.toStdString();
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), erro);
        }
    }
    TfrmRelConferenciaLancamento aba;
    // Has to come before the first preview, so that the window reads the fixture database and not
    // the source set by its constructor.
    aba.DefinirConsulta(
        std::make_shared<TConsultaConferenciaLancamentosFireDAC>(banco.Definicao()));
    EXPECT_EQ(aba.edDataIni->Data().day(), 1) << "the current month";
    // The window is never shown, so isVisible would be false for both groups; isHidden reflects
    // the explicit setVisible calls.
    EXPECT_FALSE(aba.edtTributacaoEntrada->isHidden());
    EXPECT_TRUE(aba.edtTributacaoSaida->isHidden());
    aba.edDataIni->DefinirData(d1);
    aba.edDataFim->DefinirData(d31);
    aba.GerarPrevia();
    ASSERT_TRUE(aba.Modelo());
    const QString entradas = Texto(aba.Modelo());
    // The tax sums follow the same split as the amounts. On the 1st, cash is 18 + 3.6 = 21,60,
    // credit is 9,00 and the general line is 30,60. The row with a null A_PRAZO falls on the cash
    // side, which is what brings the cash amount to 120,00.
    Contem(entradas,
           {"Lançamentos de Entradas para valores ICMS de \"01/03/2026\" até \"31/03/2026\".",
            "Lanç.",
            "0000001",
            "000000123",
            "Vl.Contábil",
            "Alíquota",
            "18,00 %",
            "VL.Outras",
            "Total a vista do dia 01/03/2026:",
            "120,00",
            "21,60",
            "Total a prazo do dia 01/03/2026:",
            "50,00",
            "9,00",
            "Total a geral do dia 01/03/2026:",
            "170,00",
            "30,60",
            "Total a vista do dia 02/03/2026:",
            "7,00",
            "1,26",
            "Lancamentos"});
    // The second day's cash line holds only its own rows.
    const qsizetype dia2 = entradas.indexOf("Total a vista do dia 02/03/2026:");
    // Stops the test if the caption is missing; with a position of -1 the search below would cover
    // the first day as well.
    ASSERT_GE(dia2, 0);
    EXPECT_FALSE(entradas.mid(dia2).contains("120,00"));

    // Checking another type fires the toggled signal, which must swap the two values groups
    // without any further call.
    aba.rbTipo[1]->setChecked(true);
    EXPECT_TRUE(aba.edtTributacaoEntrada->isHidden());
    EXPECT_FALSE(aba.edtTributacaoSaida->isHidden());
    // The service choice is visible through the title; the exits fixture itself ignores the
    // parameter and returns the same row.
    aba.rbSaidaServico->setChecked(true);
    aba.GerarPrevia();
    Contem(Texto(aba.Modelo()), {"Lançamentos de Saídas para valores Serviço", "NFE", "40,00",
                                 "Total a prazo do dia 05/03/2026:"});
    aba.rbTipo[2]->setChecked(true);
    EXPECT_TRUE(aba.edtTributacaoEntrada->isHidden());
    EXPECT_TRUE(aba.edtTributacaoSaida->isHidden());
    // The service button under exits is still checked but plays no part for ECF. The query's error
    // for an empty result must reach the caller of GerarPrevia instead of producing an empty
    // report.
    EXPECT_THROW(aba.GerarPrevia(), platform::base::EErro) << "no fiscal printer rows";
}

}  // namespace
}  // namespace finance
