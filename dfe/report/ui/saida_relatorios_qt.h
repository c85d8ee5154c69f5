#pragma once

#include <QPrinter>
#include <memory>

#include "dfe/report/core/dfe_report_fortes.h"

class QWidget;

namespace dfe {

// The output of the fiscal prints on Qt: the report engine's current printer (QPrinter) and
// its modal preview, which saves PDF files through the print's filter.
class TSaidaRelatoriosQt : public TSaidaRelatorios {
public:
    TSaidaRelatoriosQt();
    ~TSaidaRelatoriosQt() override;

    QPrinter& Impressora() { return *printer_; }
    QWidget* Pai = nullptr;

    // The printer part of the frame's report set-up: with NumCopias above 0, the named printer
    // (when the system knows it; else the current one stays), duplex by FrenteVerso when the
    // printer has it, and the copy count; with 0 nothing changes.
    static void AjustarImpressora(QPrinter& printer, const TFxDFeReport& config);

    void Imprimir(const std::vector<const platform::report::PreparedReport*>& job,
                  const TRLReport& primeiro, const TFxDFeReport& config) override;
    void Visualizar(const std::vector<const platform::report::PreparedReport*>& job,
                    const QString& titulo, const TRLPDFFilter* salvar) override;

private:
    std::unique_ptr<QPrinter> printer_;
};

// Installs the Qt output of the fiscal prints for the whole program (once, at start).
void InstalarSaidaRelatoriosQt();

}  // namespace dfe
