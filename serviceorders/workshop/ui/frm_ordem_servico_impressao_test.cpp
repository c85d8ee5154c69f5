// Printing a workshop order: both layouts exported to PDF over a real database and read back
// with pdftotext (the title blocks, the number, the customer's masks, both plate patterns,
// numbered lines, the totals, an order without items, a company without a logo, the page
// sizes), the failures as a table, and the print tab (the remembered sheet, F10, a print
// through a file-writing printer leaving the tab open and enabled).
#include "serviceorders/workshop/ui/frm_ordem_servico_impressao.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/ui/report_printing.h"
#include "serviceorders/workshop/core/formatos_impressao_os_mecanica.h"
#include "serviceorders/workshop/testing/banco_ficha_os_mecanica_teste.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace serviceorders {
namespace {

namespace msg = mensagens_impressao_os_mecanica;
using F = TFormatoImpressaoOrdemServico;

// Returns the standard output of a command line tool. A tool that does not start, runs for more
// than 60 seconds or ends with a code other than 0 gives an empty string.
QString Ferramenta(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF with its blanks folded, so that columns do not matter.
QString TextoPdf(const QString& arquivo) {
    // With -layout a label and its value stay on the same line, so that after folding they can be
    // searched as one phrase such as "Placa : ABC-1234". The final "-" sends the text to standard
    // output instead of a file.
    return Ferramenta(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), arquivo, QStringLiteral("-")})
        .simplified();
}

// The data behind the tests: company 1, customers 5 and 6, and two orders. Order 123 has one line
// in each of the four item tables and order 124 has none, so the pair covers a filled sheet and an
// empty one.
class BancoImpressao : public teste::BancoFichaOSMecanica {
public:
    BancoImpressao() {
        // Postal code and phones are stored as bare digits, so a mask found in the PDF was put
        // there by the report: 11015000 is printed as 11.015-000.
        Exec(
            "update TBEMPRESA set EMP_RAZAOSOCIAL = 'ZE MECANICA LTDA', EMP_NOMEFANTASIA = "
            "'OFICINA DO ZE', EMP_ENDERECO = 'AV BRASIL', EMP_NUMERO = '500', EMP_COMPLEMENTO "
            "= 'GALPAO 2', EMP_CIDADE = 'SANTOS', EMP_UF = 'SP', EMP_CEP = '11015000', "
            "EMP_FONE = '1332345678', EMP_CELULAR = '13987654321', EMP_EMAIL = "
            "'contato@oficina.com.br' where EMP_IDEMPRESA = 1");
        Exec(
            "update TBCLIENTE set CLI_CNPJCPF = '52998224725', CLI_ENDERECO = 'RUA DAS "
            "FLORES', CLI_ENDNUMERO = '100', CLI_ENDCOMPLEMENTO = 'FUNDOS', CLI_ENDBAIRRO = "
            "'CENTRO', CLI_ENDCIDADE = 'SANTOS', CLI_ENDUF = 'SP', CLI_ENDCEP = '11010000' "
            "where CLI_IDCLIENTE = 5");
        // Customer 6 has a 14 digit document and customer 5 one of 11, which brings both masks
        // into the printed sheets.
        Exec("update TBCLIENTE set CLI_CNPJCPF = '11444777000161' where CLI_IDCLIENTE = 6");
        // This car has different years of manufacture and model, printed as "2022 / 2023", and a
        // plate that is printed without a hyphen.
        Exec(
            "insert into TB_CARRO (PLACA, ID_CARROMARCA, ID_CARROMODELO, ID_CARROCOR, "
            "ANO_FABRICACAO, ANO_MODELO, CHASSI) values ('BRA2E19', 1, 1, 1, 2022, 2023, "
            "'9BWZZZ377VT004251')");
        Ordem(123, 5, "ABC1234", true);
        Ordem(124, 6, "BRA2E19", false);
    }
    // Inserts an order with its car and, when itens is true, its four lines. The entry date is
    // fixed because the full sheet is checked for "04/05/2026".
    void Ordem(int n, int cliente, const char* placa, bool itens) {
        Exec(
            "insert into TB_ORDEMSERVICO (ID_ORDEMSERVICO, FL_SITUACAO, REQUISICAO, ID_CLIENTE, "
            "ID_MECANICO, DT_ENTRADA, DT_CADASTRO) values (?, 'A', 'REQ9', ?, 2, "
            "'2026-05-04 08:30:00', '2026-05-04 08:30:00')",
            {n, cliente});
        Exec(
            "insert into TB_OS_CARRO (ID_ORDEMSERVICO, PLACA, QUILOMETRAGEM, COMBUSTIVEL) values "
            "(?, ?, 45210, 2)",
            {n, QString::fromLatin1(placa)});
        if (!itens)
            return;
        // Each row gives table, product, quantity and unit price. The line totals are 2 x 35.5 =
        // 71, 1.5 x 80 = 120, 1 x 0 = 0 and 1 x 150 = 150, which add up to the 341,00 expected on
        // the full sheet.
        const char* linhas[][4] = {{"TB_OSITEM", "10", "2", "35.5"},
                                   {"TB_OSSERVICO", "12", "1.5", "80"},
                                   {"TB_OSITEMTERCEIRO", "13", "1", "0"},
                                   {"TB_OSSERVICOTERCEIRO", "14", "1", "150"}};
        // The table name is put into the text of the statement because SQL takes parameters for
        // values only, not for names.
        for (const auto& l : linhas)
            Exec(QStringLiteral("insert into %1 (ID_ORDEMSERVICO, ID_PRODUTO, ID_UNIDADE, "
                                "QUANTIDADE, VL_UNITARIO) values (?, ?, 'UN', ?, ?)")
                     .arg(QLatin1String(l[0])),
                 {n, QString::fromLatin1(l[1]).toInt(), QVariant::fromValue(teste::M(l[2])),
                  QVariant::fromValue(teste::M(l[3]))});
    }
};

class ImpressaoOSMecanicaTest
    : public framework::teste::TesteComBanco<BancoImpressao, framework::ServicoMensagensTest> {
protected:
    static void SetUpTestSuite() {
        // The base class must run first, because the next line already uses banco_.
        TesteComBanco::SetUpTestSuite();
        // Registers the test database under the default connection name, so that objects built
        // without an explicit definition can reach it as well.
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_->Params());
    }
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        // GoogleTest builds a new fixture for each test, so pasta_ is a new folder and the
        // remembered sheet of one test does not carry over to the next.
        framework::UsarArquivoConfigINI(pasta_.path() + "/config.ini");
    }
    void TearDown() override {
        // The printer function is static and the one set in ThePrintTab holds references to that
        // test's locals, so it has to be dropped before another test prints.
        TfrmOrdemServicoImpressao::DefinirImpressora({});
        framework::ServicoMensagensTest::TearDown();
    }
    // Follows the same steps as ImprimirOrdemServico up to the prepared pages, without the tab, so
    // that the tests can look at the pages themselves.
    platform::report::PreparedReport Preparar(int codigo, F formato) {
        TConsultaImpressaoOrdemServicoFireDAC consulta(banco_->Definicao());
        TdmRelatoriosOrdemServico dm;
        const framework::TRelatorioPtr r =
            CarregarOrdemServicoMecanica(dm, consulta, codigo, formato);
        // The print time is fixed before the pages are prepared; otherwise the "06/05/26 14:07"
        // looked for in the text would change with the clock.
        r->Dados.printedAt = QDateTime(QDate(2026, 5, 6), QTime(14, 7));
        return platform::report::PrepareReport(r->Definicao, r->Dados);
    }
    // Exports the order and returns its folded text. When tamanho is given it also receives the
    // page size, read from the output of pdfinfo. Each call within a test writes over the same
    // file.
    QString Pdf(int codigo, F formato, QString* tamanho = nullptr) {
        const QString arquivo = pasta_.path() + "/ordem.pdf";
        platform::report::ExportPdf(Preparar(codigo, formato), arquivo);
        // The label "Page size:" is 10 characters long, so mid(10) leaves just the measures, such
        // as "595 x 842" and what follows them.
        if (tamanho)
            for (const QString& l : Ferramenta("pdfinfo", {arquivo}).split('\n'))
                if (l.startsWith("Page size:"))
                    *tamanho = l.mid(10).simplified();
        return TextoPdf(arquivo);
    }
    // Stores a logo or removes it. Both sheet tests call this first, so neither depends on what
    // another test left in the company row.
    void Logo(bool com) {
        if (!com) {
            banco_->Exec("update TBEMPRESA set EMP_LOGOMARCA = null");
            return;
        }
        // A plain red picture is enough, since the tests only ask whether a picture reached the
        // page. It is encoded as PNG in memory and stored as bytes.
        QImage logo(60, 30, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        logo.save(&b, "PNG");
        banco_->Exec("update TBEMPRESA set EMP_LOGOMARCA = ?", {png});
    }

    QTemporaryDir pasta_;
};

TEST(FormatosImpressaoOSMecanicaTest, NumbersDocumentsPhonesAndPlates) {
    // One row for each accepted shape, plus inputs that fit no mask: "12345" as a document or
    // phone, "110" as a postal code and "XPTO" as a plate must come back unchanged. A plate that
    // already has its hyphen must not get a second one.
    const struct {
        QString (*f)(const QString&);
        const char* entrada;
        const char* saida;
    } casos[] = {
        {DocumentoImpressaoOSMecanica, "52998224725", "529.982.247-25"},
        {DocumentoImpressaoOSMecanica, "11444777000161", "11.444.777/0001-61"},
        {DocumentoImpressaoOSMecanica, "12ABC34501DE35", "12.ABC.345/01DE-35"},
        {DocumentoImpressaoOSMecanica, "12345", "12345"},
        {FoneImpressaoOSMecanica, "1332345678", "(0xx13) 3234.5678"},
        {FoneImpressaoOSMecanica, "13987654321", "(0xx13) 98765.4321"},
        {FoneImpressaoOSMecanica, "12345", "12345"},
        {CEPImpressaoOSMecanica, "11015000", "11.015-000"},
        {CEPImpressaoOSMecanica, "110", "110"},
        {PlacaImpressaoOSMecanica, "ABC1234", "ABC-1234"},
        {PlacaImpressaoOSMecanica, "ABC-1234", "ABC-1234"},
        {PlacaImpressaoOSMecanica, "BRA2E19", "BRA2E19"},
        {PlacaImpressaoOSMecanica, "XPTO", "XPTO"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.f(QString::fromLatin1(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
    // The number is filled with zeros to six digits and gets one dot before the last three. A
    // longer number keeps that single dot, so 1234567 becomes 1234.567 and not 1.234.567.
    EXPECT_EQ(NumeroImpressaoOSMecanica(123), "000.123");
    EXPECT_EQ(NumeroImpressaoOSMecanica(1234567), "1234.567");
}

TEST_F(ImpressaoOSMecanicaTest, TheFullSheet) {
    Logo(true);
    QString tamanho;
    const QString t = Pdf(123, F::foInteiro, &tamanho);
    EXPECT_TRUE(tamanho.contains("595 x 842")) << tamanho.toStdString();  // A4 portrait
    for (const char* esperado : {"OFICINA DO ZE",
                                 "ZE MECANICA LTDA",
                                 "AV BRASIL 500 GALPAO 2 SANTOS - SP - CEP: 11.015-000",
                                 "Fone: (0xx13) 3234.5678 Celular: (0xx13) 98765.4321",
                                 "contato@oficina.com.br",
                                 "ORDEM DE SERVIÇO N.: 000.123",
                                 "Entrada: 04/05/2026",
                                 "Requisição : REQ9",
                                 "DADOS DO CLIENTE",
                                 "Cliente : 00005 CLIENTE LIVRE",
                                 "CNPJ / CPF : 529.982.247-25",
                                 "Endereço : RUA DAS FLORES 100 FUNDOS",
                                 "Bairro : CENTRO",
                                 "Cidade / UF : SANTOS / SP",
                                 "CEP : 11.010-000",
                                 "DADOS DO VEÍCULO",
                                 "Placa : ABC-1234",
                                 "Ano : 2010 /",
                                 "Fabricante: FIAT",
                                 "Cor : PRATA",
                                 "Modelo : UNO",
                                 "Odômetro : 45210",
                                 "PRODUTOS OU SERVIÇOS EXECUTADOS",
                                 "Descrição do Produto / Serviço",
                                 "001 00000010 PASTILHA DIANTEIRA 2,00 UN 35,50 71,00",
                                 "002 00000012 MAO DE OBRA 1,50 UN 80,00 120,00",
                                 "004 00000014 RETIFICA DE TERCEIRO",
                                 "Venda de mercadorias.....: 71,00",
                                 "Serviços prestados.......: 120,00",
                                 "Mercadorias de terceiros.: 0,00",
                                 "Serviços de terceiros....: 150,00",
                                 "VALOR TOTAL..............: 341,00",
                                 "Autorizo a execução dos serviços e peças discriminados acima.",
                                 "Página 1 de 1",
                                 "Ordem de serviço 123",
                                 "06/05/26 14:07"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
    // The logo is a picture of the title; without it the title has none.
    const platform::report::PreparedReport com = Preparar(123, F::foInteiro);
    // Both the element name and a picture that is not null are required, because an element
    // without its picture would print nothing.
    bool temLogo = false;
    for (const platform::report::PreparedItem& i : com.Page(0).items)
        temLogo = temLogo || (i.element->name == QLatin1String("Logomarca") && !i.picture.isNull());
    EXPECT_TRUE(temLogo);
    Logo(false);
    const platform::report::PreparedReport sem = Preparar(123, F::foInteiro);
    // Without a logo the element must be missing from the page, not merely present with an empty
    // picture.
    for (const platform::report::PreparedItem& i : sem.Page(0).items)
        EXPECT_NE(i.element->name, QLatin1String("Logomarca"));
}

TEST_F(ImpressaoOSMecanicaTest, TheHalfSheetAndAnOrderWithoutItems) {
    Logo(false);
    QString tamanho;
    const QString t = Pdf(124, F::foMeiaFolha, &tamanho);
    EXPECT_TRUE(tamanho.contains("595 x 420")) << tamanho.toStdString();  // A5 landscape
    // Here the print time stands in the title, next to the address. The total must still be
    // printed, as 0,00, although the order has no lines.
    for (const char* esperado :
         {"ZE MECANICA LTDA", "AV BRASIL 500 GALPAO 2 06/05/26 14:07",
          "ORDEM DE SERVIÇO N.: 000.124", "Cliente : 00006 CLIENTE BLOQUEADO",
          "CNPJ / CPF : 11.444.777/0001-61", "Placa : BRA2E19", "Ano : 2022 / 2023",
          "Chassi : 9BWZZZ377VT004251", "VALOR TOTAL..............: 0,00", "Ordem de serviço 124"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
    // The shorter title: no trade name, city, phones or e-mail.
    for (const char* ausente : {"OFICINA DO ZE", "Fone:", "contato@", "CEP: 11.015"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente;
    // An item line starts with a three digit line number and a product code filled with zeros to
    // eight digits, as in "001 00000010", so this beginning would reveal a first line.
    EXPECT_FALSE(t.contains(QStringLiteral("001 000000")));
}

TEST_F(ImpressaoOSMecanicaTest, FailuresAsATable) {
    TdmRelatoriosOrdemServico dm;
    TConsultaImpressaoOrdemServicoFireDAC consulta(banco_->Definicao());
    // Each case runs one loading step that must throw an EErro carrying exactly the given message.
    struct Caso {
        const char* nome;
        std::function<void()> passo;
        QString mensagem;
    } casos[] = {
        {"code 0", [&] { CarregarOrdemServicoMecanica(dm, consulta, 0, F::foInteiro); },
         msg::kSelecione},
        {"deleted meanwhile",
         [&] { CarregarOrdemServicoMecanica(dm, consulta, 999, F::foInteiro); },
         msg::kNaoEncontrado},
        {"format out of range", [&] { CarregarOrdemServicoMecanica(dm, consulta, 123, F(7)); },
         msg::kFormatoInvalido},
        {"no company row",
         [&] {
             // Moving the company to another id leaves the report without the row it looks for,
             // while the order itself still exists.
             banco_->Exec("update TBEMPRESA set EMP_IDEMPRESA = 2");
             // The call below throws, so the id is put back by a destructor, which also runs while
             // the exception unwinds. Otherwise the later steps and tests would find no company.
             struct Volta {
                 BancoImpressao& b;
                 ~Volta() { b.Exec("update TBEMPRESA set EMP_IDEMPRESA = 1"); }
             } volta{*banco_};
             CarregarOrdemServicoMecanica(dm, consulta, 123, F::foInteiro);
         },
         msg::kSemEmpresa},
    };
    for (const Caso& c : casos) {
        try {
            c.passo();
            // Reached only when the step did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.nome << ": no failure";
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem) << c.nome;
        }
    }
    // In the print tab each becomes the warning, and the tab stays enabled.
    TfrmOrdemServicoImpressao aba(nullptr, banco_->Definicao());
    // Order 999 is not among the orders created above, so the tab meets the same failure as the
    // second case of the table.
    aba.SetCodigo(999);
    aba.ImprimirOrdemServico();
    // An ASSERT stops the test here if no dialog was recorded, because the next lines read the
    // first one.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, msg::kTituloImpressao);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, msg::kNaoEncontrado);
    EXPECT_TRUE(aba.isEnabled());
}

TEST_F(ImpressaoOSMecanicaTest, ThePrintTab) {
    Logo(false);
    auto aba = std::make_unique<TfrmOrdemServicoImpressao>(nullptr, banco_->Definicao());
    aba->resize(1366, 768);
    aba->show();
    EXPECT_EQ(aba->lbDescTela->text(), "Impressão de OS Mecânica");
    EXPECT_EQ(aba->btConfirma->text(), "Imprimir");
    EXPECT_EQ(aba->btConfirma->toolTip(), "Imprimir (F12)");
    EXPECT_EQ(aba->btVisualizar->toolTip(), "Visualizar (F10)");
    ASSERT_EQ(aba->cbFormato->count(), 2);
    EXPECT_EQ(aba->cbFormato->itemText(0), "Folha inteira");
    EXPECT_EQ(aba->cbFormato->itemText(1), "Meia folha");
    // With a new configuration file the tab starts on the full sheet, and merely opening it must
    // not change the setting, as the next line checks.
    EXPECT_EQ(aba->FormatoSelecionado(), F::foInteiro);
    EXPECT_FALSE(framework::ConfigINI().OrdemServico().MeiaFolha());

    // "Meia folha" is remembered for the next tab and for the general order's dialog.
    aba->SelecionarFormato(1);
    // Moving the combo from code does not emit activated, so the setting is written by the direct
    // call above and the combo is moved separately to keep FormatoSelecionado in step.
    aba->cbFormato->setCurrentIndex(1);
    EXPECT_TRUE(framework::ConfigINI().OrdemServico().MeiaFolha());
    // A second tab reads the setting in its constructor, which shows that the choice went through
    // the configuration and not through the first tab.
    TfrmOrdemServicoImpressao outra(nullptr, banco_->Definicao());
    EXPECT_EQ(outra.FormatoSelecionado(), F::foMeiaFolha);

    // F10 opens the preview with the order and the sheet.
    QList<QPair<int, F>> previas;
    // Takes the place of the default preview, so F10 only records the order code and the sheet and
    // opens no tab.
    aba->DefinirVisualizacao([&](int c, F f) { previas.append({c, f}); });
    aba->SetCodigo(124);
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QApplication::sendEvent(aba.get(), &f10);
    ASSERT_EQ(previas.size(), 1);
    EXPECT_EQ(previas[0].first, 124);
    EXPECT_EQ(previas[0].second, F::foMeiaFolha);

    // A print through a printer writing a PDF file; the tab stays open and enabled.
    const QString arquivo = pasta_.path() + "/impressora.pdf";
    // Prints into a PDF file, so the real printing path runs without a dialog and its result can
    // be read back as text.
    TfrmOrdemServicoImpressao::DefinirImpressora([&](const platform::report::PreparedReport& r) {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivo);
        platform::report::PrintReport(r, impressora);
    });
    // The click runs ImprimirOrdemServico before it returns, so the file and the state of the tab
    // can be checked right after it.
    aba->btConfirma->click();
    // ImprimirOrdemServico turns its failures into a warning and does not throw, so an empty
    // dialog list is the sign of success. The message is printed when there is one.
    EXPECT_TRUE(janelas_->Dialogos.isEmpty())
        << (janelas_->Dialogos.isEmpty() ? "" : janelas_->Dialogos[0].Mensagem.toStdString());
    EXPECT_TRUE(TextoPdf(arquivo).contains(QString::fromUtf8("ORDEM DE SERVIÇO N.: 000.124")));
    EXPECT_TRUE(aba->isVisible());
    EXPECT_TRUE(aba->isEnabled());
    EXPECT_TRUE(aba->btConfirma->isEnabled());
}

}  // namespace
}  // namespace serviceorders
