/*
 * Fetches one delivered object for its receipt, checking the selection before the query and the
 * found and delivered state after it.
 */
#include "serviceorders/general/core/recibo_entrega_objeto.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace serviceorders {

namespace m = mensagens_recibo_objeto;

void ExecutarConsulta(IConsultaReciboEntregaObjeto& Consulta,
                      const TSelecaoReciboEntregaObjeto& Selecao,
                      TDadosReciboEntregaObjeto& Dados) {
    if (Selecao.OrdemServico < 1 || Selecao.Objeto < 1)
        throw framework::EArgumentException(m::kSelecioneObjeto);
    // Filled apart from Dados, which keeps its earlier content when a check throws.
    TDadosReciboEntregaObjeto d;
    Consulta.Consultar(Selecao, d);
    if (!d.Encontrado)
        throw framework::EInvalidOpException(m::kNaoEncontrado);
    if (d.Entrega == 0)
        throw framework::EInvalidOpException(m::kNaoEntregue);
    Dados = d;
}

}  // namespace serviceorders
