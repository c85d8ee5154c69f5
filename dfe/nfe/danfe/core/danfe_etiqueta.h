#pragma once

#include "dfe/nfe/danfe/core/danfe_rl.h"

// The label DANFE (110 mm wide, 160 mm high as designed, growing with its content): issuer,
// key with barcode(s) and protocol, recipient with the status line and the complementary
// information as stored; no items or values.

namespace dfe::nfe {

class TfrlDANFeRLEtiqueta : public TfrlDANFeRL {
public:
    platform::report::PreparedReport Preparar() override;

    struct Decisoes {
        QString titulo, cabecalho, status;
        QStringList barras;
        bool logo = false;
        double alturaEmitente = 0;  // units
    };
    const Decisoes& Decidido() const { return decisoes_; }

private:
    Decisoes decisoes_;
};

}  // namespace dfe::nfe
