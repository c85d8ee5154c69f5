#pragma once

#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/nfe/danfe/core/danfe_situacao.h"

// The standard DANFE on an A4 page in landscape orientation: the receipt stub as a vertical
// strip at the side of page 1, block titles turned in a narrow column at the left of each
// block, the item grid with the EAN and ICMS substitution columns (the discount as a
// percentage and the net value of each item when asked for). From page 2 on, the room of the
// stub strip goes to the key box, the nature-of-operation row and the item grid.

namespace dfe::nfe {

class TfrlDANFeRLPaisagem : public TfrlDANFeRL {
public:
    platform::report::PreparedReport Preparar() override;

    // What the preparation decided, for whoever checks the layout.
    struct Decisoes : DecisoesDANFE {
        double larguraFaixas = 0;  // stub and cut strips together (units)
        QString tituloFatura;      // "DUPLICATA" or "DUPL"
        QString tituloPagamento;   // "PAGAMENTO" or "PAGT"
        bool exibeEAN = false;
        bool totalLiquido = false;  // the net value printed for this print
        QString tituloDescontoSuperior, tituloDescontoInferior, tituloTotalInferior;
    };
    const Decisoes& Decidido() const { return decisoes_; }

private:
    Decisoes decisoes_;
};

}  // namespace dfe::nfe
