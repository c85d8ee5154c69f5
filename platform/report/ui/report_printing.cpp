/*
 * Sends prepared reports to a Qt printer, alone, several as one job, or after asking the user in a
 * dialog. The dialog leaves its choices in the QPrinter, and PrintReport reads the page range back
 * from there. Page geometry is set before the painting starts, and the drawing itself is left to
 * the report painter.
 */
#include "platform/report/ui/report_printing.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/report/report_painter.h"

namespace platform::report {

void PrintReport(const PreparedReport& report, QPrinter& printer) {
    if (report.IsEmpty()) {
        throw ReportError(QString("O relatório não tem páginas."));
    }
    const double width = report.Setup().width;
    const double height = report.PageHeight(0);  // an endless page's own
    printer.setFullPage(true);
    printer.setPageOrientation(width > height ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The size is given short side first and the orientation carries the turn: a page 297 wide and
    // 210 high becomes 210 x 297, Landscape.
    const QSizeF portrait(std::min(width, height), std::max(width, height));
    printer.setPageSize(
        QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    int first = 0;
    int last = report.PageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // From 1-based to 0-based: pages 3 to 5 become 2 to 4. An end of 0 keeps the last page.
        first = printer.fromPage() - 1;
        last = std::min(last, printer.toPage() > 0 ? printer.toPage() - 1 : last);
    }
    if (first > last) {
        throw ReportError(QString("Nenhuma página do relatório no intervalo escolhido."));
    }
    PaintPages(printer, report, first, last);
}

void PrintReports(const std::vector<const PreparedReport*>& reports, QPrinter& printer) {
    printer.setFullPage(true);
    PaintJob(printer, reports);
}

bool PrintReportWithDialog(const PreparedReport& report, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.Name());
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, report.PageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    PrintReport(report, printer);
    return true;
}

}  // namespace platform::report
