#pragma once

#include <QString>
#include <vector>

#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/cte/library/dacte/core/documentos_dacte.h"
#include "transport/cte/library/dacte/core/situacao_dacte.h"

// The DACTE of one CT-e or CT-e OS on an A4 page in portrait orientation: the receipt stubs
// (placed at the top, at the foot or in their designed order), the header with the issuer, the
// identification, the key barcode, the QR code and the protocol or contingency box (every
// page), the body blocks by the document's kind and modal, the observations with the status
// watermark, the issuer's and tax authority's notes and the footer.

namespace transport::cte {

class TfrmDACTeRLRetrato : public TfrmDACTeRL {
public:
    platform::report::PreparedReport Preparar() override;

    // The bands of the layout in printing order.
    enum class Bloco {
        DivisaoRecibo,
        ReciboBarra,
        Recibo,
        ReciboAereo,
        Cabecalho,
        DadosDACTe,
        DadosDACTeOS,
        DadosNotaFiscal,
        Complemento,
        ProdutosPerigosos,
        CTeOSPrestacaoServico,
        ValorPrestacao,
        HeaderItens,
        CteAnuladoSubstituido,
        FluxoCarga,
        Obs,
        VeiculosNovos,
        DadosSeguradora,
        ModRodFracionado,
        ModRodLot104,
        ModAereo,
        ModAquaviario,
        ModFerroviario,
        ModDutoviario,
        DadosExcEmitente,
        Sistema
    };
    static QString NomeBloco(Bloco bloco);
    // Whether the block table shows the block for the document (stubs by the printer's stub
    // layout).
    static bool BlocoVisivel(Bloco bloco, const TCTe& cte, const TFxCTeDACTeRL& dacte);

    // What the preparation decided, for whoever checks the layout.
    struct Decisoes {
        TSituacaoDACTe situacao;
        std::vector<Bloco> topo;    // stub blocks before the header on page 1
        std::vector<Bloco> rodape;  // stub blocks at the foot of page 1
        std::vector<Bloco> corpo;   // the blocks after the header, in order
        bool qrCode = false;
        double larguraCodigoBarras = 0;  // units
        double alturaValorPrestacao = 0;
        double alturaModal = 0, alturaLotacao = 0;
        double alturaObs = 0;
        QString resumoCanhoto;  // composed, kept hidden
        QString titulo;
        TTitulosDocumentos titulosDocumentos;
        std::vector<std::pair<int, int>> paginasDocumentos;  // rows [first, count) a page
    };
    const Decisoes& Decidido() const { return decisoes_; }

private:
    Decisoes decisoes_;
};

}  // namespace transport::cte
