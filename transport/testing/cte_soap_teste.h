#pragma once

// A CT-e component talking to the local HTTPS SOAP fake (soap_teste.h) with the official CT-e
// schemas.

#include "transport/cte/library/core/fx_cte.h"
#include "transport/testing/soap_teste.h"

namespace transport::teste {

inline const std::string kNsCTe = "http://www.portalfiscal.inf.br/cte";

class CTeSoapTeste : public SoapTeste<cte::TFxCTe, cte::TStatusFxCTe> {
protected:
    void Preparar(const QString& params) { PrepararComponente(params, "CTe-PL400-RTC"); }

    cte::TFxCTe& cte_ = comp_;
};

}  // namespace transport::teste
