#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "banking/boletofc/core/fx_boleto_fc_fortes.h"

class QPrinter;

namespace platform::report {
class ReportPreview;
}

namespace banking {

// The printer of a name (empty: the current printer). Tests put a PDF printer in its place.
using TCriarImpressoraBoleto = std::function<std::unique_ptr<QPrinter>(const QString& nome)>;
void DefinirCriarImpressoraBoleto(TCriarImpressoraBoleto criar);

// The modal preview of the slips: the pages, printing with the print settings and the PDF
// export preset to the output file name.
class TfrmPreviewBoletoFC : public QDialog {
    Q_OBJECT
public:
    TfrmPreviewBoletoFC(std::shared_ptr<const platform::report::PreparedReport> relatorio,
                        TSaidaBoletoFC saida, QWidget* parent = nullptr);

    platform::report::ReportPreview* Previa() const { return previa_; }
    // The file the PDF export offers first.
    QString ArquivoPdfSugerido() const;
    void ExportarPdf(const QString& arquivo);
    void Imprimir();

private:
    void PerguntarArquivoPdf();

    std::shared_ptr<const platform::report::PreparedReport> relatorio_;
    TSaidaBoletoFC saida_;
    platform::report::ReportPreview* previa_ = nullptr;
};

// Prints the slips on the named printer with the copies, after the print dialog when asked;
// answers false when the user cancelled the dialog. Raises EFxBoleto for an unknown printer.
bool ImprimirBoletosDireto(const platform::report::PreparedReport& relatorio,
                           const TSaidaBoletoFC& saida, QWidget* parent = nullptr);

// The output of the slip printer: the modal preview, or printing straight away.
void ImprimirBoletosFC(const platform::report::PreparedReport& relatorio,
                       const TSaidaBoletoFC& saida);

// The progress window while the slips are prepared: open from the first call, closed when
// every title is done.
void MostrarProgressoBoletoFC(int feitos, int total);

// Makes ImprimirBoletosFC and MostrarProgressoBoletoFC the output and progress of every slip
// printer of the program.
void RegistrarImpressaoBoletoFC();

}  // namespace banking
