/*
 * Looks up a system printer by name, prepares the label layout from the database and prints it,
 * turning a report printing failure into EImpressoraErro.
 */
#include "tools/utilities/labels/ui/impressao_relatorio.h"

#include "platform/report/ui/report_printing.h"
#include "tools/utilities/labels/core/erro_impressao.h"
#include "tools/utilities/labels/store/impressao_etiquetas.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace tools::labels {

void ImprimirLeiauteEtiquetas(TBD& bd, const QString& arquivo, const QString& impressora) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(impressora);
    // An unknown name gives a null info; checking it first avoids preparing a report that has no
    // printer to go to.
    if (info.isNull()) {
        throw EImpressoraErro(
            QString::fromUtf8("A impressora \"%1\" não foi encontrada.").arg(impressora));
    }
    const platform::report::PreparedReport relatorio = PrepararLeiauteEtiquetas(bd, arquivo);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Etiquetas"));
    // Only printing is covered here, so an exception from the preparation above passes through
    // unchanged.
    try {
        platform::report::PrintReport(relatorio, printer);
    } catch (const platform::report::ReportError& erro) {
        throw EImpressoraErro(QString::fromUtf8(erro.what()));
    }
}

}  // namespace tools::labels
