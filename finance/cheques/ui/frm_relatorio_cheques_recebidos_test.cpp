// "Cheques Recebidos" printed from a real database (pdftotext): the filter's checks, the plain
// list with its total, the analytic groups with their subtotals, "Vencidas" with today, the
// order by key, and a customer found by a punctuated CNPJ in the title.
#include "finance/cheques/ui/frm_relatorio_cheques_recebidos.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/cheques/store/filtro_cheques_recebidos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace finance {
namespace {

// Prints the report to a real PDF and reads its text back, so the tests check formatted output and
// not model values. The temporary directory is deleted on return, which is why the text is
// extracted here and not the path handed back.
QString Texto(const framework::TRelatorioPtr& r) {
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("relatorio.pdf");
    platform::report::ExportPdf(p, pdf);
    return platform::report::testing::PdfText(pdf);
}

// Accented labels are decoded from UTF-8 before the search. A missing string does not stop the
// loop, so one run reports each absent text along with the whole page.
void Contem(const QString& texto, std::initializer_list<const char*> esperados) {
    for (const char* e : esperados)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << qPrintable(texto);
}

class RelatorioChequesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here comes before the database is created, so banco stays null and the test
        // body does not run.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<teste::BancoFinanceiro>(testsupport::BancoTeste::Modo::Embarcado,
                                                         framework::kDefinicaoConexao);
        // Matching on the key lets this work whether or not company 1 already has a row.
        banco->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, "
            "EMP_ENDERECO, EMP_NUMERO) values (1, 'MERCADO EXEMPLO', 'RUA B', '7') "
            "matching (EMP_IDEMPRESA)");
        // The CNPJ is stored as bare digits, while the tests search for it with punctuation.
        banco->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values "
            "(5, 'BETA COMERCIO', '11222333000181')");
        banco->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values "
            "(9, 'ALFA LTDA', '12345678909')");
        for (const auto& [codigo, nome] : {std::pair{7, "VENDAS"}, std::pair{8, "SERVICOS"}})
            banco->Exec(
                "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, "
                "NTL_TIPO, NTL_TIPO_DESPESA) values (?, ?, 'C', 'R')",
                {codigo, QString::fromLatin1(nome)});
        banco->Banco(1, QStringLiteral("BB"));
        // Due dates are set relative to today so that the overdue expectations hold on whatever
        // day the tests run.
        const QDate hoje = QDate::currentDate();
        // The four cheques total 185.00. Customer 5 has 150.00 under VENDAS and 25.00 under
        // SERVICOS, and customer 9 has the remaining 10.00. Cheque 2 is the only settled one.
        Cheque(1, 5, 7, "A", "123", hoje, "100.00");
        Cheque(2, 5, 7, "L", "124", hoje.addDays(-3), "50.00");
        Cheque(3, 5, 8, "A", "125", hoje.addDays(5), "25.00");
        Cheque(4, 9, 7, "A", "126", hoje.addDays(-1), "10.00");
    }
    // The issue date is fixed, so its printed form can be asserted. The registration time is the
    // current one, which puts each cheque inside the tab's default period of today.
    void Cheque(int codigo, int cliente, int natureza, const char* situacao, const char* numero,
                const QDate& vencimento, const char* valor) {
        banco->Exec(
            "insert into TBCHEQUERECEB (CHR_IDCHEQUEREC, CHR_IDCLIENTE, CHR_IDNATLANCAMENTO, "
            "CHR_IDBANCO, CHR_AGENCIA, CHR_CONTA, CHR_NUMCHEQUE, CHR_DTEMISSAO, CHR_DTVENCIMENTO, "
            "CHR_VALOR, CHR_SITUACAO, CHR_DTCADASTRO) values (?, ?, ?, 1, '321', '9988-7', ?, ?, "
            "?, ?, ?, current_timestamp)",
            {codigo, cliente, natureza, QString::fromLatin1(numero), QDate(2026, 1, 10), vencimento,
             QString::fromLatin1(valor), QString::fromLatin1(situacao)});
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
};

TEST_F(RelatorioChequesTest, TheFilterChecks) {
    TConsultaRelatorioChequesFireDAC consulta;
    TFiltroRelatorioCheques f;
    f.Hoje = QDate::currentDate();
    struct Caso {
        std::function<void(TFiltroRelatorioCheques&)> mudar;
        QString mensagem;
    };
    // In order: an end before the start, a start with neither end nor customer, and a valid
    // one-day period that matches none of the cheques.
    const QVector<Caso> casos = {
        {[](TFiltroRelatorioCheques& f) {
             f.Inicio = QDate(2026, 2, 2);
             f.Fim = QDate(2026, 2, 1);
         },
         kMsgPeriodoInvertidoCheques},
        {[](TFiltroRelatorioCheques& f) { f.Inicio = QDate(2026, 2, 2); },
         kMsgCondicaoBuscaCheques},
        {[](TFiltroRelatorioCheques& f) { f.Inicio = f.Fim = QDate(2020, 1, 1); },
         kMsgSemRegistrosCheques},
    };
    for (const Caso& c : casos) {
        // Each case changes its own copy, so a date set by one does not leak into the next.
        TFiltroRelatorioCheques g = f;
        c.mudar(g);
        try {
            ObterDadosRelatorioCheques(consulta, g);
            // Reached only when the call did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
    }
    // A customer alone needs no period; "Vencidas" includes today.
    TFiltroRelatorioCheques v = f;
    // Cheque 1 is due today and cheque 4 was due yesterday, so both count. Cheque 2 is past due
    // but settled, and cheque 3 is due in five days.
    v.Situacao = TSituacaoRelatorioCheques::srcVencidas;
    v.Ordem = TOrdemRelatorioCheques::orcCodigo;
    const TDadosRelatorioCheques d = ObterDadosRelatorioCheques(consulta, v);
    // Stops the test before the indexing below if the count is wrong.
    ASSERT_EQ(d.Itens.size(), 2);
    EXPECT_EQ(d.Itens[0].Codigo, 1);
    EXPECT_EQ(d.Itens[1].Codigo, 4);
    // One lookup takes either a document or a customer code: "9" finds ALFA LTDA by its code,
    // since its document is a different number.
    EXPECT_EQ(consulta.LocalizarCliente("11.222.333/0001-81").Codigo, 5);
    EXPECT_EQ(consulta.LocalizarCliente("9").Nome, "ALFA LTDA");
    try {
        consulta.LocalizarCliente("99.999.999/0001-99");
        ADD_FAILURE() << "an unknown customer";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kMsgClienteNaoCadastradoCheques);
    }
}

TEST_F(RelatorioChequesTest, TheTabPrintsTheListAndTheAnalyticGroups) {
    TfrmRelatorioChequesRecebidos aba;
    EXPECT_EQ(aba.windowTitle(), "Cheques Recebidos");
    // The preview below depends on these defaults: registration date, every situation and a period
    // that starts today select all four cheques.
    EXPECT_EQ(aba.cbTipoData->currentText(), "Data de cadastro");
    EXPECT_EQ(aba.cbSituacao->currentText(), "Todas");
    EXPECT_EQ(aba.cbOrdem->currentText(), QString::fromUtf8("Data de emissão"));
    EXPECT_EQ(aba.edInicio->Data(), QDate::currentDate());
    // The default filter: registered today.
    aba.cbOrdem->setCurrentIndex(0);
    // The first order option is by key, which the position check further down relies on.
    aba.GerarPrevia();
    ASSERT_TRUE(aba.Modelo());
    const QString lista = Texto(aba.Modelo());
    // Shows the padding of the plain list: cheque 123 prints as 000123, agency 321 as 0000000321
    // and customer 5 as 00005. The total is 100 + 50 + 25 + 10.
    Contem(lista,
           {"MERCADO EXEMPLO", "Número", "Banco/Agência", "Emissão", "Valor R$", "Vencim.", "Conta",
            "Cliente", "000123", "001 / 0000000321", "00005 BETA COMERCIO", "10/01/26", "9988-7",
            "Valor Total :", "185,00", "RelChqRecebido", "Página 1 de 1"});
    EXPECT_LT(lista.indexOf("000123"), lista.indexOf("000126")) << "by key";

    // The analytic form of BETA's open and settled cheques, the customer by its punctuated CNPJ.
    aba.ckAnalitico->setChecked(true);
    aba.edCliente->setText("11.222.333/0001-81");
    QString titulo;
    // Reading the filter directly shows that the typed document was resolved to customer code 5
    // before the report is built from it.
    const TFiltroRelatorioCheques f = aba.LerFiltro(titulo);
    EXPECT_EQ(f.Cliente, 5);
    // Only the start and the end of the title are compared, because the dates between them change
    // with the day of the run.
    EXPECT_TRUE(titulo.startsWith(QString::fromUtf8("Situação \"Todas\", Data de cadastro entre ")))
        << titulo.toStdString();
    EXPECT_TRUE(titulo.endsWith(", Cliente \"BETA COMERCIO\"")) << titulo.toStdString();
    aba.GerarPrevia();
    const QString analitico = Texto(aba.Modelo());
    // VENDAS adds 100 + 50 and SERVICOS holds 25, giving 175. This layout prints the agency
    // without padding.
    Contem(analitico, {"BETA COMERCIO - SERVICOS", "BETA COMERCIO - VENDAS", "Subtotal:", "150,00",
                       "25,00", "Valor Total :", "175,00", "001 / 321", "RelChqRecebidoAnalitico",
                       "Cliente \"BETA COMERCIO\""});
    EXPECT_FALSE(analitico.contains("ALFA LTDA"));
    // SERVICOS has the higher nature code, 8 against 7, so its coming first shows that the groups
    // follow the name and not the code.
    EXPECT_LT(analitico.indexOf("SERVICOS"), analitico.indexOf("BETA COMERCIO - VENDAS"))
        << "groups by nature name within the customer";
}

}  // namespace
}  // namespace finance
