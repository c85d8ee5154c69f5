// The receivables reports from fixtures on a real database and printed (pdftotext): bank slips
// issued (the period as whole days, the period box cleared, one customer), bank charges (a bank
// missing from the registry, titles without a charge left out, the true average in
// "Totalização") and customer payments (the end day whole, per day ignoring the customer, the
// customer typed and unknown, the availability label on an empty table).
#include "finance/reports/ui/frm_relatorios_receber.h"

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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace finance {
namespace {

using platform::base::Currency;

// The parse result is dereferenced at once, so the literal has to be a valid amount.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Runs the whole way from layout and data to a PDF and back to text, so the tests see what is
// printed and not just what was loaded. The folder is removed on return, after the text has been
// read.
QString Texto(const framework::TRelatorioPtr& r) {
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("relatorio.pdf");
    platform::report::ExportPdf(p, pdf);
    return platform::report::testing::PdfText(pdf);
}

// Checks that each text is present, not where or in what order. EXPECT lets the loop go on, so one
// run reports all the missing texts.
void Contem(const QString& texto, std::initializer_list<const char*> esperados) {
    for (const char* e : esperados)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << qPrintable(texto);
}

// Holds the rows the tests rely on by code: company 1, user 7, customers 3 and 4 and bank 237.
// Titles are added by each test through Titulo.
class RelatoriosReceberTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tabs are widgets and cannot be built without a QApplication; skipping in SetUp also
        // keeps the test body from running.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<teste::BancoFinanceiro>();
        // Works whether or not company 1 is already in the table.
        banco->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'MERCADO EXEMPLO LTDA') matching (EMP_IDEMPRESA)");
        // Nickname and full name differ because the reports print different ones: the slips show
        // USU_NOME and the payments USU_APELIDO.
        banco->Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME) values (7, 'MARIA', "
            "'MARIA DA SILVA')");
        // The two documents differ so that the payments test can find customer 3 by typing his.
        for (int c : {3, 4})
            banco->Exec(
                "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
                "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
                "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO, CLI_ENDERECO, CLI_ENDNUMERO) values (?, "
                "?, ?, 'F', '9', 'SC', 'S', 'A', 'N', 'N', 'S', 'RUA B', '5')",
                {c, QStringLiteral("CLIENTE %1").arg(c),
                 c == 3 ? QStringLiteral("12345678909") : QStringLiteral("98765432100")});
        banco->Banco(237, "BRADESCO");
    }
    // A receivable title; its slip issued at the moment by user 7 when given.
    void Titulo(int codigo, int cliente, const char* valor, const QDateTime& boleto = {},
                const char* juro = "0", const char* desconto = "0", const char* despesa = "0",
                int bancoPagto = 0, const QDateTime& quitacao = {}) {
        // Related columns change together: a settlement date makes the title 'L' and without one
        // it stays 'A'; the slip's user is set only along with its moment. The due date is fixed,
        // which is why the slips report is expected to show 10.04.2026.
        banco->Exec(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_HISTORICO, "
            "REC_VALOR, REC_VLRJURO, REC_VLRDESCONTO, REC_DESPESA_COBRANCA, REC_DTVENCIMENTO, "
            "REC_DTEMISSAOBOLETO, REC_USUARIO_EMISSAOBOLETO, REC_IDBANCOPAGTO, REC_DTQUITACAO) "
            "values (?, ?, ?, 'VENDA', ?, ?, ?, ?, '2026-04-10', ?, ?, ?, ?)",
            {codigo, cliente, quitacao.isValid() ? QStringLiteral("L") : QStringLiteral("A"),
             QVariant::fromValue(M(valor)), QVariant::fromValue(M(juro)),
             QVariant::fromValue(M(desconto)), QVariant::fromValue(M(despesa)),
             boleto.isValid() ? QVariant(boleto) : QVariant(),
             boleto.isValid() ? QVariant(7) : QVariant(),
             bancoPagto > 0 ? QVariant(bancoPagto) : QVariant(),
             quitacao.isValid() ? QVariant(quitacao) : QVariant()});
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
};

TEST_F(RelatoriosReceberTest, BankSlipsIssuedByWholeDaysAndCustomer) {
    // Issued at 23:30 on the last day, so a period that ended at the start of that day would miss
    // it.
    Titulo(10, 3, "100", QDateTime(QDate(2026, 3, 31), QTime(23, 30)));
    Titulo(11, 4, "50", QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    Titulo(12, 4, "25", QDateTime(QDate(2026, 4, 2), QTime(8, 0)));
    Titulo(13, 4, "99");  // no slip
    TfrmBoletoRelatorio aba;
    aba.DefinirConsulta(std::make_shared<TConsultaBoletosEmitidosFireDAC>(banco->Definicao()));
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Relação de Boletos Emitidos"));
    ASSERT_EQ(aba.cbCliente->count(), 3) << "the empty choice and the two customers";
    TConsultaBoletosEmitidosFireDAC consulta(banco->Definicao());
    // Returns the title numbers in the order the query gives them. The lists expected below follow
    // the moment of issue and not the code: 11 is from 1 March, 10 from 31 March and 12 from 2
    // April.
    const auto titulos = [&](const TFiltroBoletosEmitidos& f) {
        QList<qint64> r;
        for (const auto& i : ConsultarBoletosEmitidos(consulta, f).Itens)
            r << i.NumeroTitulo;
        return r;
    };
    const QDate d31(2026, 3, 31);
    EXPECT_EQ(titulos({0, true, d31, d31}), (QList<qint64>{10})) << "the whole day";
    EXPECT_EQ(titulos({0, true, {2026, 3, 1}, d31}), (QList<qint64>{11, 10}));
    EXPECT_EQ(titulos({0, false, {}, {}}), (QList<qint64>{11, 10, 12})) << "no period";
    EXPECT_EQ(titulos({4, false, {}, {}}), (QList<qint64>{11, 12}));
    // The first three filters have a missing or reversed date. The last is a valid period, but
    // customer 3's only slip is from 31 March, so April finds nothing and gives its own message.
    for (const auto& [f, erro] :
         {std::pair{TFiltroBoletosEmitidos{0, true, {}, d31},
                    QStringLiteral("Informe a data inicial.")},
          std::pair{TFiltroBoletosEmitidos{0, true, d31, {}},
                    QStringLiteral("Informe a data final.")},
          std::pair{TFiltroBoletosEmitidos{0, true, d31, {2026, 3, 1}},
                    QString::fromUtf8("A data final deve ser igual ou posterior à inicial.")},
          std::pair{TFiltroBoletosEmitidos{3, true, {2026, 4, 1}, {2026, 4, 30}},
                    kMsgNenhumBoletoEmitido}}) {
        try {
            ConsultarBoletosEmitidos(consulta, f);
            // Reached only when the query did not throw; the message says which case it was.
            ADD_FAILURE() << erro.toStdString();
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), erro);
        }
    }
    // With no period and customer 4, titles 11 and 12 remain: 50 + 25 = 75,00. Title 13 is his
    // too, but has no slip and must not raise the total.
    aba.ckPeriodo->setChecked(false);
    aba.cbCliente->setCurrentIndex(aba.cbCliente->findData(4));
    aba.GerarPrevia();
    // Fatal on purpose, since Texto dereferences the model.
    ASSERT_TRUE(aba.Modelo());
    Contem(Texto(aba.Modelo()),
           {"RELAÇÃO DE BOLETOS EMITIDOS", "Emissão Boleto", "Nome do Cliente", "Nú.Título",
            "Operador", "CLIENTE 4", "MARIA DA SILVA", "10.04.2026", "Total:", "75,00",
            "Cliente CLIENTE 4.", "BoletosEmitidos"});
}

TEST_F(RelatoriosReceberTest, BankChargesPerBankWithTheTrueAverage) {
    const QDateTime d1(QDate(2026, 3, 1), QTime(0, 0)), d31(QDate(2026, 3, 31), QTime(0, 0));
    // Bradesco: two titles (charges 2.00 and 4.00); bank 999, not registered: one (9.00);
    // without a charge or outside the period: not counted.
    Titulo(20, 3, "100", {}, "1", "0", "2", 237, d1);
    Titulo(21, 3, "50", {}, "0", "5", "4", 237, d31);
    Titulo(22, 4, "30", {}, "0", "0", "9", 999, d31);
    // Settled within the period but with a charge of zero, so it must change neither Bradesco's
    // quantity nor its average.
    Titulo(23, 4, "70", {}, "0", "0", "0", 237, d31);
    // Settled on 1 April, one day after the end of the period.
    Titulo(24, 4, "70", {}, "0", "0", "3", 237, d31.addDays(1));
    TConsultaTarifasTitulosFireDAC consulta(banco->Definicao());
    const TDadosTarifasTitulos d = ConsultarTarifasTitulos(consulta, d1.date(), d31.date());
    ASSERT_EQ(d.Itens.size(), 2);
    // Found by code, so the test does not depend on the order of the banks.
    const auto& bradesco = d.Itens[0].Codigo.toInt() == 237 ? d.Itens[0] : d.Itens[1];
    const auto& outro = d.Itens[0].Codigo.toInt() == 237 ? d.Itens[1] : d.Itens[0];
    EXPECT_EQ(bradesco.Banco, "BRADESCO");
    EXPECT_EQ(bradesco.Quantidade, 2);
    // Interest is added and discount taken off, while the charge is not deducted: 100 + 1 and 50 -
    // 5 make 146. With the 30 of bank 999 the report's total is 176,00.
    EXPECT_EQ(bradesco.Recebido, M("146"));
    EXPECT_EQ(bradesco.Despesas, M("6"));
    EXPECT_EQ(bradesco.TarifaMedia, M("3"));
    EXPECT_EQ(outro.Codigo.toInt(), 999);
    // A bank missing from the registry keeps its line, with an empty name, so its charges still
    // count in the totals.
    EXPECT_TRUE(outro.Banco.isEmpty());
    // Three titles and 15.00 of charges: 5,00 (the sum of the averages would be 12,00).
    Contem(Texto(TdmRelatorioTarifasTitulos().Carregar(d)),
           {"RELATÓRIO TARIFA SOBRE TITULOS COMPENSADOS", "Quantidade", "Total Recebido",
            "Total das Tarifas", "Tarifa Média R$", "BRADESCO", "146,00", "Totalização", "176,00",
            "15,00", "5,00", "TarifaTitulosComp"});
    // A period with no charges is an error with its own message, not an empty report.
    try {
        ConsultarTarifasTitulos(consulta, QDate(2025, 1, 1), QDate(2025, 1, 31));
        ADD_FAILURE() << "no movement";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), kMsgSemMovimentoPeriodo);
    }
}

TEST_F(RelatoriosReceberTest, CustomerPaymentsPerDayAndDetailed) {
    // An empty payment table: the screen still opens and says so.
    {
        // The constructor has already filled the label from its default source; DefinirConsulta
        // writes it again, so the text checked comes from the test database.
        TfrmRelContaReceberPagamentos aba;
        aba.DefinirConsulta(
            std::make_shared<TConsultaRelatorioPagamentosReceberFireDAC>(banco->Definicao()),
            banco->Definicao());
        EXPECT_EQ(aba.lbDisponibilidade->text(),
                  QString::fromUtf8("Ainda não existem dados para este relatório."));
    }
    // Settled by the database's record: customer 3 on the 30th and at 23:50 of the 31st,
    // customer 4 amortised on the 31st.
    Titulo(30, 3, "100");
    Titulo(31, 3, "40");
    Titulo(32, 4, "80");
    // The test never inserts payments: it settles the title and the payment row comes from the
    // database. The user is given by full name and the report is expected to show the nickname.
    banco->Exec(
        "update TBCONTAR set REC_SITUACAO = 'L', REC_DTQUITACAO = '2026-03-30 10:00', "
        "REC_USUARIO_LIQUIDACAO = 'MARIA DA SILVA' where REC_IDRECEBER = 30");
    banco->Exec(
        "update TBCONTAR set REC_SITUACAO = 'L', REC_DTQUITACAO = '2026-03-31 23:50' where "
        "REC_IDRECEBER = 31");
    banco->Exec("update TBCONTAR set REC_VALOR_AMORTIZADO = 20 where REC_IDRECEBER = 32");
    // The amortisation above carries no date, so its moment is set here to place it on the 31st.
    banco->Exec(
        "update TBCONTAR_PAGAMENTO set DTHORA_EMISSAO = '2026-03-31 08:00' where "
        "ID_TIPO_PAGAMENTO = 'A'");
    TfrmRelContaReceberPagamentos aba;
    aba.DefinirConsulta(
        std::make_shared<TConsultaRelatorioPagamentosReceberFireDAC>(banco->Definicao()),
        banco->Definicao());
    EXPECT_EQ(aba.lbDisponibilidade->text(),
              QString::fromUtf8("Dados disponíveis desde 30/03/2026."));
    aba.edDataIni->DefinirData(QDate(2026, 3, 30));
    aba.edDataFim->DefinirData(QDate(2026, 3, 31));
    // A document instead of a code: the title must come out with "Cliente 3", which shows that the
    // lookup resolved it. The total is 100 + 40 = 140,00, and the payment at 23:50 proves that the
    // end day counts whole.
    aba.edCliente->setText("12345678909");
    aba.GerarPrevia();
    ASSERT_TRUE(aba.Modelo());
    Contem(Texto(aba.Modelo()),
           {"LIQUIDAÇÕES E AMORTIZAÇÕES DO CONTAS A RECEBER", "3 - CLIENTE 3", "LIQUIDAÇÃO",
            "MARIA", "30/03/26 10:00", "31/03/26 23:50", "140,00",
            "Valor Total :", "Período de 30/03/2026 a 31/03/2026, Cliente 3 - CLIENTE 3",
            "Pagamentos de contas a receber"});
    // The amortisation is within the period, so only the customer filter can have kept it out.
    EXPECT_FALSE(Texto(aba.Modelo()).contains("AMORTIZAÇÃO")) << "customer 4 left out";

    // Per day the customer typed is ignored and its box disabled.
    aba.ckTotalPorDia->setChecked(true);
    EXPECT_FALSE(aba.edCliente->isEnabled());
    EXPECT_FALSE(aba.btProcCliente->isEnabled());
    // The document is still in the disabled box, yet customer 4 is counted: the 31st has 40 + 20 =
    // 60,00 and the period 160,00.
    aba.GerarPrevia();
    Contem(Texto(aba.Modelo()), {"PAGAMENTOS DO CONTAS A RECEBER TOTAL POR DIA", "Data Pagamento",
                                 "30/03/2026", "100,00", "31/03/2026", "60,00", "160,00"});

    aba.ckTotalPorDia->setChecked(false);
    // Matches neither a customer's code nor a document in the fixtures.
    aba.edCliente->setText("55555");
    TConsultaRelatorioPagamentosReceberFireDAC consulta(banco->Definicao());
    EXPECT_THROW(ConsultarPagamentosReceber(consulta, {{}, QDate(2026, 3, 31), 0, false}),
                 framework::EArgumentException);
    EXPECT_THROW(
        ConsultarPagamentosReceber(consulta, {QDate(2026, 3, 31), QDate(2026, 3, 1), 0, false}),
        framework::EArgumentException);
    // A valid period without payments raises a different type from the date errors above, so
    // callers can tell bad filters from an empty result.
    EXPECT_THROW(
        ConsultarPagamentosReceber(consulta, {QDate(2025, 1, 1), QDate(2025, 1, 2), 0, true}),
        framework::EInvalidOpException);
    // The tab still has 30 and 31 March, which do have payments, so the exception comes from the
    // customer lookup. It also shows that GerarPrevia lets it through to the caller.
    EXPECT_THROW(aba.GerarPrevia(), framework::EArgumentException) << "Cliente não cadastrado.";
}

}  // namespace
}  // namespace finance
