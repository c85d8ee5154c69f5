/*
 * Refuses a purchase suggestion request with a bad month count before the query object is called.
 */
#include "purchasing/quotations/core/sugestao_compra.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace purchasing {

void ValidarPeriodoSugestaoCompra(IConsultaSugestaoCompra& Consulta,
                                  const TFiltroSugestaoCompra& Filtro,
                                  TDadosSugestaoCompra& Dados) {
    // Both ends are accepted: 1 and 12 pass, 0 and 13 throw and leave Dados untouched.
    if (Filtro.Meses < 1 || Filtro.Meses > 12)
        throw framework::EArgumentException(mensagens_sugestao_compra::kPeriodo);
    Consulta.Consultar(Filtro, Dados);
}

}  // namespace purchasing
