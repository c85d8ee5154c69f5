#pragma once

#include "dfe/fields/core/leitor.h"

// The request reader of a CIOT contract. Nothing reads a request back into the model: LerXml
// only makes the whole text the current group. The services' answers have their own reader.

namespace transport::ciot {

class TCIOT;

class TCIOTR {
public:
    explicit TCIOTR(TCIOT* owner) : ciot_(owner) {}

    dfe::TLeitor& Leitor() { return leitor_; }
    TCIOT* CIOT() const { return ciot_; }

    // Grupo := Arquivo; the model is left as it was. Always true.
    bool LerXml();

private:
    dfe::TLeitor leitor_;
    TCIOT* ciot_;
};

}  // namespace transport::ciot
