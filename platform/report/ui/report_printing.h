#pragma once

#include <vector>

#include "platform/report/prepared_report.h"

class QPrinter;
class QWidget;

namespace platform::report {

// Prints the report on the printer in the report's own page size, edge to edge; the
// printer's page range (1-based, 0 = all pages) chooses the pages. A PDF-format printer
// writes the file. Raises ReportError when printing cannot start.
void PrintReport(const PreparedReport& report, QPrinter& printer);
// Prints several reports as one job, each page in its report's own page size.
void PrintReports(const std::vector<const PreparedReport*>& reports, QPrinter& printer);

// Asks for the printer and the pages (the platform's print dialog) and prints. Answers
// false when the user cancelled.
bool PrintReportWithDialog(const PreparedReport& report, QWidget* parent);

}  // namespace platform::report
