#pragma once

#include <QString>

#include "dfe/report/core/dfe_report_fortes.h"

class QIODevice;

// The print of an NF-e event (correction letter, cancellation, manifestation, EPEC, delivery
// proof and the other event types), with the issuer and recipient of its note when it has one.

namespace dfe::nfe {

class TFxNFeDANFeRL;
class TNFe;
class TInfEventoCollectionItem;

class TfrlDANFeEventoRL {
public:
    virtual ~TfrlDANFeEventoRL() = default;

    TRLReport RLEvento;
    TRLPDFFilter RLPDFFilter1;
    TNFe* fpNFe = nullptr;                            // optional, not owned
    TFxNFeDANFeRL* fpDANFe = nullptr;                 // not owned
    TInfEventoCollectionItem* fpEventoNFe = nullptr;  // not owned

    virtual platform::report::PreparedReport Preparar() = 0;

    static void Imprimir(TFxNFeDANFeRL& aDANFe, TInfEventoCollectionItem& fEventoNFe,
                         TNFe* aNFe = nullptr);
    static void SalvarPDF(TFxNFeDANFeRL& aDANFe, TInfEventoCollectionItem& fEventoNFe,
                          const QString& aFile, TNFe* aNFe = nullptr);
    static void SalvarPDF(TFxNFeDANFeRL& aDANFe, TInfEventoCollectionItem& fEventoNFe,
                          QIODevice& aStream, TNFe* aNFe = nullptr);

private:
    static void InformacoesPDF(TfrlDANFeEventoRL& form);
};

// The portrait A4 layout.
class TfrlDANFeEventoRLRetrato : public TfrlDANFeEventoRL {
public:
    platform::report::PreparedReport Preparar() override;
};

}  // namespace dfe::nfe
