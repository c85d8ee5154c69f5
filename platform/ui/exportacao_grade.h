#pragma once

#include <QString>
#include <functional>

class QAbstractItemModel;

namespace platform::ui {

// Progress of an export in percent (0..100).
using TProgressoExportacao = std::function<void(int Percentual)>;

// Writes the model's rows (header captions first, then the display texts) as CSV: ";"
// between fields, UTF-8, CRLF line ends; a field holding ";", a quote or a line break is
// quoted with inner quotes doubled. Raises std::runtime_error when the file cannot be
// written.
void ExportarCsv(const QAbstractItemModel& Modelo, const QString& Arquivo,
                 const TProgressoExportacao& Progresso = {});

// Writes the model's rows as an XLSX workbook with one sheet (header row in bold). From a grid
// over a memory table, amounts and numbers are numbers in the grid's format, dates are dates,
// texts (documents, codes) stay texts, and the footer's summaries follow in bold under their
// columns; from any other model, whole numbers stay numbers unless they are shown with leading
// zeros. Raises std::runtime_error on failure.
void ExportarXlsx(const QAbstractItemModel& Modelo, const QString& Arquivo,
                  const TProgressoExportacao& Progresso = {});

// Writes the model's rows as a UTF-8 web page holding one table (header cells first); the
// texts are escaped. Raises std::runtime_error when the file cannot be written.
void ExportarHtml(const QAbstractItemModel& Modelo, const QString& Arquivo,
                  const TProgressoExportacao& Progresso = {});

// Writes the model's rows as a UTF-8 XML document: <Dados> with one <Coluna> per column
// (its caption) and one <Registro> per row holding a <Campo> per column; characters XML
// cannot hold are dropped. Raises std::runtime_error on failure.
void ExportarXml(const QAbstractItemModel& Modelo, const QString& Arquivo,
                 const TProgressoExportacao& Progresso = {});

}  // namespace platform::ui
