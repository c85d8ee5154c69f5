#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/cte/library/dacte/core/situacao_dacte.h"

// What the DACTE layouts (A4 and A5) share: the bands of the design, each with its one name
// (a layout prints a part of them, in its own order), what every preparation decides, and the
// decisions kept for whoever checks the layout.

namespace transport::cte {

enum class TBlocoDACTe {
    DivisaoRecibo,
    ReciboBarra,
    Recibo,
    ReciboAereo,
    Cabecalho,
    DadosDACTe,
    DadosDACTeOS,
    DadosRedespachoExpedidor,
    DadosNotaFiscal,
    Complemento,
    ProdutosPerigosos,
    CTeOSPrestacaoServico,
    ValorPrestacao,
    HeaderItens,
    Itens,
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
    ReciboRodape,
    Sistema
};
// The band's name in the design ("rlb_02_Cabecalho").
QString NomeBlocoDACTe(TBlocoDACTe bloco);

// What every layout's preparation decides.
struct TDecisoesDACTe {
    TSituacaoDACTe situacao;
    double alturaModal = 0, alturaLotacao = 0;
    QString titulo;
    std::vector<std::pair<int, int>> paginasDocumentos;  // rows [first, count) a page
};

// A layout whose preparation keeps its decisions (Decisoes, from TDecisoesDACTe).
template <class D>
class TfrmDACTeRLLeiaute : public TfrmDACTeRL {
public:
    using Bloco = TBlocoDACTe;
    using Decisoes = D;
    static QString NomeBloco(Bloco bloco) { return NomeBlocoDACTe(bloco); }

    const Decisoes& Decidido() const { return decisoes_; }

protected:
    Decisoes decisoes_;
};

}  // namespace transport::cte
