// The DACTE base and its links with the CT-e component, printing through a recording print
// component, and mail of a document and of an event batch against the SMTP test sink (the
// attachments named by key or event Id, the PDF removed unless kept, also when sending fails).

#include "transport/cte/library/core/dacte_class.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bo_caminhos.h"
#include "dfe/util/core/dfe_util.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/testing/correio_impressao_teste.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/impressao_vinculo_teste.h"

namespace transport::cte {
namespace {

// Records every print and writes the PDF files where the real component would.
class DACTEGravador : public ::transport::teste::GravadorImpressao<TFxCTeDACTEClass> {
public:
    // The label marks calls that received a document; a null document is recorded as "(lista)", as
    // the expected calls further down show.
    DACTEGravador() : GravadorImpressao("(cte)") {}

    void ImprimirDACTe(TCTe* c) override { Registrar("ImprimirDACTe", c); }
    void ImprimirDACTePDF(TCTe* c) override {
        Registrar("ImprimirDACTePDF", c);
        // The file name must match what the mail test looks for, the key followed by -cte.pdf; a
        // null document has no key, so "lista" takes its place.
        const QString chave = c ? dfe::util::ExtrairChaveDoId(c->infCTe().Id) : "lista";
        Escrever(PathPDF() + "/" + chave + "-cte.pdf");
    }
    void ImprimirDACTePDF(QIODevice& stream, TCTe* c) override {
        Registrar("ImprimirDACTePDF(stream)", c);
        stream.write("%PDF-1.4\n");
    }
    void ImprimirEVENTO(TCTe* c) override { Registrar("ImprimirEVENTO", c); }
    void ImprimirEVENTOPDF(TCTe* c) override {
        Registrar("ImprimirEVENTOPDF", c);
        Escrever(PathPDF() + "/evento.pdf");
    }
    void ImprimirINUTILIZACAO(TCTe* c) override { Registrar("ImprimirINUTILIZACAO", c); }
    void ImprimirINUTILIZACAOPDF(TCTe* c) override { Registrar("ImprimirINUTILIZACAOPDF", c); }
};

// The shared check works for each family because it receives the link and unlink operations of
// both sides as member pointers, along with the message expected for a component of the wrong
// kind.
TEST(DACTE, LinksBothWaysWithoutOwnershipAndClearsWhenEitherGoes) {
    ::transport::teste::ConferirVinculoImpressao<TFxCTe, TFxCTeDACTEClass>(
        &TFxCTe::SetDACTE, &TFxCTe::DACTE, &TFxCTeDACTEClass::SetFxCTE, &TFxCTeDACTEClass::FxCTE,
        "DACTE deve ser do tipo TFxCTE");
}

TEST(DACTE, BaseOperationsRaiseTheirNames) {
    TFxCTeDACTEClass d;
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    // The expected names are the raised texts and not the method names: ImprimirDACTe raises
    // "ImprimirDACTE", and the stream form raises the same text as the PDF form.
    const std::vector<std::pair<std::function<void()>, const char*>> casos = {
        {[&] { d.ImprimirDACTe(); }, "ImprimirDACTE"},
        {[&] { d.ImprimirDACTePDF(); }, "ImprimirDACTEPDF"},
        {[&] { d.ImprimirDACTePDF(b); }, "ImprimirDACTEPDF"},
        {[&] { d.ImprimirEVENTO(); }, "ImprimirEVENTO"},
        {[&] { d.ImprimirEVENTOPDF(); }, "ImprimirEVENTOPDF"},
        {[&] { d.ImprimirEVENTOPDF(b); }, "ImprimirEVENTOPDF"},
        {[&] { d.ImprimirINUTILIZACAO(); }, "ImprimirINUTILIZACAO"},
        {[&] { d.ImprimirINUTILIZACAOPDF(); }, "ImprimirINUTILIZACAOPDF"},
    };
    ::transport::teste::ConferirOperacoesRecusadas(casos);
    EXPECT_EQ(d.TipoDACTE, dfe::TFxTipoImpressao::tiSemGeracao);
    EXPECT_EQ(d.TamanhoPapel, TTamanhoPapel::tpA4);
    EXPECT_EQ(d.PosCanhoto, dfe::TPosRecibo::prCabecalho);
}

class ImpressaoCTe : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the temporary folder the paths set below would be empty, so the test stops here.
        ASSERT_TRUE(dir_.isValid());
        auto& c = cte_.Configuracoes();
        // The QR code address is looked up by section, and CTe_SP_P has to agree with the state
        // and the environment set in the next lines.
        c.WebServices().Params = QStringList{"[CTe_SP_P]", "URL-QRCode=https://127.0.0.1/qr"};
        c.WebServices().SetUF("SP");
        c.WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
        c.Arquivos().Salvar = false;
        c.Arquivos().PathCTe = dir_.path();
        dacte_.SetPathPDF(dir_.path());
    }
    // The list owns the new document, so the reference is good only while the list keeps it. The
    // XML is generated here because the tests print and mail the document right away.
    Conhecimento& Novo() {
        Conhecimento& item = cte_.Conhecimentos().Add();
        teste::PreencherCTe(item.CTe());
        item.GerarXML();
        return item;
    }
    // Members are destroyed in reverse order: the print component goes first and can still unlink
    // itself from a living cte_, and the folder goes last.
    QTemporaryDir dir_;
    TFxCTe cte_;
    DACTEGravador dacte_;
};

TEST_F(ImpressaoCTe, PrintsGoThroughTheLinkedDACTE) {
    Conhecimento& item = Novo();
    // Runs a call and gives back the message of the EFxCTeException it raises, so each refusal
    // below fits on one line.
    const auto semDACTE = ::transport::teste::MensagemDe<EFxCTeException>;
    const QString msg = "Componente DACTE não associado.";
    QBuffer pdf;
    pdf.open(QIODevice::ReadWrite);
    // Document, list and component reach the same refusal, whether they print, write a PDF file or
    // write to a stream.
    EXPECT_EQ(semDACTE([&] { item.Imprimir(); }), msg);
    EXPECT_EQ(semDACTE([&] { item.ImprimirPDF(pdf); }), msg);
    EXPECT_EQ(semDACTE([&] { cte_.Conhecimentos().ImprimirPDF(); }), msg);
    EXPECT_EQ(semDACTE([&] { cte_.ImprimirEvento(); }), msg);
    EXPECT_EQ(semDACTE([&] { cte_.ImprimirInutilizacaoPDF(); }), msg);

    cte_.SetDACTE(&dacte_);
    item.Imprimir();
    item.ImprimirPDF();
    // The old content has 14 bytes and the recorder writes 9. If the stream were not emptied
    // before printing, 5 old bytes would remain after the new ones and the comparison below would
    // fail.
    pdf.write("antigo e longo");
    item.ImprimirPDF(pdf);
    EXPECT_EQ(pdf.data(), "%PDF-1.4\n");
    cte_.Conhecimentos().Imprimir();
    cte_.Conhecimentos().ImprimirPDF();
    cte_.Conhecimentos().ImprimirPDF(pdf);
    cte_.ImprimirEvento();
    cte_.ImprimirEventoPDF();
    cte_.ImprimirInutilizacao();
    cte_.ImprimirInutilizacaoPDF();
    // The recorder shows what each entry point passes on: the document's own calls carry the
    // document, while those of the list, the events and the voiding pass null.
    EXPECT_EQ(dacte_.Chamadas,
              (QStringList{"ImprimirDACTe(cte)", "ImprimirDACTePDF(cte)",
                           "ImprimirDACTePDF(stream)(cte)", "ImprimirDACTe(lista)",
                           "ImprimirDACTePDF(lista)", "ImprimirDACTePDF(stream)(lista)",
                           "ImprimirEVENTO(lista)", "ImprimirEVENTOPDF(lista)",
                           "ImprimirINUTILIZACAO(lista)", "ImprimirINUTILIZACAOPDF(lista)"}));
    cte_.SetDACTE(nullptr);
}

TEST_F(ImpressaoCTe, PdfFolderFollowsTheFirstDocument) {
    EXPECT_EQ(dacte_.GetSeparadorPathPDF("/base"), "/base");  // no component
    cte_.SetDACTE(&dacte_);
    EXPECT_EQ(dacte_.GetSeparadorPathPDF("/base"), "/base");  // no document
    Novo();
    auto& arq = cte_.Configuracoes().Arquivos();
    // These settings make the folder depend on the document: its issue date gives the month
    // 202603, and its model adds the literal CTe.
    arq.EmissaoPathCTe = true;
    arq.AdicionarLiteral = true;
    arq.SetSepararPorMes(true);
    const QString pasta = dacte_.GetSeparadorPathPDF(dir_.path());
    EXPECT_TRUE(pasta.contains("202603")) << pasta.toStdString();
    EXPECT_TRUE(pasta.contains("CTe")) << pasta.toStdString();
    cte_.SetDACTE(nullptr);
}

TEST_F(ImpressaoCTe, MailCarriesTheXmlUnderItsKeyAndThePdf) {
    Conhecimento& item = Novo();
    // No mail component is set yet, so the call must raise; ADD_FAILURE covers the case where it
    // returns normally.
    try {
        item.EnviarEmail("cliente@example.com", "CT-e");
        ADD_FAILURE();
    } catch (const EFxCTeException& e) {
        EXPECT_EQ(e.Mensagem(), "Componente DIZeVavi não associado");
    }
    ::transport::teste::CorreioTransporteTeste correio("cte@transportadora.com.br");
    const platform::net::testing::SmtpSink& sink = correio.sink();
    cte_.MAIL = &correio.mail();
    cte_.SetDACTE(&dacte_);
    std::vector<TStatusFxCTe> status;
    // Hooked after the refused mail above, so the list holds just the changes of the sending that
    // follows.
    cte_.OnStatusChange = [&](TFxCTe& c) { status.push_back(c.Status()); };

    // The same path the recorder writes to, since PathPDF is the temporary folder.
    const QString pdf = dir_.path() + "/" + item.NumID() + "-cte.pdf";
    // The closing false asks for the PDF to be removed after sending; the next mail passes true
    // there and the file stays.
    item.EnviarEmail("cliente@example.com", "CT-e", {"Segue o conhecimento."}, true, {}, {}, {},
                     false);
    // An assertion that stops the test, because the next line reads the first session and must not
    // do so on an empty list.
    ASSERT_EQ(sink.sessions().size(), 1);
    const QByteArray dados = sink.sessions().at(0).data;
    EXPECT_TRUE(dados.contains(item.NumID().toLatin1() + "-cte.xml"));
    EXPECT_TRUE(dados.contains(item.NumID().toLatin1() + "-cte.pdf"));
    EXPECT_FALSE(QFile::exists(pdf));  // removed unless kept
    EXPECT_EQ(status,
              (std::vector<TStatusFxCTe>{TStatusFxCTe::stCTeEmail, TStatusFxCTe::stCTeIdle}));

    item.EnviarEmail("cliente@example.com", "CT-e", {}, true, {}, {}, {}, true);
    EXPECT_TRUE(QFile::exists(pdf));

    // The event batch under its Id, with the events' PDF.
    TInfEvento& ev = cte_.EventoCTe().Evento.New().InfEvento;
    ev.chCTe = item.NumID();
    ev.CNPJ = "11222333000181";
    ev.tpEvento = dfe::TFxTipoEvento::teCancelamento;
    ev.nSeqEvento = 1;
    ev.dhEvento = teste::Momento(2026, 3, 2, 11, 0);
    ev.detEvento.nProt = "135260000000001";
    ev.detEvento.xJust = "CANCELAMENTO POR ERRO DE DIGITACAO";
    // A fatal assertion inside the helper only leaves the helper; this wrapper makes the test stop
    // too.
    ASSERT_NO_FATAL_FAILURE(::transport::teste::ConferirEmailDoEvento(
        cte_, cte_.EventoCTe(), correio, 3, "-procEventoCTe.xml",
        "antigo antigo antigo antigo antigo antigo antigo antigo antigo"));

    // A failed send still removes the PDF and leaves the status idle.
    correio.Desligar();
    // The PDF kept by the second mail is still on disk here, so its absence afterwards shows that
    // a failed sending removes it as well.
    EXPECT_THROW(item.EnviarEmail("cliente@example.com", "CT-e", {}, true, {}, {}, {}, false),
                 std::exception);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(cte_.Status(), TStatusFxCTe::stCTeIdle);
    // The mail object is local and is destroyed before the fixture's component, which must not
    // keep a pointer to it.
    cte_.MAIL = nullptr;
    cte_.SetDACTE(nullptr);
}

}  // namespace
}  // namespace transport::cte
