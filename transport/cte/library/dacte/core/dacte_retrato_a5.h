#pragma once

#include <QString>
#include <vector>

#include "transport/cte/library/dacte/core/leiaute_dacte.h"

// The compact DACTE of one CT-e on an A5 page (210 x 148 mm): the receipt stub at the top or
// at the foot (the air stub at the top), the header with the issuer, the identification, the
// key barcode and the protocol box (every page), the parties, the dispatcher and receiver, the
// cargo and values, the observations with the road data and the status watermark, four
// document rows a page, the air block and the footer.

namespace transport::cte {

// What the A5 preparation decided.
struct TDecisoesDACTeRetratoA5 : TDecisoesDACTe {
    std::vector<TBlocoDACTe> blocos;  // the blocks printed, in order
};

class TfrmDACTeRLRetratoA5 : public TfrmDACTeRLLeiaute<TDecisoesDACTeRetratoA5> {
public:
    platform::report::PreparedReport Preparar() override;

    // Whether the block table shows the block for the document.
    static bool BlocoVisivel(Bloco bloco, const TCTe& cte, const TFxCTeDACTeRL& dacte);
};

}  // namespace transport::cte
