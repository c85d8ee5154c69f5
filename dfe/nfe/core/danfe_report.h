#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"

class QIODevice;

// What the NF-e component and its document list need of the DANFE printing: the print
// component they link (without owning it) and through which documents, events and voidings are
// printed or written as PDF. The printing subsystem derives from it.

namespace dfe::nfe {

class TFxNFe;
class TNFe;

class TFxDFeDANFeReport {
public:
    TFxDFeDANFeReport() = default;
    // Going away unlinks it from the component that links it.
    virtual ~TFxDFeDANFeReport();
    TFxDFeDANFeReport(const TFxDFeDANFeReport&) = delete;
    TFxDFeDANFeReport& operator=(const TFxDFeDANFeReport&) = delete;

    // The back-link, set and cleared by the component's DANFE setter.
    TFxNFe* FxNFe() const { return fxNFe_; }

    TFxTipoImpressao TipoDANFE = TFxTipoImpressao::tiRetrato;
    QString ArquivoPDF;  // the file name of the last PDF written
    int IndexImpressaoIndividual = 0;
    // Added to a document's index in IndexImpressaoIndividual by the individual PDF: report
    // classes that count their documents from 1 answer 1.
    virtual int DeslocamentoIndiceImpressao() const { return 0; }

    // A null document prints every document of the linked component's list.
    virtual void ImprimirDANFE(TNFe* nfe = nullptr) = 0;
    virtual void ImprimirDANFECancelado(TNFe* nfe = nullptr) = 0;
    virtual void ImprimirDANFEResumido(TNFe* nfe = nullptr) = 0;
    virtual void ImprimirDANFEPDF(TNFe* nfe = nullptr) = 0;
    virtual void ImprimirDANFEPDF(QIODevice& stream, TNFe* nfe = nullptr) = 0;
    virtual void ImprimirDANFEResumidoPDF(TNFe* nfe = nullptr) = 0;
    virtual void ImprimirDANFEResumidoPDF(QIODevice& stream, TNFe* nfe = nullptr) = 0;
    // The events of the component's event batch, each with its loaded document when one
    // matches its key.
    virtual void ImprimirEVENTO(TNFe* nfe = nullptr) = 0;
    virtual void ImprimirEVENTOPDF(TNFe* nfe = nullptr) = 0;
    // The voiding held by the component.
    virtual void ImprimirINUTILIZACAO(TNFe* nfe = nullptr) = 0;
    virtual void ImprimirINUTILIZACAOPDF(TNFe* nfe = nullptr) = 0;

private:
    friend class TFxNFe;
    TFxNFe* fxNFe_ = nullptr;
};

}  // namespace dfe::nfe
