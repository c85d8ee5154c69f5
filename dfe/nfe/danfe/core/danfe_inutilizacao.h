#pragma once

#include <QString>

#include "dfe/report/core/dfe_report_fortes.h"

class QIODevice;

namespace dfe {
class TinutDFe;
}

// The print of an authorised inutilização: the voided range of note numbers with its protocol
// and justification, on one A4 page.

namespace dfe::nfe {

class TFxNFeDANFeRL;
class TNFe;

class TfrmNFeDAInutRL {
public:
    virtual ~TfrmNFeDAInutRL() = default;

    TRLReport RLNFeInut;
    TRLPDFFilter RLPDFFilter1;
    TinutDFe* fpInutNFe = nullptr;     // not owned
    TNFe* fpNFe = nullptr;             // not owned, optional
    TFxNFeDANFeRL* fpDANFe = nullptr;  // not owned
    bool fpPDF = false;                // rectangles drawn with a pen of 1 unit in PDF

    virtual platform::report::PreparedReport Preparar() = 0;

    static void Imprimir(TFxNFeDANFeRL& aDANFe, TinutDFe& aInutNFe, TNFe* aNFe = nullptr);
    static void SalvarPDF(TFxNFeDANFeRL& aDANFe, TinutDFe& aInutNFe, const QString& aFile,
                          TNFe* aNFe = nullptr);
    static void SalvarPDF(TFxNFeDANFeRL& aDANFe, TinutDFe& aInutNFe, QIODevice& aStream,
                          TNFe* aNFe = nullptr);

private:
    static void InformacoesPDF(TfrmNFeDAInutRL& form);
};

// The portrait layout ("Inutilização - Retrato").
class TfrmNFeDAInutRLRetrato : public TfrmNFeDAInutRL {
public:
    platform::report::PreparedReport Preparar() override;
    // The credit line of the footer: Sistema, " - " and Usuario, or the fixed line.
    static QString LinhaCredito(const QString& sistema, const QString& usuario);
};

}  // namespace dfe::nfe
