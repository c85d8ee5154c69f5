/*
 * Turns the rows of a prepared report into a spreadsheet through libxlsxwriter. The widest detail
 * row fixes the sheet's columns, and each row's cells are then matched to them by their horizontal
 * position. A cell's value type decides whether it is written as number, date or text, with
 * display formats translated on the way. Column widths are gathered while the rows are written and
 * set at the end. Closing the workbook is what writes the file, so its result is checked like that
 * of the cell writes.
 */
#include "platform/report/xlsx_export.h"

#include <xlsxwriter.h>

#include <QDate>
#include <QFile>
#include <QHash>
#include <memory>
#include <vector>

#include "platform/report/display_format.h"

namespace platform::report {
namespace {

// Frees the workbook when an exception leaves the export early. The result of the close is dropped
// here, since a deleter must not throw; the normal path closes the book itself and checks the
// result.
struct WorkbookCloser {
    void operator()(lxw_workbook* w) const {
        if (w) {
            workbook_close(w);
        }
    }
};

void Check(lxw_error rc, const char* what) {
    if (rc != LXW_NO_ERROR) {
        throw ReportError(QString("Falha ao gravar a planilha (%1): %2")
                              .arg(what, QString::fromUtf8(lxw_strerror(rc))));
    }
}

bool IsDateValue(const QVariant& v) {
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// Where the sheet's columns start on the page: at the cells of the widest detail row (a
// report's main line), so that totals and group lines stand under the column they are printed
// under. Empty without detail rows.
std::vector<double> ColumnStarts(const std::vector<ExportRow>& rows) {
    const ExportRow* widest = nullptr;
    for (const ExportRow& row : rows) {
        // The strict comparison keeps the first of several equally wide detail rows.
        if (row.kind == BandKind::Detail && (!widest || row.cells.size() > widest->cells.size())) {
            widest = &row;
        }
    }
    std::vector<double> starts;
    if (widest) {
        for (const ExportCell& cell : widest->cells) {
            starts.push_back(cell.x);
        }
    }
    return starts;
}

// The sheet column of each cell of a row (cells left to right): the last column starting at or
// before the cell (half a millimetre of slack), always right of the row's previous cell; in
// order when there are no columns.
std::vector<lxw_col_t> RowColumns(const ExportRow& row, const std::vector<double>& starts) {
    std::vector<lxw_col_t> columns;
    columns.reserve(row.cells.size());
    for (const ExportCell& cell : row.cells) {
        lxw_col_t c = 0;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            // The starts rise from left to right, so the last match wins. With starts 10, 50 and
            // 90, a cell at 49.7 reaches 50.2 with the slack and gets column 1.
            if (starts[i] <= cell.x + 0.5) {
                c = lxw_col_t(i);
            }
        }
        // Two cells must not share a column, or the second would overwrite the first: cells at 50
        // and 60 would both get column 1, so the second moves to 2. Without starts every c is 0,
        // and this step alone numbers the cells 0, 1, 2.
        if (!columns.empty() && c <= columns.back()) {
            c = columns.back() + 1;
        }
        columns.push_back(c);
    }
    return columns;
}

}  // namespace

QString SpreadsheetFormat(const QString& delphiFormat, bool isDate) {
    if (isDate) {
        if (delphiFormat.isEmpty()) {
            return "dd/mm/yyyy";
        }
        // Delphi's "n" is the minute; spreadsheets read "mm" after "hh" as minutes too.
        QString f = delphiFormat.toLower();
        // Lowercasing comes first so that "NN" matches as well; a single "n" is also a minute, so
        // "h:n" gives "h:m".
        f.replace("nn", "mm").replace('n', "m");
        return f;
    }
    if (delphiFormat.isEmpty()) {
        return "General";
    }
    // Only the positive section's number pattern is carried over; grouping anywhere in the
    // integral part becomes the usual "#,##0".
    QString section = delphiFormat.section(';', 0, 0);
    // Noted before the commas are removed, as they would otherwise disturb the digit count. Traced
    // for ",#0.00": thousands is true, the rest is "#0.00", the fraction is "00" and one zero is
    // counted, which gives "#,##0.00".
    const bool thousands = section.contains(',');
    section.remove(',');
    const qsizetype point = section.indexOf('.');
    QString fraction = point >= 0 ? section.mid(point + 1) : QString();
    QString fractionDigits;
    // Stops at the first other character, so a suffix is left out: "0.00 kg" keeps only "00".
    for (QChar c : fraction) {
        if (c == '0' || c == '#') {
            fractionDigits += c;
        } else {
            break;
        }
    }
    QString out = thousands ? "#,##0" : "0";
    const QString integral = point >= 0 ? section.left(point) : section;
    const int zeros = static_cast<int>(integral.count('0'));
    // More than one zero asks for leading zeros, which the default pattern would lose: "000" stays
    // "000".
    if (zeros > 1) {
        out = thousands ? "#,##" + QString(zeros, '0') : QString(zeros, '0');
    }
    if (!fractionDigits.isEmpty()) {
        out += "." + fractionDigits;
    }
    return out;
}

void ExportXlsx(const PreparedReport& report, const QString& path, const QString& sheetName) {
    const QByteArray file = QFile::encodeName(path);
    std::unique_ptr<lxw_workbook, WorkbookCloser> book(workbook_new(file.constData()));
    if (!book) {
        throw ReportError(QString("Não foi possível criar a planilha \"%1\".").arg(path));
    }
    // Excel allows at most 31 characters in a sheet name and none of those listed below. Each is
    // replaced by one underscore, so the length does not change.
    QString name = sheetName.left(31);
    for (QChar& c : name) {
        if (QString("[]:*?/\\").contains(c)) {
            c = '_';
        }
    }
    const QByteArray sheetUtf8 = name.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book.get(), sheetUtf8.constData());
    if (!sheet) {
        throw ReportError(QString("Não foi possível criar a planilha \"%1\".").arg(path));
    }
    lxw_format* bold = workbook_add_format(book.get());
    format_set_bold(bold);
    QHash<QString, lxw_format*> formats;
    // Creates one format object per distinct number format and reuses it for later cells. The
    // workbook owns the objects, so the raw pointers are valid only until it is closed.
    auto formatFor = [&](const QString& numberFormat) {
        auto it = formats.find(numberFormat);
        if (it == formats.end()) {
            lxw_format* f = workbook_add_format(book.get());
            format_set_num_format(f, numberFormat.toUtf8().constData());
            it = formats.insert(numberFormat, f);
        }
        return *it;
    };

    const int total = report.PageCount();
    lxw_row_t r = 0;
    std::vector<double> widths;
    const std::vector<double> starts = ColumnStarts(report.Rows());
    for (const ExportRow& row : report.Rows()) {
        const bool heading = row.kind != BandKind::Detail;
        const std::vector<lxw_col_t> columns = RowColumns(row, starts);
        for (std::size_t k = 0; k < row.cells.size(); ++k) {
            const ExportCell& cell = row.cells[k];
            const lxw_col_t c = columns[k];
            const QString text = cell.text.With(total);
            // The value's type decides, not the printed text. A number without a display format is
            // written with no cell format at all.
            if (IsNumericValue(cell.value)) {
                const QString& f = cell.element->displayFormat;
                Check(worksheet_write_number(
                          sheet, r, c, NumericValue(cell.value),
                          f.isEmpty() ? nullptr : formatFor(SpreadsheetFormat(f, false))),
                      "número");
            } else if (IsDateValue(cell.value)) {
                // A plain date becomes midnight of that day, so both types take the same path.
                const QDateTime dt = cell.value.typeId() == QMetaType::QDate
                                         ? QDateTime(cell.value.toDate(), QTime(0, 0))
                                         : cell.value.toDateTime();
                lxw_datetime when = {
                    dt.date().year(),   dt.date().month(),
                    dt.date().day(),    dt.time().hour(),
                    dt.time().minute(), dt.time().second() + dt.time().msec() / 1000.0};
                Check(worksheet_write_datetime(
                          sheet, r, c, &when,
                          formatFor(SpreadsheetFormat(cell.element->displayFormat, true))),
                      "data");
            } else if (!text.isEmpty()) {
                const QByteArray utf8 = text.toUtf8();
                Check(
                    worksheet_write_string(sheet, r, c, utf8.constData(), heading ? bold : nullptr),
                    "texto");
            }
            // New columns start at width 8. The printed text sets the width for numbers and dates
            // too, with 2 characters of room: 12 characters give 14, 3 leave the 8, and 100 stop
            // at 60.
            if (widths.size() <= c) {
                widths.resize(c + 1, 8);
            }
            widths[c] = std::max(widths[c], std::min<double>(60, text.size() + 2));
        }
        // Advances even when a row wrote nothing, so sheet rows stay in step with the report's
        // rows.
        ++r;
    }
    for (lxw_col_t c = 0; c < widths.size(); ++c) {
        worksheet_set_column(sheet, c, c, widths[c], nullptr);
    }
    // Ownership is given up before the close, because workbook_close frees the workbook even when
    // it fails and the deleter would otherwise close it a second time.
    lxw_workbook* raw = book.release();
    Check(workbook_close(raw), "arquivo");
}

}  // namespace platform::report
