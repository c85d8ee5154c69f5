/*
 * Gives an event's organ, type code and texts. The texts are looked up in this document's own
 * table first and then in the shared ones, so an entry here overrides the common wording.
 */
#include "transport/mdfe/library/conversions/core/eventos_mdfe.h"

#include <array>

#include "dfe/codes/core/textos_evento.h"
#include "transport/shared/documento/core/documento_transporte_codigos.h"

namespace transport::mdfe {

namespace {

using dfe::TFxTipoEvento;

// This document's own texts, looked up ahead of those the transport documents share.
const std::array kTextos = {
    DFE_TEXTO_EVENTO(teCancelamento, "Cancelamento", "CANCELAMENTO DO MDF-e"),
    DFE_TEXTO_EVENTO(teManifDestDesconhecimento, "Desconhecimento da Operacao",
                     "DESCONHECIMENTO DA OPERAÇÃO"),
    DFE_TEXTO_EVENTO(teInclusaoDFe, "Inclusao DF-e", "INCLUSAO DF-e"),
    DFE_MESMO_TEXTO_EVENTO(tePagamentoOperacao, "Pagamento Operacao MDF-e"),
    DFE_TEXTO_EVENTO(teEncerramentoFisco, "Encerramento Fisco", "ENCERRAMENTO FISCO"),
    DFE_MESMO_TEXTO_EVENTO(teConfirmaServMDFe, "Confirmacao Servico Transporte"),
    DFE_MESMO_TEXTO_EVENTO(teAlteracaoPagtoServMDFe, "Alteracao Pagamento Servico MDFe"),
};

}  // namespace

int cOrgaoEvento(int cOrgao, const QString& chMDFe) {
    if (cOrgao != 0)
        return cOrgao;
    const QString uf = chMDFe.left(2);
    for (const QChar c : uf) {
        // isDigit also accepts the digits of other scripts, which lie above '9'. A sign is refused
        // too: "-1" would otherwise become -1.
        if (!c.isDigit() || c.unicode() > '9')
            return 0;
    }
    // An empty key skips the loop and toInt gives 0; a key of just "3" gives 3.
    return uf.toInt();
}

QString TipoEvento(TFxTipoEvento tipo) {
    return documento::CodigoDoTipoEvento(tipo);
}

QString DescEvento(TFxTipoEvento tipo) {
    return dfe::DescEventoDe(kTextos, tipo);
}

QString DescricaoTipoEvento(TFxTipoEvento tipo) {
    return dfe::DescricaoTipoEventoDe(kTextos, tipo);
}

}  // namespace transport::mdfe
