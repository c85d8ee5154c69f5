/*
 * Brings prepared slips to the user, in a modal preview or straight on a printer, and shows a
 * progress window while they are being made. RegistrarImpressaoBoletoFC has to run first, as it
 * hands the two entry functions to TFxBoletoFCFortes. The preview's print button ends in the same
 * ImprimirBoletosDireto as printing without preview, so printer, copies and dialog behave alike on
 * both ways. The printer factory and the progress window are static and thus shared by the whole
 * program.
 */
#include "banking/boletofc/ui/fx_boleto_fc_impressao.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "banking/cnab/core/fx_boleto_erro.h"
#include "platform/report/report_painter.h"
#include "platform/report/ui/report_preview.h"
#include "platform/report/ui/report_printing.h"

namespace banking {

namespace {

std::unique_ptr<QPrinter> ImpressoraDoSistema(const QString& nome) {
    auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!nome.isEmpty()) {
        // The name is looked up first because setPrinterName returns nothing that would reveal an
        // unknown printer. An empty name skips this and keeps the default printer.
        if (QPrinterInfo::printerInfo(nome).isNull()) {
            throw EFxBoleto(QStringLiteral("Impressora \"%1\" não encontrada").arg(nome));
        }
        impressora->setPrinterName(nome);
    }
    return impressora;
}

// Gives a reference, so the same function serves to call the factory and to replace it. The static
// inside is set up on first use, whichever caller comes first.
TCriarImpressoraBoleto& CriarImpressora() {
    static TCriarImpressoraBoleto criar = ImpressoraDoSistema;
    return criar;
}

}  // namespace

void DefinirCriarImpressoraBoleto(TCriarImpressoraBoleto criar) {
    // An empty function would throw when called, so null puts the system printer back and the
    // stored factory stays callable.
    CriarImpressora() = criar ? std::move(criar) : TCriarImpressoraBoleto(ImpressoraDoSistema);
}

bool ImprimirBoletosDireto(const platform::report::PreparedReport& relatorio,
                           const TSaidaBoletoFC& saida, QWidget* parent) {
    std::unique_ptr<QPrinter> impressora = CriarImpressora()(saida.PrinterName);
    // A count of 0 or less leaves the printer's own number of copies as it is.
    if (saida.NumCopias > 0 && saida.NumCopias != impressora->copyCount()) {
        impressora->setCopyCount(saida.NumCopias);
    }
    impressora->setDocName(saida.TituloTrabalho);
    if (saida.MostrarSetup) {
        // The dialog edits this very printer, so the user's choice of printer and copies replaces
        // the settings made above. That is why the code below asks the printer for the count and
        // not saida.
        QPrintDialog dialogo(impressora.get(), parent);
        if (dialogo.exec() != QDialog::Accepted) {
            return false;
        }
    }
    if (impressora->copyCount() > 1 && !impressora->supportsMultipleCopies()) {
        // A printer that cannot repeat the job itself (a PDF file) gets the copies one after
        // the other.
        const std::vector<const platform::report::PreparedReport*> copias(
            static_cast<std::size_t>(impressora->copyCount()), &relatorio);
        // The list repeats one pointer, so whole sets follow each other: two slips in three copies
        // become six pages in the order 1, 2, 1, 2, 1, 2.
        const platform::report::PreparedReport todas =
            platform::report::PreparedReport::Join(copias);
        // The joined pages already hold the copies, so the printer must not be left with a count
        // that multiplies them again.
        impressora->setCopyCount(1);
        platform::report::PrintReport(todas, *impressora);
        return true;
    }
    platform::report::PrintReport(relatorio, *impressora);
    return true;
}

TfrmPreviewBoletoFC::TfrmPreviewBoletoFC(
    std::shared_ptr<const platform::report::PreparedReport> relatorio, TSaidaBoletoFC saida,
    QWidget* parent)
    : QDialog(parent), relatorio_(std::move(relatorio)), saida_(std::move(saida)) {
    setObjectName(QStringLiteral("frmPreviewBoletoFC"));
    setModal(true);
    // Reads the member, since the parameter saida has been moved from by now.
    setWindowTitle(saida_.TituloPreview.isEmpty() ? QStringLiteral("Visualização de boletos")
                                                  : saida_.TituloPreview);
    auto* layout = new QVBoxLayout(this);
    previa_ = new platform::report::ReportPreview(this);
    previa_->setObjectName(QStringLiteral("Previa"));
    previa_->SetReport(relatorio_);
    layout->addWidget(previa_, 1);
    auto* botoes = new QHBoxLayout;
    auto* imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    imprimir->setObjectName(QStringLiteral("btImprimir"));
    auto* pdf = new QPushButton(QStringLiteral("Exportar &PDF"), this);
    pdf->setObjectName(QStringLiteral("btExportarPdf"));
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btFechar"));
    botoes->addStretch(1);
    botoes->addWidget(imprimir);
    botoes->addWidget(pdf);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    connect(imprimir, &QPushButton::clicked, this, &TfrmPreviewBoletoFC::Imprimir);
    connect(pdf, &QPushButton::clicked, this, &TfrmPreviewBoletoFC::PerguntarArquivoPdf);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(1000, 700);
}

// Adds the ending only where it is missing: "slip" becomes "slip.pdf", "slip.PDF" stays, and
// "slip.txt" becomes "slip.txt.pdf". An empty name stays empty, so the file dialog opens without a
// suggestion.
QString TfrmPreviewBoletoFC::ArquivoPdfSugerido() const {
    QString arquivo = saida_.ArquivoPdf;
    if (!arquivo.isEmpty() &&
        QFileInfo(arquivo).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0) {
        arquivo += QStringLiteral(".pdf");
    }
    return arquivo;
}

void TfrmPreviewBoletoFC::ExportarPdf(const QString& arquivo) {
    platform::report::ExportPdf(*relatorio_, arquivo, saida_.TituloTrabalho);
}

void TfrmPreviewBoletoFC::PerguntarArquivoPdf() {
    const QString arquivo = QFileDialog::getSaveFileName(
        this, QStringLiteral("Exportar PDF"), ArquivoPdfSugerido(), QStringLiteral("PDF (*.pdf)"));
    // The file dialog gives an empty name when the user cancels.
    if (!arquivo.isEmpty()) {
        ExportarPdf(arquivo);
    }
}

void TfrmPreviewBoletoFC::Imprimir() {
    ImprimirBoletosDireto(*relatorio_, saida_, this);
}

void ImprimirBoletosFC(const platform::report::PreparedReport& relatorio,
                       const TSaidaBoletoFC& saida) {
    if (saida.MostrarPreview) {
        TfrmPreviewBoletoFC previa(
            std::make_shared<const platform::report::PreparedReport>(relatorio), saida,
            QApplication::activeWindow());
        previa.exec();
        return;
    }
    ImprimirBoletosDireto(relatorio, saida, QApplication::activeWindow());
}

void MostrarProgressoBoletoFC(int feitos, int total) {
    static std::unique_ptr<QProgressDialog> janela;
    // Also closes the window when total is 0. With two titles, 0 and 1 keep it open and 2 removes
    // it; the next run then builds a new one.
    if (feitos >= total) {
        janela.reset();
        return;
    }
    if (!janela) {
        janela = std::make_unique<QProgressDialog>(QStringLiteral("Gerando boletos..."), QString(),
                                                   0, total, QApplication::activeWindow());
        janela->setObjectName(QStringLiteral("frmProgressoBoletoFC"));
        janela->setWindowTitle(QStringLiteral("Boletos"));
        janela->setCancelButton(nullptr);
        // By default QProgressDialog waits some seconds before it appears; 0 shows it without that
        // delay.
        janela->setMinimumDuration(0);
        janela->setWindowModality(Qt::ApplicationModal);
    }
    janela->setMaximum(total);
    // For a modal progress dialog setValue also processes pending events, which keeps the window
    // painted while the caller is busy.
    janela->setValue(feitos);
}

void RegistrarImpressaoBoletoFC() {
    TFxBoletoFCFortes::DefinirImpressaoPadrao(ImprimirBoletosFC);
    TFxBoletoFCFortes::DefinirProgressoPadrao(MostrarProgressoBoletoFC);
}

}  // namespace banking
