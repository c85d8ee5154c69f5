// The printed general order and the object delivery receipt: each layout written to PDF over the
// embedded database and read back with pdftotext, the masks, the failures, the format dialog
// offscreen with a scripted message service, and the preview tabs under the right of
// "btnOrdemServicos".
#include "serviceorders/general/ui/imprimir_os_geral.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/ui/report_printing.h"
#include "serviceorders/general/store/consulta_impressao_os_geral_firedac.h"
#include "serviceorders/general/store/consulta_recibo_entrega_objeto_firedac.h"
#include "serviceorders/general/store/inclusao_os_geral_firedac.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"
#include "serviceorders/general/ui/recibo_entrega_objeto.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace serviceorders {
namespace {

using teste::M;
using F = TFormatoImpressaoOSGeral;

// The output of pdftotext or pdfinfo; empty when it fails.
QString Ferramenta(const QString& programa, const QStringList& argumentos) {
    // The wait is bounded at 60 seconds, so a tool that hangs ends as an empty result instead of
    // blocking the suite. A tool that does not start gives the same empty string, and then shows
    // up as expected text that was not found.
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
// The -layout switch keeps the text where it stands on the page, so a caption and its value share
// a line. The final "-" sends the text to standard output, where Ferramenta reads it.
QString TextoPdf(const QString& arquivo) {
    return Ferramenta(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, "-"});
}
// Takes the count from the pdfinfo line that starts with "Pages:"; mid(6) skips those six
// characters, so "Pages: 2" gives 2. The result is -1 when the tool fails or the line is absent,
// which no expected count can equal.
int PaginasPdf(const QString& arquivo) {
    for (const QString& l : Ferramenta(QStringLiteral("pdfinfo"), {arquivo}).split('\n'))
        if (l.startsWith(QStringLiteral("Pages:")))
            return l.mid(6).trimmed().toInt();
    return -1;
}
namespace m = mensagens_impressao_os_geral;

// The data behind the order and receipt tests, saved through the real insertion repository, which
// returns the order numbers kept in Ordem, Vazia and Longa. All three orders belong to client 5,
// so a change to that client shows in each of their prints.
class BancoImpressao : public teste::BancoOSGeral {
public:
    // The receipt tab builds its default query with this same connection name, so a tab opened by
    // Exibir, without DefinirConsulta, can read this database.
    BancoImpressao()
        : BancoOSGeral(testsupport::BancoTeste::Modo::Embarcado, framework::kDefinicaoConexao) {
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, "
            "EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_FONE) values (1, "
            "'OFICINA TECNICA LTDA', 'OFICINA TEC', 'RUA DAS FLORES', '55', 'CENTRO', "
            "'CAMPINAS', 'SP', '1932221100') matching (EMP_IDEMPRESA)");
        Exec(
            "update TBCLIENTE set CLI_CNPJCPF = '52998224725', CLI_ENDERECO = 'AV PAULISTA', "
            "CLI_ENDNUMERO = '1000', CLI_ENDBAIRRO = 'BELA VISTA', CLI_ENDCIDADE = 'SAO PAULO', "
            "CLI_ENDCEP = '01310100' where CLI_IDCLIENTE = 5");
        // One phone for each of the three fields of the grouped layout, plus a second one of type
        // C. The test expects 11987654321 under Celular and 11999990000 nowhere.
        for (const auto& [fone, tipo] :
             {std::pair{"1132221100", "R"}, std::pair{"11987654321", "C"},
              std::pair{"11999990000", "C"}, std::pair{"1140041234", "L"}})
            Exec("insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (5, ?, ?)",
                 {QString::fromLatin1(fone), QString::fromLatin1(tipo)});
        Exec(
            "update TB_CLIENTE_OBJETO set MODELO = 'MODELO X', NU_SERIE = 'SERIE-77' where "
            "ID_CLIENTE_OBJETO = 1");
        for (const auto& [id, desc, sit] :
             {std::tuple{100, "PARAFUSO", "T"}, std::tuple{101, "PORCA", "T"},
              std::tuple{102, "INSTALACAO", "S"}})
            Exec(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDSITTRIBUTARIA) "
                "values (?, ?, ?)",
                {id, QString::fromLatin1(desc), QString::fromLatin1(sit)});
        // Creates products 200 to 279 in one statement. The loop that fills the long order walks
        // the same 80 codes, so both ranges must change together.
        Exec(
            "execute block as declare i integer = 200; begin while (i < 280) do begin "
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (:i, 'PECA ' || :i); "
            "i = i + 1; end end");
        // Numbers up to 1233 taken, so that the fixture order is 1234.
        Exec(
            "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, ID_TECNICO, SITUACAO, "
            "APRAZO, DT_CADASTRO, DT_ENTRADA) values (1233, 5, 2, 3, 'C', 'N', '2026-04-01', "
            "'2026-04-01')");
        TRascunhoOSGeral o = NovoRascunhoOSGeral(teste::Momento(2, 9, 30));
        o.Cliente = 5;
        o.Atendente = 2;
        o.Tecnico = 3;
        o.Observacao = QStringLiteral("CLIENTE AGUARDA LIGACAO");
        // Two PARAFUSO at 15 give 30, and 10 percent off (3) leaves 27. PORCA at 1005 brings the
        // goods to 1032, and the service of 80 brings the order to 1112; before the discount the
        // sum is 1115. The totals expected in the prints come from these figures.
        TProdutoOSGeral p;
        p.Codigo = 100;
        p.Usuario = 3;
        p.Quantidade = M("2");
        p.ValorUnitario = M("15");
        p.TipoDesconto = QStringLiteral("P");
        p.TaxaDesconto = M("10");
        // The copy carries over the user and the percentage discount type, so the rate has to be
        // set back to 0 or PORCA would also lose 10 percent.
        TProdutoOSGeral q = p;
        q.Codigo = 101;
        q.Quantidade = M("1");
        q.ValorUnitario = M("1005");
        q.TaxaDesconto = M("0");
        o.Produtos = {p, q};
        TServicoOSGeral s;
        s.Codigo = 102;
        s.Usuario = 3;
        s.Quantidade = M("1");
        s.ValorUnitario = M("80");
        o.Servicos = {s};
        TObjetoOSGeral b;
        b.Codigo = 1;
        b.Problema = QStringLiteral("NAO LIGA");
        b.Entrada = teste::Momento(2, 0);
        b.Revisao = teste::Momento(20, 0);
        o.Objetos = {b};
        Ordem = TRepositorioInclusaoOSGeralFireDAC(Definicao()).Incluir(o, false);
        // A second order: no objects, no lines; a third one of 80 lines.
        TRascunhoOSGeral vazia = NovoRascunhoOSGeral(teste::Momento(3, 9));
        vazia.Cliente = 5;
        vazia.Atendente = 2;
        vazia.Tecnico = 3;
        Vazia = TRepositorioInclusaoOSGeralFireDAC(Definicao()).Incluir(vazia, false);
        TRascunhoOSGeral longa = vazia;
        for (int i = 200; i < 280; ++i) {
            TProdutoOSGeral l;
            l.Codigo = i;
            l.Quantidade = M("1");
            l.ValorUnitario = M("1");
            l.TipoDesconto = QStringLiteral("V");
            longa.Produtos.append(l);
        }
        Longa = TRepositorioInclusaoOSGeralFireDAC(Definicao()).Incluir(longa, false);
    }
    int Ordem = 0, Vazia = 0, Longa = 0;
};

// Joins the embedded database with the message service test base, whose janelas_ records the
// message boxes in Dialogos so that tests can read their title and text. pasta_ holds the settings
// file and the PDFs for the life of one test.
class ImpressaoOSGeralTest
    : public framework::teste::TesteComBanco<BancoImpressao, framework::ServicoMensagensTest> {
protected:
    // The base SetUp runs first, then the settings are pointed at a file in the test's own folder.
    // That file does not exist yet, so each test begins with no remembered format.
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        framework::UsarArquivoConfigINI(pasta_.filePath("config.ini"));
    }
    // Takes one order through query, layout with data, pagination, export and text extraction.
    // Each call writes over os.pdf, so page count and size are read before it returns. Both
    // pointers are optional, and a null one skips its pdfinfo run.
    QString Pdf(int ordem, F formato, int* paginas = nullptr, QString* tamanho = nullptr) {
        TConsultaImpressaoOSGeralFireDAC consulta(banco_->Definicao());
        TDadosImpressaoOSGeral dados;
        ExecutarConsulta(consulta, ordem, dados);
        TdmRelatoriosImpressaoOSGeral dm;
        const framework::TRelatorioPtr r = dm.Carregar(dados, formato);
        // The variable is checked here because the print cannot show it for each format: the
        // full-sheet layout is expected to leave this text out.
        EXPECT_EQ(r->Dados.variables.value("NomeArquivo"),
                  QString::fromUtf8("Ordem de serviço %1").arg(ordem));
        const platform::report::PreparedReport p =
            platform::report::PrepareReport(r->Definicao, r->Dados);
        const QString arquivo = pasta_.filePath("os.pdf");
        platform::report::ExportPdf(p, arquivo);
        if (paginas)
            *paginas = PaginasPdf(arquivo);
        if (tamanho) {
            const QString info = Ferramenta(QStringLiteral("pdfinfo"), {arquivo});
            const qsizetype i = info.indexOf("Page size:");
            *tamanho = info.mid(i, info.indexOf('\n', i) - i).simplified();
        }
        return TextoPdf(arquivo);
    }
    QTemporaryDir pasta_;
};

// Prints the same order in three formats and compares the text with one shared list, plus what
// each format must and must not show. The absent texts catch a format that takes over another's
// bands, such as SUB TOTAL, expected in the grouped layout alone.
TEST_F(ImpressaoOSGeralTest, EachFormatPrintsItsBandsCaptionsAndTotals) {
    const QStringList comuns{
        QString::fromUtf8("ORDEM DE SERVIÇO N.: 001.234"),
        "DADOS DO CLIENTE",
        "Cliente :",
        "5 - CLIENTE LIVRE",
        QString::fromUtf8("Endereço :"),
        "AV PAULISTA",
        "Bairro :",
        "BELA VISTA",
        "Cidade / UF :",
        "SAO PAULO",
        "CNPJ / CPF :",
        "529.982.247-25",
        "CEP :",
        "01310-100",
        "Entrada:",
        "02/04/2026",
        "OBJETO 1",
        "Modelo",
        "MODELO X",
        QString::fromUtf8("Série"),
        "SERIE-77",
        "Garantia",
        QString::fromUtf8("Revisão"),
        "20/04/2026",
        "Entrega",
        "Problema",
        "NAO LIGA",
        "Item",
        QString::fromUtf8("Código"),
        QString::fromUtf8("Descrição do Produto / Serviço"),
        "Quantidade",
        QString::fromUtf8("Valor Unitário"),
        "Valor Total",
        "PARAFUSO",
        "800",
        "801",
        "1.005,00",
        QString::fromUtf8("Observações :"),
        "CLIENTE AGUARDA LIGACAO",
        QString::fromUtf8("Autorizo a execução dos serviços e peças discriminados acima."),
        "OFICINA TECNICA LTDA",
        QString::fromUtf8("Página 1 de 1")};
    // Sizes are in points: A4 is 595 x 842, and the half sheet keeps the width with about half the
    // height. In the full-sheet case the absent trade name ends in a line break because OFICINA
    // TEC also begins OFICINA TECNICA LTDA, which does print.
    const struct {
        F formato;
        const char* tamanho;
        QStringList contem;
        QStringList ausente;
    } casos[] = {
        {F::foGeralInteira,
         "595 x 842",
         {"RUA DAS FLORES, 55", "OBJETOS", "Objeto",
          QString::fromUtf8("PRODUTOS OU SERVIÇOS EXECUTADOS"), "Resumo da O.S.",
          "Venda de mercadorias.....:", "1.032,00", QString::fromUtf8("Serviços prestados.......:"),
          "80,00", "VALOR TOTAL.........:", "1.112,00"},
         {"SUB TOTAL", "OFICINA TEC\n", "Ordem de serviço 1234"}},
        {F::foGeralMeia,
         "595 x 420",
         {"OFICINA TEC", "(0xx19) 3222.1100", QString::fromUtf8("Número :"), "1000",
          QString::fromUtf8("Situação :"), "Aberto", "Entrega :", "Pagamento :", "A Vista",
          "OBJETOS", QString::fromUtf8("Descrição"), "VALOR TOTAL..............:", "1.112,00",
          QString::fromUtf8("Ordem de serviço 1234")},
         {"SUB TOTAL"}},
        {F::foGeralAgrupada,
         "595 x 842",
         {"CENTRO, CAMPINAS - SP",
          "(19) 3222.1100",
          QString::fromUtf8("Situação:"),
          "Pagamento:",
          QString::fromUtf8("Técnico:"),
          "USUARIO 3",
          "Telefone :",
          "(0xx11) 3222.1100",
          "Celular :",
          "(0xx11) 98765.4321",
          "Comercial :",
          "(0xx11) 4004.1234",
          "OBJETOS",
          "PRODUTOS UTILIZADOS",
          QString::fromUtf8("SERVIÇOS PRESTADOS"),
          "Valor Desconto",
          "3,00",
          "SUB TOTAL................:",
          "1.115,00",
          "DESCONTO.................:",
          "VALOR TOTAL..............:",
          "1.112,00",
          QString::fromUtf8("Ordem de serviço 1234")},
         {"Resumo da O.S.", "(0xx11) 99999"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.formato));
        int paginas = 0;
        QString tamanho;
        const QString texto = Pdf(banco_->Ordem, c.formato, &paginas, &tamanho);
        EXPECT_EQ(paginas, 1);
        EXPECT_TRUE(tamanho.contains(QString::fromLatin1(c.tamanho))) << tamanho.toStdString();
        for (const QString& t : comuns + c.contem)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
        for (const QString& t : c.ausente)
            EXPECT_FALSE(texto.contains(t)) << t.toStdString();
        // Services after the products in one list, except in the grouped format.
        const qsizetype porca = texto.indexOf("PORCA"), servico = texto.indexOf("INSTALACAO");
        // PORCA is the last product of the order, so finding INSTALACAO after it puts the service
        // behind the goods. The count of 1 shows that the service is not listed twice.
        EXPECT_LT(porca, servico);
        EXPECT_EQ(texto.count("INSTALACAO"), 1);
    }
}

TEST_F(ImpressaoOSGeralTest, EmptyOrdersDocumentsAndPages) {
    // No objects and no lines: no object block, no line rows, totals 0,00.
    const QString vazia = Pdf(banco_->Vazia, F::foGeralInteira);
    // Problema is a caption of the object block, so its absence shows that the block is left out
    // whole, not printed with blank values.
    EXPECT_FALSE(vazia.contains("Problema"));
    EXPECT_FALSE(vazia.contains("PARAFUSO"));
    EXPECT_TRUE(vazia.contains("0,00"));
    EXPECT_FALSE(vazia.contains("01/01/1900")) << "no delivery date prints empty";
    // The document by its digits and letters, stored with or without punctuation.
    const struct {
        const char *guardado, *impresso;
    } documentos[] = {{"52998224725", "529.982.247-25"},
                      {"529.982.247-25", "529.982.247-25"},
                      {"11444777000161", "11.444.777/0001-61"},
                      {"11.444.777/0001-61", "11.444.777/0001-61"}};
    // The empty order is enough here because the document belongs to the client. Eleven digits
    // print as 529.982.247-25 and fourteen as 11.444.777/0001-61, and punctuation already stored
    // must not be doubled.
    for (const auto& d : documentos) {
        banco_->Exec("update TBCLIENTE set CLI_CNPJCPF = ? where CLI_IDCLIENTE = 5",
                     {QString::fromLatin1(d.guardado)});
        EXPECT_TRUE(Pdf(banco_->Vazia, F::foGeralAgrupada).contains(d.impresso)) << d.guardado;
    }
    banco_->Exec("update TBCLIENTE set CLI_CNPJCPF = '52998224725' where CLI_IDCLIENTE = 5");
    int paginas = 0;
    const QString longa = Pdf(banco_->Longa, F::foGeralInteira, &paginas);
    EXPECT_EQ(paginas, 2);
    EXPECT_TRUE(longa.contains(QString::fromUtf8("Página 1 de 2")));
    EXPECT_TRUE(longa.contains(QString::fromUtf8("Página 2 de 2")));
    // No logo: the grouped title has no picture.
    TdmRelatoriosImpressaoOSGeral dm;
    for (const auto& e : dm.relAgrupada().title.elements)
        EXPECT_NE(e.kind, platform::report::ElementKind::Picture);
}

// Checks the masks directly, with no database. A document may hold letters: 12.abc.345/01de-35
// comes out in capitals as 12.ABC.345/01DE-35. Empty input stays empty.
TEST(MascarasOSGeralTest, DocumentsPhonesAndPostcodes) {
    const struct {
        QString (*f)(const QString&);
        const char *entrada, *saida;
    } casos[] = {
        {FormatarDocumentoOSGeral, "", ""},
        {FormatarDocumentoOSGeral, "529.982.247-25", "529.982.247-25"},
        {FormatarDocumentoOSGeral, "12ABC34501DE35", "12.ABC.345/01DE-35"},
        {FormatarDocumentoOSGeral, "12.abc.345/01de-35", "12.ABC.345/01DE-35"},
        {FormatarCEPOSGeral, "01310-100", "01310-100"},
        {FormatarCEPOSGeral, "", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.f(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.saida)) << c.entrada;
    // Phones are outside the table because some calls pass a second argument, where false drops
    // the 0xx before the area code. After the area code, ten digits split 4 and 4 and eleven split
    // 5 and 4. Eight digits, with no area code, come back unchanged.
    EXPECT_EQ(FormatarTelefoneOSGeral("(11) 3222-1100"), "(0xx11) 3222.1100");
    EXPECT_EQ(FormatarTelefoneOSGeral("11987654321"), "(0xx11) 98765.4321");
    EXPECT_EQ(FormatarTelefoneOSGeral("1932221100", false), "(19) 3222.1100");
    EXPECT_EQ(FormatarTelefoneOSGeral("11987654321", false), "(11) 98765.4321");
    EXPECT_EQ(FormatarTelefoneOSGeral("32221100"), "32221100");
}

// Fails each stage in turn: the query rejects the order number, Carregar rejects the format, and
// the printing callback throws. The first two are caught here as exceptions, while through the
// dialog a failure arrives as a recorded message.
TEST_F(ImpressaoOSGeralTest, FailuresOfTheQueryTheFormatAndThePrint) {
    TConsultaImpressaoOSGeralFireDAC consulta(banco_->Definicao());
    const struct {
        int codigo;
        QString mensagem;
    } casos[] = {{0, m::kSelecioneRegistro}, {-1, m::kSelecioneRegistro}, {999, m::kNaoEncontrado}};
    // 0 and -1 count as nothing selected, while 999 is a possible number with no order behind it
    // and gets the other message. ADD_FAILURE is reached when the call does not throw, which would
    // otherwise pass unnoticed.
    for (const auto& c : casos) {
        TDadosImpressaoOSGeral d;
        try {
            ExecutarConsulta(consulta, c.codigo, d);
            ADD_FAILURE() << c.codigo;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
    }
    TDadosImpressaoOSGeral d;
    ExecutarConsulta(consulta, banco_->Ordem, d);
    TdmRelatoriosImpressaoOSGeral dm;
    try {
        // The cast makes a value outside the formats used above, which Carregar must refuse
        // instead of picking a layout. The data comes from a real order, so the format is the
        // reason for the exception.
        dm.Carregar(d, static_cast<F>(3));
        ADD_FAILURE();
    } catch (const framework::EArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Mensagem(), m::kFormatoInvalido);
    }

    // Direct printing: a failure is the warning, the dialog stays open and enabled.
    TfrmOSGeralImpressao dialogo;
    // The dialog lives on the stack, so Qt must not delete it on close.
    dialogo.setAttribute(Qt::WA_DeleteOnClose, false);
    dialogo.resize(1366, 768);
    dialogo.show();
    dialogo.DefinirConsulta(
        std::make_shared<TConsultaImpressaoOSGeralFireDAC>(banco_->Definicao()));
    dialogo.FCodigo = banco_->Ordem;
    dialogo.DefinirImpressao([](const platform::report::PreparedReport&) {
        throw platform::report::ReportError("impressora fora de linha");
    });
    dialogo.ImprimirOrdemServico();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, m::kTituloImpressao);
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, "impressora fora de linha");
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_TRUE(dialogo.isEnabled());
    dialogo.FCodigo = 999;  // deleted after the dialog opened
    dialogo.ImprimirOrdemServico();
    // The printing callback still throws, so getting this message shows that the query fails first
    // and the printer is not reached.
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, m::kNaoEncontrado);
    EXPECT_TRUE(dialogo.isEnabled());
}

// Two settings hold the three formats: index 1 is AgruparProdServ false with MeiaFolha true, index
// 0 is both false, and with no keys the dialog starts at index 2. Opening a second and a third
// dialog checks that each reads back the earlier choice.
TEST_F(ImpressaoOSGeralTest, TheDialogRemembersTheFormatPrintsAndStaysOpen) {
    {
        TfrmOSGeralImpressao d;  // no keys: the grouped format
        EXPECT_EQ(d.cbFormato->currentIndex(), 2);
        EXPECT_EQ(d.lbDescTela->text(), QString::fromUtf8("Impressão de OS Geral"));
        EXPECT_EQ(d.btConfirma->text(), "Imprimir");
        // The settings change together with the index: the expectations read them before a button
        // is pressed, which is why cancelling does not undo the choice.
        d.cbFormato->setCurrentIndex(1);
        EXPECT_FALSE(framework::ConfigINI().OSGeral().AgruparProdServ());
        EXPECT_TRUE(framework::ConfigINI().OrdemServico().MeiaFolha());
        d.btCancela->click();  // cancelled: the choice stays
    }
    {
        TfrmOSGeralImpressao d;
        EXPECT_EQ(d.cbFormato->currentText(), "Meia folha");
        d.cbFormato->setCurrentIndex(0);
    }
    EXPECT_FALSE(framework::ConfigINI().OSGeral().AgruparProdServ());
    EXPECT_FALSE(framework::ConfigINI().OrdemServico().MeiaFolha());
    TfrmOSGeralImpressao d;
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(d.cbFormato->currentIndex(), 0);
    d.resize(1366, 768);
    d.show();
    d.DefinirConsulta(std::make_shared<TConsultaImpressaoOSGeralFireDAC>(banco_->Definicao()));
    d.FCodigo = banco_->Ordem;
    const QString arquivo = pasta_.filePath("impresso.pdf");
    // Prints to a QPrinter that writes PDF, so PrintReport itself runs and its result can be read
    // back as text.
    d.DefinirImpressao([&](const platform::report::PreparedReport& r) {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivo);
        platform::report::PrintReport(r, impressora);
    });
    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the PDF can be read on the next line. The
    // heading searched for is one expected of the full-sheet format, which ties the print to the
    // remembered index 0.
    QApplication::sendEvent(&d, &f12);
    EXPECT_TRUE(TextoPdf(arquivo).contains("PRODUTOS OU SERVI"));
    EXPECT_TRUE(d.isVisible()) << "printing does not close the dialog";
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    int visualizar = 0;
    d.DefinirVisualizacao([&] { ++visualizar; });
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QApplication::sendEvent(&d, &f10);
    EXPECT_EQ(visualizar, 1);
}

// Exibir returns null while the session user lacks the right, and a tab once it is granted. Each
// attempt changes the rights table first, then calls SetCodigo, then Exibir; keep that order when
// adding a case.
TEST_F(ImpressaoOSGeralTest, PreviewTabsNeedTheRightOfTheServiceOrders) {
    QTemporaryDir pasta;
    framework::CriarUsuarioSessao();
    framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
    banco_->Exec("delete from TBUSUARIODIREITO where USD_IDUSUARIO = 2");
    framework::UsuarioSessao().SetCodigo(2);
    EXPECT_EQ(TfrmPreviaImpressaoGeral::Exibir(banco_->Ordem, F::foGeralMeia), nullptr);
    EXPECT_EQ(TfrmPreviaReciboEntregaObjeto::Exibir(banco_->Ordem, 1), nullptr);
    banco_->Exec(
        "insert into TBUSUARIODIREITO (USD_IDUSUARIO, USD_MENU, USD_ATIVO) values (2, "
        "'btnOrdemServicos', 'S')");
    framework::UsuarioSessao().SetCodigo(2);
    // QPointer turns null by itself if the tab is destroyed elsewhere, so the delete at the end
    // cannot reach a dead object.
    QPointer<TfrmPreviaImpressaoGeral> previa =
        TfrmPreviaImpressaoGeral::Exibir(banco_->Ordem, F::foGeralMeia);
    ASSERT_NE(previa, nullptr);
    EXPECT_TRUE(previa->windowTitle().startsWith(QString::fromUtf8("Ordem de Serviço Geral")));
    previa->GerarClick();
    ASSERT_TRUE(previa->Modelo() && previa->Modelo()->Preparado);
    EXPECT_EQ(previa->Modelo()->Definicao.name, "relMeia");
    // An order deleted after the dialog opened: the base tab's warning.
    previa->Configurar(999, F::foGeralMeia);
    previa->GerarClick();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, QString::fromUtf8("Relatório"));
    EXPECT_TRUE(janelas_->Dialogos.last().Mensagem.contains(m::kNaoEncontrado));
    QPointer<TfrmPreviaReciboEntregaObjeto> recibo =
        TfrmPreviaReciboEntregaObjeto::Exibir(banco_->Ordem, 1);
    ASSERT_NE(recibo, nullptr);
    EXPECT_TRUE(recibo->windowTitle().startsWith("Recibo de entrega de objeto"));
    // The tabs are heap objects that outlive Exibir, so the test deletes them itself, before it
    // ends the session they were opened with.
    delete previa.data();
    delete recibo.data();
    banco_->Exec("delete from TBUSUARIODIREITO where USD_IDUSUARIO = 2");
    framework::EncerrarUsuarioSessao();
}

// Runs the refusals first and two successful receipts afterwards. The order matters: the last
// refusal needs an object with no delivery date, and the update that follows gives it one.
TEST_F(ImpressaoOSGeralTest, TheDeliveryReceipt) {
    const auto recibo = [this](int ordem, int objeto, QString* erro = nullptr) {
        TfrmPreviaReciboEntregaObjeto aba;
        aba.setAttribute(Qt::WA_DeleteOnClose, false);
        aba.DefinirConsulta(
            std::make_shared<TConsultaReciboEntregaObjetoFireDAC>(banco_->Definicao()));
        aba.Configurar({ordem, objeto});
        // Dialogos grows through the test, so its size before the click tells a new warning from
        // earlier ones. A refusal returns an empty text here, before the export dereferences
        // Preparado.
        const int antes = janelas_->Dialogos.size();
        aba.GerarClick();
        if (janelas_->Dialogos.size() > antes) {
            EXPECT_EQ(janelas_->Dialogos.last().Titulo, QString::fromUtf8("Relatório"));
            if (erro)
                *erro = janelas_->Dialogos.last().Mensagem;
            return QString();
        }
        const QString arquivo = pasta_.filePath("recibo.pdf");
        platform::report::ExportPdf(*aba.Modelo()->Preparado, arquivo);
        return TextoPdf(arquivo);
    };
    // A zero order and a zero object both count as no selection. Object 2 is not on the order, and
    // object 1 is on it but not delivered.
    const struct {
        int ordem, objeto;
        QString mensagem;
    } falhas[] = {
        {0, 1, mensagens_recibo_objeto::kSelecioneObjeto},
        {banco_->Ordem, 0, mensagens_recibo_objeto::kSelecioneObjeto},
        {banco_->Ordem, 2, mensagens_recibo_objeto::kNaoEncontrado},
        {banco_->Ordem, 1, mensagens_recibo_objeto::kNaoEntregue},  // delivery not saved
    };
    for (const auto& f : falhas) {
        QString erro;
        EXPECT_TRUE(recibo(f.ordem, f.objeto, &erro).isEmpty());
        EXPECT_TRUE(erro.contains(f.mensagem)) << erro.toStdString();
    }
    // Delivered without a responsible user; no guarantee date.
    banco_->Exec(
        "update TB_OSGERAL_OBJETO set DT_ENTREGA = '2026-04-10', OBSERVACAO_ENTREGA = "
        "'ENTREGUE AO FILHO' where ID_OSGERAL = ? and ID_CLIENTE_OBJETO = 1",
        {banco_->Ordem});
    QString texto = recibo(banco_->Ordem, 1);
    for (const QString& t :
         {QStringLiteral("RECIBO DE ENTREGA"), QStringLiteral("DADOS DO CLIENTE"),
          QStringLiteral("5 - CLIENTE LIVRE"), QStringLiteral("529.982.247-25"),
          QStringLiteral("01310-100"), QStringLiteral("OBJETO 1"), QStringLiteral("MODELO X"),
          QStringLiteral("SERIE-77"), QStringLiteral("10/04/2026"), QStringLiteral("20/04/2026"),
          QStringLiteral("Operador"), QString::fromUtf8("Histórico da Entrega"),
          QStringLiteral("ENTREGUE AO FILHO"),
          QString::fromUtf8("Declaro para todos os fins que recebi o Objeto discriminado acima."),
          QStringLiteral("OFICINA TECNICA LTDA"), QStringLiteral("Recibo de entrega de objeto")})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("USUARIO")) << "no responsible user";
    // The second receipt varies the optional data together: a responsible user, a fourteen-digit
    // document, no postcode and no company row. It must still print, without the company name.
    banco_->Exec("update TB_OSGERAL_OBJETO set ID_USUARIO_ENTREGA = 3 where ID_OSGERAL = ?",
                 {banco_->Ordem});
    banco_->Exec(
        "update TBCLIENTE set CLI_CNPJCPF = '11444777000161', CLI_ENDCEP = null where "
        "CLI_IDCLIENTE = 5");
    banco_->Exec("delete from TBEMPRESA");
    texto = recibo(banco_->Ordem, 1);
    EXPECT_TRUE(texto.contains("USUARIO 3"));
    EXPECT_TRUE(texto.contains("11.444.777/0001-61"));
    EXPECT_FALSE(texto.contains("OFICINA TECNICA")) << "no company row";
    EXPECT_TRUE(texto.contains("RECIBO DE ENTREGA"));
    banco_->Exec(
        "update TBCLIENTE set CLI_CNPJCPF = '52998224725', CLI_ENDCEP = '01310100' "
        "where CLI_IDCLIENTE = 5");
    banco_->Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, 'OFICINA "
        "TECNICA LTDA')");
}

}  // namespace
}  // namespace serviceorders
