/*
 * Sends prepared fiscal reports to a printer or shows them in a modal preview. Printing applies
 * the configuration to the one QPrinter the object keeps, optionally lets the user change it in a
 * dialog, and then prints the job. The preview joins the job into a single document and does not
 * touch that printer; its buttons print through a separate dialog or, when a filter is given, save
 * a PDF.
 */
#include "dfe/report/ui/saida_relatorios_qt.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/report/ui/report_preview.h"
#include "platform/report/ui/report_printing.h"

namespace dfe {

TSaidaRelatoriosQt::TSaidaRelatoriosQt()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TSaidaRelatoriosQt::~TSaidaRelatoriosQt() = default;

void TSaidaRelatoriosQt::AjustarImpressora(QPrinter& printer, const TFxDFeReport& config) {
    if (config.NumCopias() <= 0) {
        return;
    }
    // A blank name means no choice was made, so the current printer stays.
    const QString nome = config.Impressora.trimmed();
    if (!nome.isEmpty() && nome != printer.printerName()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
        if (!info.isNull()) {
            printer.setPrinterName(nome);
        }
    }
    // Read after the possible switch above, so the duplex modes are those of the printer that will
    // do the work. One that offers neither long-side nor automatic duplex keeps its setting.
    const QPrinterInfo atual = QPrinterInfo::printerInfo(printer.printerName());
    const auto modos = atual.supportedDuplexModes();
    if (!atual.isNull() &&
        (modos.contains(QPrinter::DuplexLongSide) || modos.contains(QPrinter::DuplexAuto))) {
        printer.setDuplex(config.FrenteVerso ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    }
    if (printer.copyCount() != config.NumCopias()) {
        printer.setCopyCount(config.NumCopias());
    }
}

void TSaidaRelatoriosQt::Imprimir(const std::vector<const platform::report::PreparedReport*>& job,
                                  const TRLReport& primeiro, const TFxDFeReport& config) {
    AjustarImpressora(*printer_, config);
    // The dialog comes after the set-up and so opens with the configured values. Cancelling prints
    // nothing, but the set-up stays on printer_ for the next job.
    if (primeiro.PrintDialog) {
        QPrintDialog dialogo(printer_.get(), Pai);
        if (dialogo.exec() != QDialog::Accepted) {
            return;
        }
    }
    platform::report::PrintReports(job, *printer_);
}

void TSaidaRelatoriosQt::Visualizar(const std::vector<const platform::report::PreparedReport*>& job,
                                    const QString& titulo, const TRLPDFFilter* salvar) {
    auto paginas = std::make_shared<const platform::report::PreparedReport>(
        platform::report::PreparedReport::Join(job));
    QDialog dialogo(Pai);
    dialogo.setWindowTitle(titulo);
    dialogo.resize(1000, 700);
    // The layout and widgets are children of the dialog on the stack, which deletes them when it
    // goes out of scope.
    auto* layout = new QVBoxLayout(&dialogo);
    auto* preview = new platform::report::ReportPreview(&dialogo);
    preview->SetReport(paginas);
    layout->addWidget(preview, 1);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, &dialogo);
    QPushButton* imprimir =
        botoes->addButton(QStringLiteral("Imprimir"), QDialogButtonBox::ActionRole);
    // Capturing locals by reference works because exec() blocks until the dialog closes, and
    // paginas is declared before the dialog and so outlives it.
    QObject::connect(imprimir, &QPushButton::clicked, &dialogo,
                     [&] { platform::report::PrintReportWithDialog(*paginas, &dialogo); });
    if (salvar) {
        QPushButton* pdf =
            botoes->addButton(QStringLiteral("Salvar PDF"), QDialogButtonBox::ActionRole);
        QObject::connect(pdf, &QPushButton::clicked, &dialogo, [&] {
            const QString arquivo =
                QFileDialog::getSaveFileName(&dialogo, salvar->DisplayName, salvar->FileName,
                                             salvar->DisplayName + QStringLiteral(" (*.pdf)"));
            if (!arquivo.isEmpty()) {
                // Exports the original job and not the joined pages, so the caller's reports and
                // the filter must stay alive until this method returns.
                platform::report::ExportPdf(job, arquivo, salvar->DocumentInfo);
            }
        });
    }
    // The Close button has the reject role, so without this connection it would not end the
    // dialog.
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    layout->addWidget(botoes);
    dialogo.exec();
}

void InstalarSaidaRelatoriosQt() {
    // The instance is static because only its address is handed over. It is built on the first
    // call, and as it creates a QPrinter the application object must exist by then.
    static TSaidaRelatoriosQt saida;
    TSaidaRelatorios::Instalar(&saida);
}

}  // namespace dfe
