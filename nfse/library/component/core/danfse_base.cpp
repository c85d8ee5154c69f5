#include "nfse/library/component/core/danfse_base.h"

#include "nfse/library/component/core/fx_nfsex.h"

namespace nfse::library {

TFxNFSeXDANFSeClass::~TFxNFSeXDANFSeClass() {
    SetFxNFSe(nullptr);
}

void TFxNFSeXDANFSeClass::SetFxNFSe(TFxNFSeX* value) {
    if (value == fxNFSe_)
        return;
    TFxNFSeX* anterior = fxNFSe_;
    fxNFSe_ = nullptr;
    if (anterior && anterior->DANFSE() == this)
        anterior->SetDANFSE(nullptr);
    fxNFSe_ = value;
    if (value && value->DANFSE() != this)
        value->SetDANFSE(this);
}

void TFxNFSeXDANFSeClass::VisualizarDANFSe(TNFSe*) {
    throw platform::base::EErro(QStringLiteral("VisualizarDANFSe"));
}

void TFxNFSeXDANFSeClass::ImprimirDANFSe(TNFSe*) {
    throw platform::base::EErro(QStringLiteral("ImprimirDANFSe"));
}

void TFxNFSeXDANFSeClass::ImprimirDANFSePDF(TNFSe*) {
    throw platform::base::EErro(QStringLiteral("ImprimirDANFSePDF"));
}

void TFxNFSeXDANFSeClass::ImprimirDANFSePDF(QByteArray&, TNFSe*) {
    throw platform::base::EErro(QStringLiteral("ImprimirDANFSePDF"));
}

}  // namespace nfse::library
