// The delivery order printouts and the delivery list, written to PDF over a real database and
// read back with pdftotext: the "Entregue ?" column and the boxes only while open, the roll
// and printer taken from the origin's section, the delivery list of one day.
#include "sales/deliveries/ui/relatorios_ordem_entrega.h"

#include "framework/startup/core/config_ini.h"
#include "platform/db/errors.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "sales/deliveries/store/ordem_entrega_firedac.h"
#include "sales/deliveries/ui/frm_previa_ordem_entrega.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QToolButton>

namespace sales {
namespace {

// Every test starts from the same rows: one company, clients 5 and 6, users 2 and 3, and three
// orders with a different status each. Order 11 is open ("A") with documents 41 and 42, order 12
// is closed ("F") with 43, and order 13 is cancelled ("C"), the only one of origin oePedido. The
// tests count on these numbers, so a new order or document here changes their expected counts.
class ImpressaoOrdemEntregaTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Exec(
            "update TBEMPRESA set EMP_CNPJCPF = '11222333000181', EMP_FONE = '3132221100', "
            "EMP_ENDERECO = 'RUA A', EMP_NUMERO = '10', EMP_BAIRRO = 'CENTRO', EMP_CIDADE = "
            "'BELO HORIZONTE', EMP_UF = 'MG'");
        // Client 5 has an 11-digit number and client 6 a 14-digit one, which is what lets the
        // printouts show both the CPF and the CNPJ label.
        banco.Cliente(5, "MARIA CLIENTE", "L", "52998224725");
        banco.Exec(
            "update TBCLIENTE set CLI_ENDERECO = 'RUA DAS FLORES', CLI_ENDNUMERO = '77', "
            "CLI_ENDBAIRRO = 'SAVASSI', CLI_ENDCIDADE = 'BELO HORIZONTE', CLI_ENDUF = 'MG' where "
            "CLI_IDCLIENTE = 5");
        banco.Cliente(6, "EMPRESA CLIENTE", "L", "11444777000161");
        banco.Exec(
            "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (5, "
            "'3133334444', 'R')");
        // The two phone types tell the roll's labels apart: the "R" number is expected under
        // TELEFONE FIXO and this "L" number under CELULAR.
        banco.Exec(
            "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (5, "
            "'31999998888', 'L')");
        banco.Usuario(2, "ANA");
        banco.Usuario(3, "JOAO");
        Ordem(11, 5, "A", {41, 42}, TOrigemEntrega::oeCondicional);
        Ordem(12, 5, "F", {43}, TOrigemEntrega::oeCondicional);
        Ordem(13, 6, "C", {7}, TOrigemEntrega::oePedido);
        // The settings file lies in this test's temporary folder, so what a test sets is not
        // written to a configuration in real use.
        framework::UsarArquivoConfigINI(pasta.path() + "/config.ini");
    }
    // Inserts an order, unlike the overload that takes the origin first, which prints one. Issue
    // and delivery times and both users are the same whatever the status, so even the open order
    // has a delivery date to print.
    void Ordem(qint64 codigo, int cliente, const char* status, const QList<int>& documentos,
               TOrigemEntrega origem) {
        banco.Exec(
            "insert into TB_ORDEMENTREGA (ID_TB_ORDEMENTREGA, ID_CLIENTE, ID_STATUS, "
            "DTHR_EMISSAO, USER_EMISSAO, DTHR_ENTREGA, USER_ENTREGA, OBS_ENTREGA) values (?, ?, "
            "?, '2026-05-04 09:15:30', 2, '2026-05-05 14:00:00', 3, 'DEIXAR NA PORTARIA')",
            {codigo, cliente, status});
        // The table and column names depend on the origin and go in through arg(), because an SQL
        // parameter can stand for a value but not for an identifier.
        const TTabelaDocumentosOrdem t = TabelaDocumentosOrdem(origem);
        // The row key is the order times 100 plus the document: 41 and 42 of order 11 give 1141
        // and 1142, and 7 of order 13 gives 1307. Keys stay distinct while document numbers are
        // below 100.
        for (int d : documentos)
            banco.Exec(
                QStringLiteral("insert into %1 (%2, ID_TB_ORDEMENTREGA, %3) values (?, ?, ?)")
                    .arg(t.Tabela, t.Chave, t.Documento),
                {codigo * 100 + d, codigo, d});
    }
    // Takes the report through preparation, PDF export and text extraction, so the tests see what
    // reaches the page rather than what the layout declares. Each call writes over the same
    // ordem.pdf, whose text is read before returning.
    QString Pdf(const framework::TRelatorioPtr& r) {
        const platform::report::PreparedReport p =
            platform::report::PrepareReport(r->Definicao, r->Dados);
        const QString arquivo = pasta.path() + "/ordem.pdf";
        platform::report::ExportPdf(p, arquivo);
        return platform::report::testing::PdfText(arquivo);
    }
    QString Ordem(TOrigemEntrega origem, qint64 codigo, bool bobina) {
        TdmModelosOrdemEntrega dm(origem, banco.Definicao());
        return Pdf(dm.Carregar(bobina, QString(), codigo));
    }
    // Trims the text and turns each run of spaces and line breaks into one space, so a match does
    // not hang on how pdftotext spaces the columns. Expected texts go through it too where they
    // may hold such runs.
    static QString Junto(QString t) { return t.simplified(); }
    teste::BancoPedidos banco;
    QTemporaryDir pasta;
};

TEST_F(ImpressaoOrdemEntregaTest, TheBoxesPrintOnlyWhileTheOrderIsOpen) {
    // Company and client numbers are stored as bare digits and expected with their masks:
    // 11222333000181 as 11.222.333/0001-81, and the phone 3132221100 as (0xx31) 3222.1100.
    const QStringList a4{"ORDEM DE ENTREGA",
                         "NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO GARANTIA DE MERCADORIA",
                         "11.222.333/0001-81",
                         "(0xx31) 3222.1100",
                         "NÚMERO:",
                         "DTHR EMISSAO:",
                         "04/05/2026 09:15:30",
                         "DTHR ENTREGA:",
                         "05/05/2026 14:00:00",
                         "FUNC. EMISSÃO:",
                         "ANA",
                         "FUNC. ENTREGA:",
                         "JOAO",
                         "CLIENTE :",
                         "MARIA CLIENTE",
                         "RUA DAS FLORES, 77",
                         "SAVASSI",
                         "BELO HORIZONTE / MG",
                         "CPF :",
                         "529.982.247-25",
                         "RELAÇÃO DE DOCUMENTOS ENTREGUES NESTA ORDEM",
                         "Tipo Documento",
                         "Número",
                         "Observações",
                         "CONDICIONAL",
                         "RESUMO",
                         "Quant. Documentos:",
                         "A(s) Mercadoria(s) referente(s) ao(s) documento(s) relacionado(s) "
                         "nesta Ordem",
                         "(foi)(foram) entregue(s) em ______ / _______ / ______, e conferida(s) "
                         "pelo cliente,",
                         "que atesta o recebimento com a assinatura desta.",
                         "OBSERVAÇÕES:",
                         "DEIXAR NA PORTARIA",
                         "MARIA CLIENTE CPF/CNPJ: 529.982.247-25",
                         "Página 1 de 1",
                         "É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO"};
    const QString aberta = Junto(Ordem(TOrigemEntrega::oeCondicional, 11, false));
    // Codes print with leading zeros: order 11 fills seven digits as 0000011, and client 5 fills
    // six as 000005.
    for (const QString& t :
         a4 + QStringList{"0000011", "000005", "ABERTA", "Entregue ?", "Sim( ) Não( )", "41", "42"})
        EXPECT_TRUE(aberta.contains(Junto(t))) << t.toStdString() << "\n" << aberta.toStdString();
    // One box for each document of the order, here 41 and 42.
    EXPECT_EQ(aberta.count(QStringLiteral("Sim( ) Não( )")), 2);

    // The texts that must be there come first: without them, the two absence checks below would
    // also pass on a blank page.
    const QString fechada = Junto(Ordem(TOrigemEntrega::oeCondicional, 12, false));
    for (const QString& t : QStringList{"FECHADA", "0000012", "43", "Tipo Documento"})
        EXPECT_TRUE(fechada.contains(t)) << t.toStdString();
    EXPECT_FALSE(fechada.contains("Entregue ?"));
    EXPECT_FALSE(fechada.contains("Sim("));

    // This order covers the other origin as well: its document type prints as PEDIDO, and its
    // 14-digit client number is labelled CNPJ.
    const QString cancelada = Junto(Ordem(TOrigemEntrega::oePedido, 13, false));
    for (const QString& t : QStringList{"CANCELADA", "PEDIDO", "CNPJ :", "11.444.777/0001-61"})
        EXPECT_TRUE(cancelada.contains(t)) << t.toStdString();
    EXPECT_FALSE(cancelada.contains("Entregue ?"));

    // The roll has its own wording and breaks the receipt sentence over short lines, so its pieces
    // are looked up one by one. The client's code has no leading zeros here, and the phones print
    // as bare digits.
    const QString bobina = Junto(Ordem(TOrigemEntrega::oeCondicional, 11, true));
    for (const char* t :
         {"ORDEM DE ENTREGA", "NÃO VALE COMO GARANTIA DE MERCAD.", "DOCUMENTO ENTREGUE NESTA ORDEM",
          "5-MARIA CLIENTE", "TELEFONE FIXO:", "3133334444", "CELULAR:", "31999998888",
          "Entregue ?", "O documento relacionado nesta", "foi conferido pelo cliente, que",
          "atesta o recebimento com a", "assinatura deste .", "Observações gerais",
          "DEIXAR NA PORTARIA"})
        EXPECT_TRUE(bobina.contains(Junto(QString::fromUtf8(t)))) << t << "\n"
                                                                  << bobina.toStdString();
    const QString bobinaFechada = Junto(Ordem(TOrigemEntrega::oeCondicional, 12, true));
    EXPECT_FALSE(bobinaFechada.contains("Entregue ?"));
    EXPECT_FALSE(bobinaFechada.contains("Sim("));

    // An order number that does not exist must raise DbError with the "not found" message, not
    // give an empty printout.
    try {
        Ordem(TOrigemEntrega::oePedido, 999, false);
        // Reached only when nothing was thrown, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "printed";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_ordem_entrega::kOrdemNaoLocalizadaImpressao);
    }
}

TEST_F(ImpressaoOrdemEntregaTest, TheLayoutAndPrinterComeFromTheOriginsSection) {
    framework::TConfigINI& ini = framework::ConfigINI();
    // Only the Condicional section turns the roll on. The Pedido section is left at its default,
    // which the check below expects to be A4.
    ini.Condicional().SetEmitirOrdemDeEntregaEmBobina(true);
    ini.Condicional().SetOrdemDeEntregaImpressoraParaBobina("TERMICA BALCAO");
    ini.Condicional().SetOrdemDeEntregaImpressoraParaA4("LASER ESCRITORIO");
    // Four different printer names are set, so reading the wrong section or the wrong layout's key
    // shows up as a wrong name.
    ini.Pedido().SetOrdemDeEntregaImpressoraParaBobina("TERMICA PEDIDOS");
    ini.Pedido().SetOrdemDeEntregaImpressoraParaA4("LASER PEDIDOS");
    const TConfiguracaoImpressaoOrdem c =
        LerConfiguracaoImpressaoOrdem(TOrigemEntrega::oeCondicional);
    EXPECT_TRUE(c.Bobina);
    EXPECT_EQ(c.Impressora, "TERMICA BALCAO");
    const TConfiguracaoImpressaoOrdem p = LerConfiguracaoImpressaoOrdem(TOrigemEntrega::oePedido);
    EXPECT_FALSE(p.Bobina);
    EXPECT_EQ(p.Impressora, "LASER PEDIDOS");

    TdmModelosOrdemEntrega dm(TOrigemEntrega::oeCondicional, banco.Definicao());
    // The settings read above go in as they are, and the report's name and the printer kept by dm
    // show that both were used.
    const framework::TRelatorioPtr r = dm.Carregar(c.Bobina, c.Impressora, 11);
    EXPECT_EQ(r->Definicao.name, "RptOrdemEntregaBobina");
    EXPECT_DOUBLE_EQ(r->Definicao.page.width, 100);
    EXPECT_EQ(dm.Impressora(), "TERMICA BALCAO");
    TdmModelosOrdemEntrega dp(TOrigemEntrega::oePedido, banco.Definicao());
    EXPECT_EQ(dp.Carregar(p.Bobina, p.Impressora, 13)->Definicao.name, "RptOrdemEntrega");

    // The preview's print button prints on the configured printer; one not installed here
    // gives the system's default printer.
    TfrmPreviaOrdemEntregaPedido previa;
    // The form gets the order and the database but no printer, so it has to find the printer by
    // itself. The preview is generated before the button is used.
    previa.Configurar(13, banco.Definicao());
    previa.GerarPrevia();
    // The marker tells "never called" from "called with an empty name", which is what a machine
    // without a default printer gives.
    QString impressora = QStringLiteral("(nada)");
    int paginas = 0;
    // Takes the place of the real printing, so the click sends nothing to a printer and the test
    // sees the pages and the chosen name.
    TfrmPreviaOrdemEntrega::DefinirImpressaoDireta(
        [&](const platform::report::PreparedReport& r, const QString& nome) {
            impressora = nome;
            paginas = r.PageCount();
        });
    ASSERT_TRUE(previa.btImprimir->isEnabled());
    previa.btImprimir->click();
    // The hook is static and holds references to this test's locals, so it is emptied before they
    // go away.
    TfrmPreviaOrdemEntrega::DefinirImpressaoDireta({});
    EXPECT_GT(paginas, 0);
    EXPECT_EQ(impressora, QPrinterInfo::printerInfo("LASER PEDIDOS").isNull()
                              ? QPrinterInfo::defaultPrinterName()
                              : QStringLiteral("LASER PEDIDOS"));
}

TEST_F(ImpressaoOrdemEntregaTest, TheDeliveryListOfOneDay) {
    TConsultaRelacaoEntregasFireDAC consulta(banco.Definicao());
    QVector<TItemRelacaoEntregas> itens;
    // Both bounds are the same day and the rows are at 14:00, so the closing day must count in
    // full. The orders were issued the day before, which shows that the delivery date is the one
    // filtered.
    ConsultarRelacaoEntregas(
        consulta, {TOrigemEntrega::oeCondicional, QDate(2026, 5, 5), QDate(2026, 5, 5), -1}, itens);
    // One row per document, not per order: 41 and 42 of order 11 and 43 of order 12. Order 13 has
    // the same date but belongs to the other origin.
    ASSERT_EQ(itens.size(), 3);
    TdmModelosRelacaoEntregas dm;
    const framework::TRelatorioPtr r =
        dm.Carregar(TOrigemEntrega::oeCondicional, itens, "Período de 05/05/2026 a 05/05/2026");
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), "CondicionaisEntregas");
    const QString t = Junto(Pdf(r));
    for (const char* s :
         {"ORDEM DE ENTREGA", "RELAÇÃO DE ENTREGA E CANCELAMENTO POR PERIODO",
          "Período de 05/05/2026 a 05/05/2026", "Nu.Ordem", "Nú.Condicional", "Dt.Hr. Entrega",
          "Situação", "Cliente/Razão Social", "Observações", "05/05/2026 14:00:00", "ABERTA",
          "FECHADA", "MARIA CLIENTE", "DEIXAR NA PORTARIA", "Página 1 de 1"})
        EXPECT_TRUE(t.contains(Junto(QString::fromUtf8(s)))) << s << "\n" << t.toStdString();
    EXPECT_EQ(t.count("MARIA CLIENTE"), 3);
    // An empty list still gives a report, with the layout chosen by the origin alone.
    EXPECT_EQ(dm.Carregar(TOrigemEntrega::oePedido, {}, {})->Definicao.name, "Pedidos");
}

}  // namespace
}  // namespace sales
