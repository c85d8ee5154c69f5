#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "dfe/report/core/dfe_report_fortes.h"
#include "nfse/library/component/core/danfse_base.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report_dataset.h"

// The DANFSe printer on the report engine and the base form of its layouts: the printer takes
// the provider block, chooses the layout and runs it; the base form prints a set of documents
// as one job (each numbering its own pages), previews it, or writes one document as PDF with
// its title and keywords.

namespace nfse::library {

class TFxNFSeXDANFSeRL;

// The base print form: one document laid out as one report with its PDF filter.
class TfrlXDANFSeRL {
public:
    TfrlXDANFSeRL();
    virtual ~TfrlXDANFSeRL();
    TfrlXDANFSeRL(const TfrlXDANFSeRL&) = delete;
    TfrlXDANFSeRL& operator=(const TfrlXDANFSeRL&) = delete;

    dfe::TRLPDFFilter RLPDFFilter1;
    dfe::TRLReport RLNFSe;
    bool FMoreData = false;
    TFxNFSeXDANFSeRL* fpDANFSe = nullptr;  // not owned
    TNFSe* fpNFSe = nullptr;               // not owned
    bool fpSemValorFiscal = false;
    // Not created by the national layout.
    std::shared_ptr<platform::report::ReportDataset> FcdsItens;
    double fpEscala = 1;  // layout units under the scaling rule

    // The report's one data record: true once, then false.
    bool RLNFSeNeedData();
    // The layout's line-break text (the base keeps none).
    virtual void QuebradeLinha(const QString& aQuebradeLinha);
    // Lays the document out (the layout's own part).
    virtual platform::report::PreparedReport Preparar() = 0;

    using Fabrica = std::function<std::unique_ptr<TfrlXDANFSeRL>()>;
    // Prints the documents as one job (a modal preview titled "DANFSe" when MostraPreview).
    static void Imprimir(const Fabrica& fabrica, TFxNFSeXDANFSeRL& aDANFSe,
                         const std::vector<TNFSe*>& aNFSe);
    static void SalvarPDF(const Fabrica& fabrica, TFxNFSeXDANFSeRL& aDANFSe, TNFSe& aNFSe,
                          const QString& aFile);
    // Appends the document's PDF to the stream.
    static void SalvarPDF(const Fabrica& fabrica, TFxNFSeXDANFSeRL& aDANFSe, TNFSe& aNFSe,
                          QByteArray& aStream);
    // Title and keywords of a document's PDF.
    static void InformacoesPDF(dfe::TRLPDFFilter& filtro, const TNFSe& nfse);

private:
    static std::unique_ptr<TfrlXDANFSeRL> Criar(const Fabrica& fabrica, TFxNFSeXDANFSeRL& danfse,
                                                TNFSe* nfse);
};

// The printer the system instantiates.
class TFxNFSeXDANFSeRL : public TFxNFSeXDANFSeClass {
public:
    TFxNFSeXDANFSeRL();
    ~TFxNFSeXDANFSeRL() override;

    int TamanhoLogoWidth = 0;
    int TamanhoLogoHeight = 0;
    bool DetalharServico = false;
    // Creates a form of the national layout; tests may put another one in its place.
    TfrlXDANFSeRL::Fabrica FabricaLeiautePadraoNacional;

    void ImprimirDANFSe(TNFSe* aNFSe = nullptr) override;
    void ImprimirDANFSePDF(TNFSe* aNFSe = nullptr) override;
    void ImprimirDANFSePDF(QByteArray& aStream, TNFSe* aNFSe = nullptr) override;

    // Whether the national layout is the one to print with (provider, TipoDANFSE or the
    // configured layout).
    bool UsaLeiautePadraoNacional() const;
    // The PDF file of a document: "<GetNumID>-nfse.pdf" in PathPDF, or NomeDocumento.
    QString NomeArquivoPDFNFSe(const TNFSe& aNFSe) const;

private:
    // The common start: the linked component with documents, the provider block, the
    // provider, the layout and its line-break text; returns the layout's factory.
    TfrlXDANFSeRL::Fabrica Preparar();
};

}  // namespace nfse::library
