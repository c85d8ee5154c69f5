/*
 * Runs the travel query behind a check of its optional period and hands over the result only when
 * it holds at least one leg.
 */
#include "serviceorders/reports/core/deslocamentos.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace serviceorders {

namespace m = mensagens_deslocamentos;

void ExecutarConsulta(IConsultaDeslocamentos& Consulta, const TFiltroDeslocamentos& Filtro,
                      TDadosDeslocamentos& Dados) {
    // True only when exactly one date is set; with both at 0 the order check below is skipped too.
    if ((Filtro.Inicio <= 0) != (Filtro.Fim <= 0))
        throw framework::EArgumentException(m::kInformeDuasDatas);
    if (Filtro.Inicio > 0 && platform::base::TDateTimeToDate(Filtro.Inicio) >
                                 platform::base::TDateTimeToDate(Filtro.Fim))
        throw framework::EArgumentException(m::kDataFinalAnterior);
    TDadosDeslocamentos d;
    Consulta.Consultar(Filtro, d);
    if (d.Itens.isEmpty())
        throw framework::EInvalidOpException(m::kNenhumDeslocamento);
    Dados = d;
}

}  // namespace serviceorders
