/*
 * Refuses a quote search whose period runs backwards or that has nothing to search by; the date
 * order is tested first, so its message wins.
 */
#include "sales/quotes/core/filtros_orcamento.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace sales {

void ValidarFiltrosOrcamento(const TFiltrosManutencaoOrcamento& Filtros) {
    // Equal dates pass as a one-day period; a missing date leaves nothing to compare.
    if (Filtros.Inicio.isValid() && Filtros.Fim.isValid() && Filtros.Inicio > Filtros.Fim)
        throw framework::EArgumentException(
            QString::fromUtf8("Data final deve ser maior ou igual à data inicial."));
    if (Filtros.Cliente < 1 && Filtros.Placa.trimmed().isEmpty() &&
        !(Filtros.Inicio.isValid() && Filtros.Fim.isValid()))
        throw framework::EArgumentException(
            QString::fromUtf8("Informe ao menos uma condição de busca."));
}

}  // namespace sales
