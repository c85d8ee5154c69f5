#pragma once

#include <QByteArray>

#include "dfe/report/core/fx_dfe_report.h"
#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/enumerados_nfse.h"

// The printer base of the DANFSe as the component and its document list reach it: the
// settings every print operation is handed and the four print operations, which raise their
// own names here; the printer on the report layer overrides them. Component and printer point
// at each other; either one's end clears the other's link.

namespace nfse::library {

class TFxNFSeX;
class TNFSe;

class TFxNFSeXDANFSeClass : public dfe::TFxDFeReport {
public:
    TFxNFSeXDANFSeClass() = default;
    ~TFxNFSeXDANFSeClass() override;

    TFxNFSeX* FxNFSe() const { return fxNFSe_; }
    // Links this printer to the component (and the component to it); nullptr unlinks.
    void SetFxNFSe(TFxNFSeX* value);

    // No document: every document of the component's list.
    virtual void VisualizarDANFSe(TNFSe* aNFSe = nullptr);
    virtual void ImprimirDANFSe(TNFSe* aNFSe = nullptr);
    // Writes the PDF to a file and names it in ArquivoPDF.
    virtual void ImprimirDANFSePDF(TNFSe* aNFSe = nullptr);
    virtual void ImprimirDANFSePDF(QByteArray& aStream, TNFSe* aNFSe = nullptr);

    TnfseSimNao Producao = TnfseSimNao::snSim;
    TnfseProvedor Provedor = TnfseProvedor::proNenhum;

private:
    friend class TFxNFSeX;
    TFxNFSeX* fxNFSe_ = nullptr;
};

}  // namespace nfse::library
