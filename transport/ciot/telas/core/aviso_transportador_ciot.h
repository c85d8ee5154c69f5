#pragma once

#include <QString>

#include "platform/report/prepared_report.h"

// The notice to the carrier as it prints: its text on A4 pages, one line of the text a band,
// long lines wrapped, the document titled "Aviso ao transportador". Printed through the print
// output of the documents, with their print settings.

namespace dfe {
class TFxDFeReport;
}

namespace transport {

// The title of the printed notice (its job, preview and PDF).
QString TituloAvisoTransportadorCIOT();

// The pages of the notice's text (TextoAvisoTransportadorCIOT).
platform::report::PreparedReport PrepararAvisoTransportadorCIOT(const QString& texto);

// The notice through the installed print output: a modal preview (which saves PDF files) when
// MostraPreview is on, else to the printer, after the print dialog when MostraSetup is on.
// Without an installed output it raises the output's error.
void ImprimirAvisoTransportadorCIOT(const QString& texto, const dfe::TFxDFeReport& config);

}  // namespace transport
