// The carnê and duplicata prints from fixtures on a real database, read back from their PDF
// (pdftotext): the four layouts with their boxes and texts, a note's single instalment paid in
// cash (never on the titles' carnê), the note's amount in words on three lines, the note checks
// and the preview tab generated as it shows.
#include "finance/reports/ui/frm_previa_carne_duplicata.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

namespace finance {
namespace {

using platform::base::Currency;

// The text must be one Parse accepts, with a point before the decimals as in "123.45", because the
// result is dereferenced without a check.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Takes a report through the real print path: its definition and data are prepared, exported to a
// PDF file and read back as text. The tests can therefore assert on what reaches the paper, not on
// the data alone.
QString Texto(const framework::TRelatorioPtr& r, int* paginas = nullptr) {
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    // The folder and the PDF are removed when this object goes out of scope, so the pages must be
    // counted and the text extracted before returning. A new folder per call lets the file name
    // stay fixed.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("carne.pdf");
    platform::report::ExportPdf(p, pdf);
    if (paginas)
        *paginas = platform::report::testing::PdfPageCount(pdf);
    return platform::report::testing::PdfText(pdf);
}

// Each expected text on one line of the PDF's text, in order of the list.
void Contem(const QString& texto, std::initializer_list<const char*> esperados) {
    // Tests for presence alone, one text at a time; where order matters the tests compare indexOf
    // positions themselves. EXPECT rather than ASSERT lets one run report the other missing texts
    // too, along with the text that was searched.
    for (const char* e : esperados)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << qPrintable(texto);
}

// SetUp fills a test database with one company, two customers and five titles. Titulos and Nota
// read them back through the real queries into TDadosCarneDuplicata, relatorios turns that into a
// report, and Texto prints it. The expected texts in the tests derive from these rows, so changing
// a value here means changing them as well.
class CarneDuplicataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body does not run, so banco stays null
        // without being used.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<teste::BancoFinanceiro>();
        // Matching on EMP_IDEMPRESA overwrites company 1 if the database already has it and
        // inserts it otherwise, so the fixture works either way.
        banco->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, "
            "EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_CEP, EMP_FONE, "
            "EMP_PRACAPGTO, EMP_CONDICOES, EMP_OBSCARNE, EMP_CNPJCPF, EMP_INSCESTRG) values (1, "
            "'MERCADO EXEMPLO LTDA', 'MERCADO EXEMPLO', 'RUA DAS FLORES', '100', 'CENTRO', "
            "'JOINVILLE', 'SC', '89201000', '4733334444', 'JOINVILLE - SC', 'PAGAMENTO EM DIA', "
            "'APOS O VENCIMENTO COBRAR MULTA DE 2%', '11222333000181', '251040852') matching "
            "(EMP_IDEMPRESA)");
        // One customer has a 14-digit CNPJ and the other an 11-digit CPF, so both document masks
        // and both treatments of the state registration get exercised.
        Cliente(3, "EMPRESA CLIENTE SA", "44555666000199", "254018211");
        Cliente(4, "JOSE DA SILVA", "12345678909", "1234567");
        // Titles 7 and 8 of customer 3 selected by hand; note 1234 series 1 with one
        // instalment of customer 4, note 55 with two of customer 3.
        Titulo(7, 3, "123.45", 0, 0, 2, 3, "D-7");
        Titulo(8, 3, "50", 0, 0, 3, 3, "D-8");
        Titulo(20, 4, "99.9", 1234, 1, 1, 1, "NF1234");
        // Codes run against the instalment numbers on purpose: title 30 is instalment 2 and title
        // 31 is instalment 1. Sorting note 55 by code would print them the wrong way round, which
        // the instalment order check would catch.
        Titulo(30, 3, "10", 55, 1, 2, 2, "NF55-2");
        Titulo(31, 3, "10", 55, 1, 1, 2, "NF55-1");
    }
    // CLI_TPPESSOA is 'F' for both customers, even the one with a CNPJ, so the printed document
    // label has to come from the number of digits.
    void Cliente(int codigo, const char* nome, const char* documento, const char* inscricao) {
        banco->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_INSCESTRG, "
            "CLI_TPPESSOA, CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
            "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO, CLI_ENDERECO, CLI_ENDNUMERO, "
            "CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDCEP) values (?, ?, ?, ?, 'F', '9', 'SC', 'S', "
            "'A', 'N', 'N', 'S', 'RUA B', '5', 'AMERICA', 'JOINVILLE', '89204100')",
            {codigo, QString::fromLatin1(nome), QString::fromLatin1(documento),
             QString::fromLatin1(inscricao)});
    }
    // A nota of 0 means a title without a note: number and series are then both stored as null,
    // whatever serie holds. The fixed issue and due dates are the 02/03/2026 and 10/04/2026
    // expected in the prints.
    void Titulo(int codigo, int cliente, const char* valor, int nota, int serie, int parcela,
                int parcelas, const char* documento) {
        banco->Exec(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_NUMDOCUMENTO, "
            "REC_VALOR, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_PARCNUMERO, REC_PARCQUANTIDADE, "
            "REC_IDNFSAIDA, REC_NFSERIE) values (?, ?, 'A', ?, ?, '2026-03-02', '2026-04-10', ?, "
            "?, ?, ?)",
            {codigo, cliente, QString::fromLatin1(documento), QVariant::fromValue(M(valor)),
             parcela, parcelas, nota > 0 ? QVariant(nota) : QVariant(),
             nota > 0 ? QVariant(serie) : QVariant()});
    }
    // The codes may come in any order; the carnê test passes 20, 8, 7, 31 and expects them printed
    // ascending.
    TDadosCarneDuplicata Titulos(const QVector<qint64>& codigos) {
        TConsultaCarneDuplicataFireDAC consulta(banco->Definicao());
        TDadosCarneDuplicata d;
        ConsultarCarneDuplicataTitulos(consulta, codigos, d);
        return d;
    }
    TDadosCarneDuplicata Nota(int numero, int serie) {
        TConsultaCarneDuplicataFireDAC consulta(banco->Definicao());
        TDadosCarneDuplicata d;
        ConsultarCarneDuplicataNota(consulta, numero, serie, d);
        return d;
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
    TdmRelatoriosCarneDuplicata relatorios;
};

TEST(ExtensoNotaTest, ThreeLinesOf67_67And71) {
    const QString oitenta = QString(80, QLatin1Char('a'));
    const QString r = QuebrarValorPorExtensoNota(oitenta);
    // 80 letters are padded to 205 characters, which takes 125 '#', and the two breaks of two
    // characters each bring the size to 209.
    EXPECT_EQ(r.size(), 209);
    EXPECT_EQ(r.count(QLatin1Char('#')), 125);
    const QStringList linhas = r.split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QString(67, QLatin1Char('a')));
    // The first line used 67 of the 80 letters, so 13 remain here and 54 '#' complete the 67.
    EXPECT_EQ(linhas[1], QString(13, QLatin1Char('a')) + QString(54, QLatin1Char('#')));
    EXPECT_EQ(linhas[2].size(), 71);
    // A text longer than 205 is not padded, only broken.
    const QString longo = QuebrarValorPorExtensoNota(QString(210, QLatin1Char('b')));
    // 210 characters plus the two breaks; the excess stays on the third line, which grows from 71
    // to 76.
    EXPECT_EQ(longo.size(), 214);
    EXPECT_EQ(longo.count(QLatin1Char('#')), 0);
    EXPECT_EQ(longo.mid(67, 2), QStringLiteral("\r\n"));
    // The second break sits at 136, not 134, because the first break has already shifted the text
    // by two: 67 + 2 + 67.
    EXPECT_EQ(longo.mid(136, 2), QStringLiteral("\r\n"));
}

// The same CNPJ is given bare and already masked, and both must give one result, so existing
// punctuation may neither count as digits nor be doubled.
TEST(ExtensoNotaTest, TheCustomersDocumentText) {
    const struct {
        const char* documento;
        const char* texto;
    } casos[] = {
        {"44555666000199", "CNPJ: 44.555.666/0001-99"},
        {"44.555.666/0001-99", "CNPJ: 44.555.666/0001-99"},
        {"12345678909", "CPF: 123.456.789-09"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoCPFCNPJCarne(QString::fromLatin1(c.documento)), QString::fromUtf8(c.texto))
            << c.documento;
}

TEST_F(CarneDuplicataTest, TheTitlesCarneThreeToAPageWithoutTheCashRemarks) {
    // Title 20 is a note's single instalment: on the titles' carnê it is an ordinary one.
    int paginas = 0;
    // Four titles at three bands a page (3 x 73 = 219 mm) leave the fourth for a second page.
    const QString t = Texto(relatorios.Carregar(Titulos({20, 8, 7, 31}), false), &paginas);
    EXPECT_EQ(paginas, 2) << "73 mm a band";
    Contem(t, {"MERCADO EXEMPLO",
               "RUA DAS FLORES, 100",
               "CEP 89.201-000 - JOINVILLE - SC",
               "Telefone: (0xx47) 3333.4444",
               "Cliente:",
               "EMPRESA CLIENTE SA",
               "CNPJ: 44.555.666/0001-99",
               "JOSE DA SILVA",
               "CPF: 123.456.789-09",
               "RUA B, 5",
               "AMERICA - JOINVILLE - SC - CEP 89.204-100",
               "000007",
               "000008",
               "000020",
               "Data Recebimento",
               "Valor Recebido R$",
               "Data Recebim.",
               "Juros R$",
               "Observações",
               "Valor Receb. R$",
               "APOS O VENCIMENTO COBRAR MULTA DE 2%",
               "02/03/2026",
               "10/04/2026",
               "123,45",
               "99,90"});
    EXPECT_FALSE(t.contains("PRIMEIRA PARCELA")) << "never on the titles' carnê";
    EXPECT_FALSE(t.contains("A VISTA"));
    EXPECT_FALSE(t.contains("NF1234")) << "the titles' carnê prints the code, not the document";
    // indexOf gives -1 for a missing text, which would satisfy this comparison; the Contem call
    // above has already required both codes.
    EXPECT_LT(t.indexOf("000007"), t.indexOf("000008")) << "ascending codes";
}

TEST_F(CarneDuplicataTest, TheNoteCarnePaysTheSingleInstalmentInCash) {
    // Note 1234 has title 20 alone, instalment 1 of 1, which is the case that prints the cash
    // remarks.
    const QString unica = Texto(relatorios.CarregarCarneNota(Nota(1234, 1)));
    Contem(unica, {"NF1234", "01/01", "PRIMEIRA PARCELA PAGAMENTO A VISTA.", "A VISTA",
                   "02/03/2026", "CPF: 123.456.789-09"});
    EXPECT_FALSE(unica.contains("APOS O VENCIMENTO")) << "the cash remark replaces the note";
    const QString duas = Texto(relatorios.CarregarCarneNota(Nota(55, 1)));
    Contem(duas, {"NF55-1", "01/02", "NF55-2", "02/02", "APOS O VENCIMENTO COBRAR MULTA DE 2%"});
    // "A VISTA" is also part of the longer remark, so this one check rules out both.
    EXPECT_FALSE(duas.contains("A VISTA"));
    EXPECT_LT(duas.indexOf("01/02"), duas.indexOf("02/02")) << "instalment order";
}

TEST_F(CarneDuplicataTest, TheTitlesDuplicataTwoToAPageWithTheAmountInWords) {
    int paginas = 0;
    // Three titles at two bands a page (2 x 148 = 296 mm) need a second page.
    const QString t = Texto(relatorios.Carregar(Titulos({7, 8, 20}), true), &paginas);
    EXPECT_EQ(paginas, 2) << "148 mm a band";
    // This layout pads the title code to nine digits where the carnê uses six, and prints the
    // customer's document as stored, without the mask.
    Contem(t, {"MERCADO EXEMPLO",
               "CNPJ : 11.222.333/0001-81",
               "Inscrição Estadual : 251.040.852",
               "JOINVILLE - SC",
               "DUPLICATA",
               "Título Número",
               "Valor R$",
               "Parcela",
               "Documento",
               "VENCIMENTO",
               "000000007",
               "000000020",
               "123,45",
               "02/03",
               "PARA USO DA",
               "DESCONTO DE :",
               "% sobre",
               "até",
               "COND. ESPECIAIS : PAGAMENTO EM DIA",
               "SACADO",
               "CPF / CNPJ",
               "44555666000199",
               "ENDEREÇO",
               "MUNICÍPIO",
               "CEP : 89.204-100",
               "PRAÇA DE PAGTO.",
               "JOINVILLE - SC",
               "VALOR POR EXTENSO",
               "cento e vinte e três reais e quarenta e cinco centavos",
               "cinquenta reais",
               "Reconheço(emos) a exatidão desta duplicata",
               "MERCADO EXEMPLO LTDA",
               "DATA DO ACEITE"});
    EXPECT_FALSE(t.contains("#")) << "the titles' duplicata prints the words as they are";
    EXPECT_FALSE(t.contains("Nota fiscal/Série"));
}

TEST_F(CarneDuplicataTest, TheNoteDuplicataWithNoteAndSeriesAndThePaddedWords) {
    const TDadosCarneDuplicata d = Nota(1234, 1);
    const framework::TRelatorioPtr r = relatorios.CarregarDuplicataNota(d);
    const auto parcelas = r->Dados.datasets.value(QStringLiteral("DBNFSAIDADUPLICATA"));
    // value() returns a null pointer for an unknown dataset name, so the test has to stop here
    // before the reads below.
    ASSERT_TRUE(parcelas);
    EXPECT_EQ(parcelas->Value(0, QStringLiteral("CLI_INSCESTRG")).toString(), "1234567")
        << "a CPF keeps the registration unformatted";
    EXPECT_EQ(parcelas->Value(0, QStringLiteral("CLI_CNPJCPF")).toString(), "123.456.789-09");
    const QString extenso = parcelas->Value(0, QStringLiteral("ValorPorExtenso")).toString();
    EXPECT_EQ(extenso.size(), 209);
    // The words take 39 characters, so 166 '#' follow; the one at the end of this prefix proves
    // the padding starts right after the text.
    EXPECT_TRUE(extenso.startsWith(QString::fromUtf8("noventa e nove reais e noventa centavos#")));
    const QString t = Texto(r);
    Contem(t,
           {"Emissão: 02/03/2026", "Nota fiscal/Série", "000001234/001", "Insc.Est. / RG : 1234567",
            "ESTADO : SC", "123.456.789-09", "noventa e nove reais e noventa centavos###"});
    // Customer 3 has a CNPJ, so here the registration is printed with its mask, unlike the CPF
    // case above.
    const QString cnpj = Texto(relatorios.CarregarDuplicataNota(Nota(55, 1)));
    Contem(cnpj, {"000000055/001", "44.555.666/0001-99", "Insc.Est. / RG : 254.018.211"});
}

TEST_F(CarneDuplicataTest, NoteChecks) {
    TConsultaCarneDuplicataFireDAC consulta(banco->Definicao());
    for (const auto& [numero, mensagem] :
         {std::pair{0, kMsgSelecioneNotaCarne}, std::pair{999, kMsgNotaSemTitulosCarne}}) {
        try {
            TfrmPreviaCarneDuplicata::PrepararNota(consulta, numero, 1, false);
            // Reached only when PrepararNota did not throw; the number tells which case failed.
            ADD_FAILURE() << numero;
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), mensagem);
        }
    }
    // A cancelled title is not one of the note's titles.
    banco->Exec("update TBCONTAR set REC_SITUACAO = 'C' where REC_IDRECEBER = 20");
    // Title 20 is the note's single title, so once it is cancelled the note has nothing left to
    // print.
    EXPECT_THROW(TfrmPreviaCarneDuplicata::PrepararNota(consulta, 1234, 1, true),
                 framework::EInvalidOpException);
    const framework::TRelatorioPtr r =
        TfrmPreviaCarneDuplicata::PrepararNota(consulta, 55, 1, true);
    ASSERT_TRUE(r->Preparado);
    // The two instalments of note 55 share one page at 148 mm each.
    EXPECT_EQ(r->Preparado->PageCount(), 1);
}

TEST_F(CarneDuplicataTest, ThePreviewTabGeneratesAsItShows) {
    TfrmPreviaCarneDuplicata aba;
    // The query and the titles must be set before show(), since showing the tab is what generates
    // the report.
    aba.DefinirConsulta(std::make_shared<TConsultaCarneDuplicataFireDAC>(banco->Definicao()));
    aba.DefinirTitulos({8, 7}, true);
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Duplicata de títulos a receber"));
    aba.resize(1366, 768);
    aba.show();
    // Lets the events posted by show() run, so the report exists when it is checked.
    QApplication::processEvents();
    ASSERT_TRUE(aba.Modelo());
    ASSERT_TRUE(aba.Modelo()->Preparado);
    EXPECT_EQ(aba.Modelo()->Preparado->PageCount(), 1);
    aba.DefinirNota(55, 1, false);
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Carnê da nota de saída"));
    // The tab is already visible, so the new choice is generated by an explicit call.
    aba.GerarPrevia();
    EXPECT_EQ(aba.Modelo()->Definicao.name, QStringLiteral("CarneNota"));
    aba.DefinirTitulos({}, false);
    // The empty selection is accepted when set and rejected on generation. It also shows that
    // DefinirTitulos drops note 55, which would otherwise still print.
    EXPECT_THROW(aba.GerarPrevia(), framework::EArgumentException);
    EXPECT_THROW(TfrmPreviaCarneDuplicata::Exibir({}, false), framework::EArgumentException);
}

}  // namespace
}  // namespace finance
