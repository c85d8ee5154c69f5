/*
 * Gives the texts of an event type by handing this document's table to the shared lookups of the
 * core. An entry made with DFE_TEXTO_EVENTO carries the request text first and the display text
 * second, while DFE_MESMO_TEXTO_EVENTO uses one text for both. Changing a first text therefore
 * changes what goes into the request XML, not just what is shown. The array takes its size from
 * its entries, so adding one needs no count.
 */
#include "transport/cte/library/conversions/core/eventos_cte.h"

#include <array>

#include "dfe/codes/core/textos_evento.h"

namespace transport::cte {

namespace {

using dfe::TFxTipoEvento;

// This document's own texts, looked up ahead of those the transport documents share.
const std::array kTextos = {
    DFE_TEXTO_EVENTO(teCancelamento, "Cancelamento", "CANCELAMENTO DO CT-e"),
    DFE_TEXTO_EVENTO(teManifDestDesconhecimento, "Resultonhecimento da Operacao",
                     "DESCONHECIMENTO DA OPERAÇÃO"),
    DFE_TEXTO_EVENTO(tePrestDesacordo, "Prestacao do Servico em Desacordo",
                     "Prestação do Serviço em Desacordo"),
    DFE_TEXTO_EVENTO(teGTV, "Informacoes da GTV", "Informações da GTV"),
    DFE_TEXTO_EVENTO(teAutCteComplementar, "Autorizado CTe Complemetnar",
                     "Autorizado CTe Complementar"),
    DFE_MESMO_TEXTO_EVENTO(teCancCteComplementar, "Cancelado CTe Complementar"),
    DFE_MESMO_TEXTO_EVENTO(teCTeSubstituicao, "CTe de Substituicao"),
    DFE_MESMO_TEXTO_EVENTO(teCTeAnulacao, "CTe de Anulacao"),
    DFE_MESMO_TEXTO_EVENTO(teLiberacaoEPEC, "Liberacao de EPEC"),
    DFE_MESMO_TEXTO_EVENTO(teLiberacaoPrazoCanc, "Liberacao Prazo Cancelamento"),
    DFE_MESMO_TEXTO_EVENTO(teAutorizadoRedespacho, "Autorizado Redespacho"),
    DFE_MESMO_TEXTO_EVENTO(teautorizadoRedespIntermed, "Autorizado Redespacho Intermediario"),
    DFE_MESMO_TEXTO_EVENTO(teAutorizadoSubcontratacao, "Autorizado Subcontratacao"),
    DFE_MESMO_TEXTO_EVENTO(teautorizadoServMultimodal, "Autorizado Servico Vinculado Multimodal"),
    DFE_MESMO_TEXTO_EVENTO(teComprEntrega, "Comprovante de Entrega do CT-e"),
    DFE_MESMO_TEXTO_EVENTO(teCancComprEntrega, "Cancelamento do Comprovante de Entrega do CT-e"),
    DFE_MESMO_TEXTO_EVENTO(teCancPrestDesacordo, "Cancelamento Prestacao do Servico em Desacordo"),
    DFE_MESMO_TEXTO_EVENTO(teInsucessoEntregaCTe, "Insucesso na Entrega do CT-e"),
    DFE_MESMO_TEXTO_EVENTO(teCancInsucessoEntregaCTe,
                           "Cancelamento do Insucesso de Entrega do CT-e"),
    DFE_MESMO_TEXTO_EVENTO(teSolicApropCredPres, "Apropriacao Credito Presumido"),
    DFE_MESMO_TEXTO_EVENTO(teVinculoPgto, "Vinculacao do Pagamento"),
    DFE_MESMO_TEXTO_EVENTO(teCancVinculoPgto, "Cancelamento da vinculacao do pagamento"),
    DFE_MESMO_TEXTO_EVENTO(teSolicEstornoApropCredPres,
                           "Estorno da Apropriacao do Credito Presumido"),
};

}  // namespace

// For teCancelamento this gives "Cancelamento", while DescricaoTipoEvento gives "CANCELAMENTO DO
// CT-e" from the same entry.
QString DescEvento(TFxTipoEvento tipo) {
    return dfe::DescEventoDe(kTextos, tipo);
}

// An unknown type still gives a visible text here, so a caller that needs to know whether the type
// has an entry should test DescEvento for empty instead.
QString DescricaoTipoEvento(TFxTipoEvento tipo) {
    return dfe::DescricaoTipoEventoDe(kTextos, tipo);
}

}  // namespace transport::cte
