#pragma once

#include <QString>
#include <vector>

#include "transport/cte/library/dacte/core/documentos_dacte.h"
#include "transport/cte/library/dacte/core/leiaute_dacte.h"

// The DACTE of one CT-e or CT-e OS on an A4 page in portrait orientation: the receipt stubs
// (placed at the top, at the foot or in their designed order), the header with the issuer, the
// identification, the key barcode, the QR code and the protocol or contingency box (every
// page), the body blocks by the document's kind and modal, the observations with the status
// watermark, the issuer's and tax authority's notes and the footer.

namespace transport::cte {

// What the A4 preparation decided.
struct TDecisoesDACTeRetrato : TDecisoesDACTe {
    std::vector<TBlocoDACTe> topo;    // stub blocks before the header on page 1
    std::vector<TBlocoDACTe> rodape;  // stub blocks at the foot of page 1
    std::vector<TBlocoDACTe> corpo;   // the blocks after the header, in order
    bool qrCode = false;
    double larguraCodigoBarras = 0;  // units
    double alturaValorPrestacao = 0;
    double alturaObs = 0;
    QString resumoCanhoto;  // composed, kept hidden
    TTitulosDocumentos titulosDocumentos;
};

class TfrmDACTeRLRetrato : public TfrmDACTeRLLeiaute<TDecisoesDACTeRetrato> {
public:
    platform::report::PreparedReport Preparar() override;

    // Whether the block table shows the block for the document (stubs by the printer's stub
    // layout).
    static bool BlocoVisivel(Bloco bloco, const TCTe& cte, const TFxCTeDACTeRL& dacte);
};

}  // namespace transport::cte
