#pragma once

#include <QString>

#include "platform/report/prepared_report.h"

namespace platform::report {

// Writes the report's data rows (the first column header, group headers and footers, data
// headers and footers, details and the summary) to one sheet, one printed band per row; the
// columns are those of the widest detail row, and every text goes under the column it is
// printed under (a total under the amounts it sums). Numbers and Currency go in as numbers with the
// element's format turned into a spreadsheet format, dates as dates, the rest as text. Raises
// ReportError on failure.
void ExportXlsx(const PreparedReport& report, const QString& path,
                const QString& sheetName = QString("Relatório"));

// The spreadsheet number format of a Delphi display format (",#0.00" -> "#,##0.00",
// "dd/mm/yyyy" -> "dd/mm/yyyy", "hh:nn" -> "hh:mm").
QString SpreadsheetFormat(const QString& delphiFormat, bool isDate);

}  // namespace platform::report
