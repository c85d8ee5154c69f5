#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "dfe/report/core/dfe_report_fortes.h"
#include "platform/report/prepared_report.h"
#include "transport/mdfe/library/core/damdfe_class.h"
#include "transport/shared/component/core/formulario_transporte.h"

// The DAMDFE print component on the report engine, the base form of its layout (several
// manifests in one job, each numbering its own pages, or one manifest as PDF) and the A4
// portrait layout.

namespace transport::mdfe {

class TFxMDFeDAMDFeRL;
class TMDFe;

class TfrlDAMDFeRL : public componente::TFormularioTransporte {
public:
    TfrlDAMDFeRL();
    ~TfrlDAMDFeRL() override;

    dfe::TRLReport RLMDFe;
    TMDFe* fpMDFe = nullptr;              // not owned
    TFxMDFeDAMDFeRL* fpDAMDFe = nullptr;  // not owned

    using Fabrica = std::function<std::unique_ptr<TfrlDAMDFeRL>()>;
    // The manifests as one job (preview captioned "DAMDFe" when MostraPreview is on); nothing
    // for none.
    static void Imprimir(const Fabrica& fabrica, TFxMDFeDAMDFeRL& aDAMDFe,
                         const std::vector<TMDFe*>& aMDFes);
    static void SalvarPDF(const Fabrica& fabrica, TFxMDFeDAMDFeRL& aDAMDFe, TMDFe& aMDFe,
                          const QString& aFile);
    // Title "DAMDFe - MDFe nº 000.000.123" and the keywords of a manifest's PDF.
    static void InformacoesPDF(dfe::TRLPDFFilter& filtro, const TMDFe& mdfe);

private:
    static std::unique_ptr<TfrlDAMDFeRL> Criar(const Fabrica& fabrica, TFxMDFeDAMDFeRL& damdfe,
                                               TMDFe* mdfe);
};

// "Manifesto - Retrato": manifest data on every page; key, protocol, totals and the modal's
// data on the first; the documents of each unloading municipality; observation and status
// lines at the foot of the first page.
class TfrlDAMDFeRLRetrato : public TfrlDAMDFeRL {
public:
    platform::report::PreparedReport Preparar() override;

private:
    // The bands, "FOLHA" without its page count yet.
    platform::report::ReportDefinition Layout();
};

class TFxMDFeDAMDFeRL : public TFxMDFeDAMDFeClass {
public:
    TFxMDFeDAMDFeRL();
    ~TFxMDFeDAMDFeRL() override;

    bool PrintDialog = true;
    // The public consultation address printed after "Consulte em:"; empty: the services
    // table's for the manifest's state and environment (none while the table lists none).
    QString EnderecoConsulta;
    // The moment the footer shows; invalid: now.
    QDateTime DataHoraImpressao;
    QDateTime MomentoImpressao() const;
    // Creates the layout form (the portrait one by default).
    std::function<std::unique_ptr<TfrlDAMDFeRL>()> FabricaLeiaute;

    void ImprimirDAMDFe(TMDFe* mdfe = nullptr) override;
    // One PDF per manifest; ArquivoPDF ends holding the last file written.
    void ImprimirDAMDFePDF(TMDFe* mdfe = nullptr) override;
    using TFxMDFeDAMDFeClass::ImprimirDAMDFePDF;
    // The key's digits + "-mdfe.pdf" in the PDF folder, or the NomeDocumento setting (its own
    // folder and extension first).
    QString NomeArquivoPDF(const TMDFe& mdfe) const;

private:
    std::vector<TMDFe*> ParaImprimir(TMDFe* mdfe) const;
};

}  // namespace transport::mdfe
