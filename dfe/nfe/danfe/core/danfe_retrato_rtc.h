#pragma once

#include "dfe/nfe/danfe/core/danfe_rtc.h"

// The tax-reform DANFE on an A4 page in portrait orientation: the receipt stub and its cut line
// at the top of page 1 (at its foot below the footer with the stub at the foot).

namespace dfe::nfe {

class TfrlDANFeRLRetratoRTC : public TfrlDANFeRLRTC {
public:
    TfrlDANFeRLRetratoRTC();

protected:
    void MontarCanhoto(platform::report::ReportDefinition& r, const TextosCanhoto& t,
                       const rtc::Caixas& g) override;
};

}  // namespace dfe::nfe
