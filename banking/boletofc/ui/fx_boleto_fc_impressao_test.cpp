/*
 * Runs whole print jobs through TFxBoleto::Imprimir with the real output functions registered, and
 * looks at the preview, the progress window and the resulting PDF files. A printer that writes a
 * PDF replaces the system's where pages are to be counted. Output function and printer factory are
 * program-wide, so SetUp installs the one and TearDown resets both.
 */
#include "banking/boletofc/ui/fx_boleto_fc_impressao.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "banking/testing/boleto_fc_teste.h"
#include "platform/report/ui/report_preview.h"
#include "testsupport/janela_modal.h"

namespace banking {
namespace {

// A print-to-PDF printer that tells, when it goes away, what it was asked.
struct Pedido {
    QString nome;
    int copias = 0;
    QString documento;
};

class ImpressoraPdf : public QPrinter {
public:
    ImpressoraPdf(const QString& arquivo, Pedido& pedido) : pedido_(pedido) {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(arquivo);
    }
    ~ImpressoraPdf() override {
        // Read on destruction because copies and title are set after the factory has handed the
        // printer over, and its new owner destroys it when the job is done. The Pedido must
        // therefore outlive the printer.
        pedido_.copias = copyCount();
        pedido_.documento = docName();
    }

private:
    Pedido& pedido_;
};

class SlipOutput : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::report::testing::EnsureApplication(); }
    void SetUp() override {
        RegistrarImpressaoBoletoFC();
        teste_fc::PrepararSlip(b);
        b.SetFxBoletoFC(&fc);
        teste_fc::NovoTituloSlip(b, "1001");
        teste_fc::NovoTituloSlip(b, "1002");
        fc.PastaPrograma = [this] { return dir.path(); };
    }
    void TearDown() override {
        // A factory left in place would keep references to the finished test's local variables.
        DefinirCriarImpressoraBoleto(nullptr);
        TFxBoletoFCFortes::DefinirImpressaoPadrao(nullptr);
    }

    QTemporaryDir dir;
    teste_fc::BancoSlipRegistrado banco;
    TFxBoleto b;
    TFxBoletoFCFortes fc;
};

TEST_F(SlipOutput, PreviewIsModalWithItsCaptionAndThePdfExportPreset) {
    fc.TituloPreview = QStringLiteral("Boletos de março");
    bool aberta = false;
    // Set up before b.Imprimir, which does not return while the modal preview is open.
    testsupport::QuandoModal<TfrmPreviewBoletoFC>([&](TfrmPreviewBoletoFC& previa) {
        aberta = true;
        EXPECT_EQ(previa.windowTitle(), QStringLiteral("Boletos de março"));
        EXPECT_EQ(previa.Previa()->PageCount(), 2);
        EXPECT_TRUE(previa.Previa()->Report()->Name().isEmpty());
        EXPECT_EQ(previa.ArquivoPdfSugerido(), fc.NomeArquivo() + QStringLiteral(".pdf"));
        const QString pdf = dir.filePath(QStringLiteral("exportado.pdf"));
        previa.ExportarPdf(pdf);
        EXPECT_EQ(platform::report::testing::PdfPageCount(pdf), 2);
        // Ends the preview's event loop; without it b.Imprimir would wait for a user.
        previa.reject();
    });
    bool progresso = false;
    fc.Progresso = [&](int feitos, int total) {
        MostrarProgressoBoletoFC(feitos, total);
        // The progress window is up while the titles are filled, gone at the end.
        progresso = progresso || (feitos < total && QApplication::activeModalWidget() != nullptr);
        if (feitos == total) {
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    };
    b.Imprimir();
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(progresso);
    // Without a caption of its own the preview keeps its default one.
    fc.TituloPreview.clear();
    testsupport::QuandoModal<TfrmPreviewBoletoFC>([&](TfrmPreviewBoletoFC& previa) {
        EXPECT_EQ(previa.windowTitle(), QStringLiteral("Visualização de boletos"));
        previa.reject();
    });
    b.Imprimir();
}

TEST_F(SlipOutput, PrintingWithoutPreviewGoesToTheNamedPrinterWithTheCopies) {
    const QString arquivo = dir.filePath(QStringLiteral("impresso.pdf"));
    Pedido pedido;
    // Captures arquivo and pedido by reference, which works because the print job ends within this
    // test.
    DefinirCriarImpressoraBoleto([&](const QString& nome) -> std::unique_ptr<QPrinter> {
        pedido.nome = nome;
        return std::make_unique<ImpressoraPdf>(arquivo, pedido);
    });
    fc.MostrarPreview = false;
    fc.MostrarSetup = false;
    fc.PrinterName = QStringLiteral("PDF Boletos");
    fc.NumCopias = 3;
    b.Imprimir();
    EXPECT_EQ(pedido.nome, QStringLiteral("PDF Boletos"));
    EXPECT_EQ(pedido.documento, QStringLiteral("boleto BANCO SLIP"));
    // Two slips, three copies: the PDF printer gets them one after the other.
    EXPECT_EQ(platform::report::testing::PdfPageCount(arquivo), 6);
    EXPECT_TRUE(platform::report::testing::PdfText(arquivo).contains(QStringLiteral("1002")));
}

TEST_F(SlipOutput, AnUnknownPrinterIsRefused) {
    fc.MostrarPreview = false;
    fc.MostrarSetup = false;
    fc.PrinterName = QStringLiteral("Nao Existe 4711");
    try {
        b.Imprimir();
        // Reached only when no exception came. No factory was set here, so the name goes through
        // the lookup among the system's printers.
        FAIL() << "printed on a printer that does not exist";
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Impressora \"Nao Existe 4711\" não encontrada"));
    }
}

}  // namespace
}  // namespace banking
