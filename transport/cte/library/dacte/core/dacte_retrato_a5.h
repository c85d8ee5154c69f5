#pragma once

#include <QString>
#include <vector>

#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/cte/library/dacte/core/situacao_dacte.h"

// The compact DACTE of one CT-e on an A5 page (210 x 148 mm): the receipt stub at the top or
// at the foot (the air stub at the top), the header with the issuer, the identification, the
// key barcode and the protocol box (every page), the parties, the dispatcher and receiver, the
// cargo and values, the observations with the road data and the status watermark, four
// document rows a page, the air block and the footer.

namespace transport::cte {

class TfrmDACTeRLRetratoA5 : public TfrmDACTeRL {
public:
    platform::report::PreparedReport Preparar() override;

    // The bands of the layout in printing order.
    enum class Bloco {
        Recibo,
        ReciboAereo,
        Cabecalho,
        DadosDACTe,
        DadosRedespachoExpedidor,
        DadosNotaFiscal,
        Complemento,
        ValorPrestacao,
        Obs,
        HeaderItens,
        Itens,
        ModDutoviario,
        ModFerroviario,
        ModAquaviario,
        ModAereo,
        ModRodLot104,
        ReciboRodape,
        Sistema
    };
    static QString NomeBloco(Bloco bloco);
    // Whether the block table shows the block for the document.
    static bool BlocoVisivel(Bloco bloco, const TCTe& cte, const TFxCTeDACTeRL& dacte);

    // What the preparation decided, for whoever checks the layout.
    struct Decisoes {
        TSituacaoDACTe situacao;
        std::vector<Bloco> blocos;  // the blocks printed, in order
        double alturaModal = 0, alturaLotacao = 0;
        QString titulo;
        std::vector<std::pair<int, int>> paginasDocumentos;  // rows [first, count) a page
    };
    const Decisoes& Decidido() const { return decisoes_; }

private:
    Decisoes decisoes_;
};

}  // namespace transport::cte
