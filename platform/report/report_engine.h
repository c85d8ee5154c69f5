#pragma once

#include <functional>

#include "platform/report/prepared_report.h"
#include "platform/report/report_definition.h"

namespace platform::report {

// Raised when the cancel callback asked to stop.
class ReportCancelled : public ReportError {
public:
    ReportCancelled() : ReportError(QString("Relatório cancelado.")) {}
};

struct PrepareOptions {
    // Asked every few rows; true stops the generation with ReportCancelled.
    std::function<bool()> cancelled;
};

// Lays the report out on pages:
//  - page 1 begins with the title (before or after the page header), every page with the
//    page header and the column header, and ends with the page footer at the bottom margin;
//  - each master data band prints its header, its groups (header, rows, footer; nested in
//    order; a new value of a group field closes the inner groups first), one detail band per
//    row followed by its linked detail bands, and its footer; the summary follows the last
//    master;
//  - a band that does not fit in what is left of the page goes to a new page, where the
//    bands marked to repeat are printed again after the column header;
//  - "[TotalPages#]" is filled in once the page count is known.
// Needs a QGuiApplication (font metrics). Unknown references raise ReportError.
PreparedReport PrepareReport(const ReportDefinition& definition, const ReportData& data,
                             const PrepareOptions& options = {});

}  // namespace platform::report
