#pragma once

#include "dfe/nfe/danfe/core/danfe_rl.h"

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
    struct Decisoes {
        QString textoStatus;
        QString tituloProtocolo;
        QString valorProtocolo;
        QString faixa;
        QString contingencia;
        QString homologacao;
        QString chaveContingencia;
        double linhaCanhoto = 0;   // the strip's vertical dividing line
        double larguraFaixas = 0;  // stub and cut strips together (units)
        QString tituloFatura;      // "DUPLICATA" or "DUPL"
        double alturaFatura = 0, bandaFatura = 0;
        QString tituloPagamento;  // "PAGAMENTO" or "PAGT"
        double alturaPagamento = 0, bandaPagamento = 0;
        std::vector<double> divisoresImposto;  // first row, left to right
        bool exibeEAN = false;
        bool descontoVisivel = true;
        bool totalLiquido = false;  // the net value printed for this print
        double larguraQuantidade = 0, larguraUnitario = 0, larguraTotal = 0;
        QString tituloDescontoSuperior, tituloDescontoInferior, tituloTotalInferior;
        QString dadosPrimeiraPagina, continuacao;
        bool issqn = false;
    };
    const Decisoes& Decidido() const { return decisoes_; }

private:
    Decisoes decisoes_;
};

}  // namespace dfe::nfe
