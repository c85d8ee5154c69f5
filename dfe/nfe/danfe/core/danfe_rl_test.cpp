/*
 * Runs the DANFE component with stub layouts in place of the real ones. The fixture swaps the
 * factory, and each stub logs its call in a shared record and returns a small two-page report, so
 * a test can tell which layout ran, for which note and for which kind of output. PDF files land in
 * a temporary folder and are read back with PDF tools, while print jobs are caught by
 * SaidaGravada. Tests that work on loaded notes call Carregar first, which also links the
 * component.
 */
#include "dfe/nfe/danfe/core/danfe_rl.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/report/core/testing/saida_gravada.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/report/report_engine.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

using platform::report::PreparedReport;

// What the stub layouts were asked, in order.
struct Registro {
    // One entry per layout that got past the failure check, such as "TfrlDANFeRLRetrato 1 pdf=0".
    QStringList chamadas;
    // The default 0 matches none of the test notes, which are numbered from 1, so nothing fails
    // unless a test asks for it.
    int falharNaNota = 0;  // a note number whose layout fails
};

// A layout of two pages naming its kind, its note and its page numbers.
class LeiauteTeste : public TfrlDANFeRL {
public:
    LeiauteTeste(Registro& registro, TLeiauteFormDANFE leiaute)
        : registro_(registro), leiaute_(leiaute) {}
    PreparedReport Preparar() override {
        // Raises before logging, so a failing note leaves no entry in chamadas.
        if (fpNFe->Ide.nNF == registro_.falharNaNota) {
            throw EFxNFeException("falha no leiaute");
        }
        registro_.chamadas << QString("%1 %2 pdf=%3")
                                  .arg(NomeLeiauteForm(leiaute_))
                                  .arg(fpNFe->Ide.nNF)
                                  .arg(fpAuxDiferencaPDF);
        platform::report::ReportDefinition d;
        d.name = "stub";
        d.title.height = 10;
        d.title.Add(
            platform::report::Element::Text(0, 0, 80, 5, QString("Nota %1").arg(fpNFe->Ide.nNF)));
        // The summary starts a page of its own, which is what makes the stub two pages long.
        d.summary.startNewPage = true;
        d.summary.height = 10;
        d.summary.Add(platform::report::Element::Text(0, 0, 80, 5, "fim"));
        // The engine fills in both placeholders, which lets the print test see that page numbers
        // restart with each note.
        d.pageFooter.height = 6;
        d.pageFooter.Add(
            platform::report::Element::Text(0, 0, 80, 5, "Folha [Page#] de [TotalPages#]"));
        d.masters.clear();
        // A summary on a new page needs something before it: one data row.
        platform::report::DataBand linhas;
        // Must equal the name of the dataset built below, since the band finds its rows by it.
        linhas.dataset = "L";
        linhas.detail.height = 10;
        linhas.detail.Add(platform::report::Element::Text(0, 0, 80, 5, "linha"));
        d.masters.push_back(linhas);
        auto ds = std::make_shared<platform::report::ReportDataset>("L", QStringList{"X"});
        ds->AppendRow({1});
        platform::report::ReportData data;
        data.Add(ds);
        return platform::report::PrepareReport(d, data);
    }

private:
    // A reference, so the stubs of one test write into the same record, which has to outlive them.
    Registro& registro_;
    TLeiauteFormDANFE leiaute_;
};

// The Id is "NFe" plus 44 digits: 25 fixed ones, the number padded to 9, 9 more fixed ones and the
// number's last digit. Note 7 therefore ends in 0000000071000012347. Keys differ by note number,
// which keeps the PDF names apart, and the final digit is not a computed check digit.
TNFe Nota(int numero) {
    TNFe n;
    n.infNFe.ID = "NFe3526011234567800019055001" + QString::number(numero).rightJustified(9, '0') +
                  "100001234" + QString::number(numero % 10);
    n.Ide.modelo = 55;
    n.Ide.nNF = numero;
    n.Ide.dEmi = 46027;
    n.Dest.xNome = "CLIENTE";
    n.Dest.CNPJCPF = "12345678909";
    n.Total.ICMSTot.vNF = Currency::FromInt(1234);
    return n;
}

class ComponenteDANFE : public ::testing::Test {
protected:
    // The application object comes first, before the report engine is used. The component is not
    // linked here, so a test can also run without one. The "pdf" folder is only named, not
    // created.
    void SetUp() override {
        platform::report::testing::EnsureApplication();
        ASSERT_TRUE(dir_.isValid());
        danfe_.FabricaLeiaute = [this](TLeiauteFormDANFE l) {
            return std::make_unique<LeiauteTeste>(registro_, l);
        };
        danfe_.SetPathPDF(dir_.path() + "/pdf");
        danfe_.MostraPreview = false;
    }
    void Carregar(std::initializer_list<int> numeros) {
        // Linking happens here and not in SetUp; calling it again adds to the notes already
        // loaded.
        danfe_.SetFxNFe(&nfe_);
        for (int n : numeros) {
            nfe_.NotasFiscais().Add().NFe() = Nota(n);
        }
    }
    // Builds the expected path from the note's key without asking the component under test for the
    // name.
    QString Pdf(int numero) const {
        return dir_.path() + "/pdf/" + util::ExtrairChaveDoId(Nota(numero).infNFe.ID) + "-nfe.pdf";
    }

    // Members are destroyed in reverse order, so danfe_ goes first, while the component it is
    // linked to and the record its factory uses still exist.
    QTemporaryDir dir_;
    Registro registro_;
    dfe::testing::SaidaGravada saida_;
    TFxNFe nfe_;
    TFxNFeDANFeRL danfe_;
};

TEST_F(ComponenteDANFE, LayoutChoice) {
    using L = TLeiauteFormDANFE;
    using T = TFxTipoImpressao;
    struct Caso {
        TLeiauteDANFE leiaute;
        T tipo;
        bool etiqueta;
        L esperado;
    };
    const TLeiauteDANFE rtc = TLeiauteDANFE::ldReformaTributaria;
    const TLeiauteDANFE pad = TLeiauteDANFE::ldPadrao;
    // The rows cover the clashes between options: simplified wins over both the reform family and
    // label mode, landscape with a label drops to the plain landscape, and tiNFCe gives the plain
    // portrait even under the reform.
    const Caso casos[] = {
        {rtc, T::tiPaisagem, false, L::PaisagemRTC},
        {rtc, T::tiRetrato, false, L::RetratoRTC},
        {rtc, T::tiSemGeracao, false, L::RetratoRTC},
        {rtc, T::tiSimplificado, false, L::Simplificado},
        {rtc, T::tiRetrato, true, L::Etiqueta},
        {rtc, T::tiPaisagem, true, L::Paisagem},
        {pad, T::tiPaisagem, false, L::Paisagem},
        {pad, T::tiSimplificado, true, L::Simplificado},
        {pad, T::tiRetrato, true, L::Etiqueta},
        {pad, T::tiRetrato, false, L::Retrato},
        {pad, T::tiNFCe, false, L::Retrato},
        {rtc, T::tiNFCe, false, L::Retrato},
    };
    for (const Caso& c : casos) {
        // A new component for each row keeps settings of the previous row out of the result.
        TFxNFeDANFeRL d;
        d.LeiauteDANFE = c.leiaute;
        d.SetTipoDANFE(c.tipo);
        d.Etiqueta = c.etiqueta;
        EXPECT_EQ(d.EscolherLeiaute(), c.esperado)
            << static_cast<int>(c.tipo) << " " << c.etiqueta << " " << static_cast<int>(c.leiaute);
    }
    // The chosen layout is the one that prints.
    Carregar({7});
    danfe_.LeiauteDANFE = rtc;
    danfe_.SetTipoDANFE(T::tiPaisagem);
    danfe_.ImprimirDANFEPDF();
    // The entry proves that the choice reaches the factory, and pdf=10 that the form was prepared
    // for a PDF.
    EXPECT_EQ(registro_.chamadas, QStringList{"TfrlDANFeRLPaisagemRTC 7 pdf=10"});
}

TEST_F(ComponenteDANFE, EanFollowsThePrintType) {
    TFxNFeDANFeRL d;
    d.SetTipoDANFE(TFxTipoImpressao::tiPaisagem);
    d.SetExibeEAN(true);
    EXPECT_TRUE(d.ExibeEAN());
    // Portrait has already turned the EAN off at this point; the next call checks that the setter
    // refuses it as well.
    d.SetTipoDANFE(TFxTipoImpressao::tiRetrato);
    d.SetExibeEAN(true);
    EXPECT_FALSE(d.ExibeEAN());
    EXPECT_TRUE(d.ExibeEANInformado());
    d.SetTipoDANFE(TFxTipoImpressao::tiPaisagem);
    EXPECT_FALSE(d.ExibeEAN());  // not switched back on
}

TEST_F(ComponenteDANFE, PdfFilesOfOneAndOfEveryNote) {
    Carregar({1, 2, 3});
    // Items counts from 0, so index 1 is note 2.
    danfe_.ImprimirDANFEPDF(&nfe_.NotasFiscais().Items(1).NFe());
    EXPECT_EQ(danfe_.ArquivoPDF, Pdf(2));
    EXPECT_TRUE(QFile::exists(Pdf(2)));
    // The second run starts with an empty list, so the path of note 2 from the run before is not
    // there twice.
    danfe_.ImprimirDANFEPDF();
    EXPECT_EQ(danfe_.ArquivoPDF, Pdf(1) + "\r\n" + Pdf(2) + "\r\n" + Pdf(3));
    EXPECT_EQ(danfe_.IndexImpressaoIndividual, 0);
    for (int n : {1, 2, 3}) {
        // Two pages come from the stub; the title and total below come from InformacoesPDF and are
        // read from the finished file.
        EXPECT_EQ(platform::report::testing::PdfPageCount(Pdf(n)), 2) << n;
        const QString info = platform::report::testing::RunTool("pdfinfo", {Pdf(n)});
        EXPECT_TRUE(info.contains(QString("DANFE - Nota fiscal nº 000.000.00%1").arg(n)))
            << qPrintable(info);
        EXPECT_TRUE(info.contains("Valor total: 1.234,00")) << qPrintable(info);
    }
    // A failure in the middle leaves the index at 0 and the names written so far.
    registro_.falharNaNota = 2;
    // A value other than 0 is planted so that the 0 below shows a real reset and not an untouched
    // default.
    danfe_.IndexImpressaoIndividual = 5;
    EXPECT_THROW(danfe_.ImprimirDANFEPDF(), EFxNFeException);
    EXPECT_EQ(danfe_.IndexImpressaoIndividual, 0);
    EXPECT_EQ(danfe_.ArquivoPDF, Pdf(1));
    // A set document name is used for every note, each replacing the one before.
    registro_.falharNaNota = 0;
    // The name has no extension, so ".pdf" is added. The path is recorded once per written note,
    // hence three times, though a single file remains.
    danfe_.SetNomeDocumento(dir_.path() + "/outra/nota");
    danfe_.ImprimirDANFEPDF();
    const QString unico = dir_.path() + "/outra/nota.pdf";
    EXPECT_EQ(danfe_.ArquivoPDF, unico + "\r\n" + unico + "\r\n" + unico);
}

TEST_F(ComponenteDANFE, StreamFormsHoldTheLastNote) {
    Carregar({1, 2});
    // Old content with the position at its end: the PDF can begin at the first byte only if the
    // stream is emptied before writing.
    QByteArray bytes = "lixo anterior";
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadWrite);
    stream.seek(bytes.size());
    registro_.chamadas.clear();
    danfe_.ImprimirDANFEPDF(stream);
    EXPECT_EQ(registro_.chamadas,
              (QStringList{"TfrlDANFeRLRetrato 1 pdf=10", "TfrlDANFeRLRetrato 2 pdf=10"}));
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The text tool takes a path, so the bytes go to a file first.
    QFile f(dir_.filePath("s.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    EXPECT_TRUE(platform::report::testing::PdfText(dir_.filePath("s.pdf")).contains("Nota 2"));
    EXPECT_FALSE(platform::report::testing::PdfText(dir_.filePath("s.pdf")).contains("Nota 1"));
}

TEST_F(ComponenteDANFE, ThreeNotesPrintAsOneJobEachNumberingItsPages) {
    Carregar({1, 2, 3});
    danfe_.ImprimirDANFE();
    // One job with three reports, not three jobs.
    ASSERT_EQ(saida_.trabalhos.size(), 1u);
    const auto& t = saida_.trabalhos.front();
    EXPECT_FALSE(t.previa);
    ASSERT_EQ(t.relatorios.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const PreparedReport& r = t.relatorios[i];
        ASSERT_EQ(r.PageCount(), 2);
        EXPECT_TRUE(r.PageText(0).contains(QString("Nota %1").arg(i + 1)));
        EXPECT_TRUE(r.PageText(0).contains("Folha 1 de 2"));
        EXPECT_TRUE(r.PageText(1).contains("Folha 2 de 2"));
    }
    // Printing leaves the PDF difference at 0, against 10 for files and streams.
    EXPECT_EQ(registro_.chamadas.front(), "TfrlDANFeRLRetrato 1 pdf=0");
    // With the preview on, one modal preview captioned DANFe that can save as PDF.
    danfe_.MostraPreview = true;
    // A given note prints alone although three are loaded, so the new job holds one report.
    danfe_.ImprimirDANFE(&nfe_.NotasFiscais().Items(0).NFe());
    ASSERT_EQ(saida_.trabalhos.size(), 2u);
    EXPECT_TRUE(saida_.trabalhos.back().previa);
    EXPECT_EQ(saida_.trabalhos.back().titulo, "DANFe");
    EXPECT_TRUE(saida_.trabalhos.back().comFiltro);
    EXPECT_EQ(saida_.trabalhos.back().relatorios.size(), 1u);
}

TEST_F(ComponenteDANFE, FailuresAndMissingParts) {
    // Without a note and without a component.
    try {
        // With neither a note nor a linked component, the request for the component's notes
        // raises.
        danfe_.ImprimirDANFE();
        FAIL();
    } catch (const EFxNFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Componente NF-e não associado.");
    }
    EXPECT_THROW(danfe_.ImprimirDANFEPDF(), EFxNFeException);
    EXPECT_THROW(danfe_.ImprimirINUTILIZACAOPDF(), EFxNFeException);
    // An empty list prints nothing.
    danfe_.SetFxNFe(&nfe_);
    danfe_.ImprimirDANFE();
    EXPECT_TRUE(saida_.trabalhos.empty());
    // Operations the component keeps unimplemented.
    const std::vector<std::pair<QString, std::function<void()>>> operacoes = {
        {"ImprimirDANFEResumido", [&] { danfe_.ImprimirDANFEResumido(); }},
        {"ImprimirDANFEResumidoPDF", [&] { danfe_.ImprimirDANFEResumidoPDF(); }},
        {"ImprimirCupomVerde", [&] { danfe_.ImprimirCupomVerde("qr", "msg"); }},
    };
    // The message has to carry the operation's own name, so each pair holds the name next to the
    // call.
    for (const auto& [nome, chamar] : operacoes) {
        try {
            chamar();
            ADD_FAILURE() << nome;
        } catch (const EFxNFeException& e) {
            EXPECT_EQ(e.Mensagem(), nome + " não implementado em: TFxNFeDANFeRL");
        }
    }
    // Cancelada is cleared after a failing print.
    TNFe falha = Nota(4);
    registro_.falharNaNota = 4;
    EXPECT_THROW(danfe_.ImprimirDANFECancelado(&falha), EFxNFeException);
    EXPECT_FALSE(danfe_.Cancelada);
    // A loaded file can carry any Id: one that is no access key writes nothing.
    TNFe estranha = Nota(5);
    // The slashes and dots would change the folder if they reached the path.
    estranha.infNFe.ID = "NFe12/../x";
    try {
        danfe_.ImprimirDANFEPDF(&estranha);
        FAIL();
    } catch (const EFxNFeException& e) {
        EXPECT_TRUE(e.Mensagem().contains("NFe12/../x")) << e.Mensagem();
    }
    // The run clears the list first and adds a path only after a save, so it stays empty. The
    // folder checks below show that the refusal comes before anything is created on disk.
    EXPECT_TRUE(danfe_.ArquivoPDF.isEmpty());
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QDir(dir_.path() + "/pdf").exists());
}

TEST_F(ComponenteDANFE, PdfNameRule) {
    struct Caso {
        QString nomeDocumento;
        QString esperado;
    };
    const QString pasta = dir_.path() + "/pdf/";
    // An empty document name uses the base name in the PDF folder, an extension already present is
    // kept, and an absolute path replaces the folder and gains ".pdf".
    const Caso casos[] = {
        {"", pasta + "base.pdf"},
        {"danfe.txt", pasta + "danfe.txt"},
        {"/outro/lugar/x", "/outro/lugar/x.pdf"},
    };
    for (const Caso& c : casos) {
        TFxNFeDANFeRL d;
        d.SetPathPDF(pasta);
        d.SetNomeDocumento(c.nomeDocumento);
        // The blanks around the base name check that it is trimmed.
        EXPECT_EQ(d.NomeArquivoPDF("  base.pdf "), c.esperado) << c.nomeDocumento;
    }
    EXPECT_EQ(TFxNFeDANFeRL::NomeBasePDFDocumento("ID1101113526", "-procEventoNFe.pdf"),
              "1101113526-procEventoNFe.pdf");
    // Capital letters are accepted after the prefix, not just digits.
    EXPECT_EQ(TFxNFeDANFeRL::NomeBasePDFDocumento("ID35AB12", "-x.pdf"), "35AB12-x.pdf");
    // The refused shapes: path characters, nothing at all, and lower-case letters.
    EXPECT_THROW(TFxNFeDANFeRL::NomeBasePDFDocumento("ID12/../3", "-x.pdf"), EFxNFeException);
    EXPECT_THROW(TFxNFeDANFeRL::NomeBasePDFDocumento("", "-x.pdf"), EFxNFeException);
    EXPECT_THROW(TFxNFeDANFeRL::NomeBasePDFDocumento("ID12ab", "-x.pdf"), EFxNFeException);
}

}  // namespace
}  // namespace dfe::nfe
