#include "framework/messages/core/exibidor_sem_janelas.h"

namespace framework {

TModalResult TExibidorSemJanelas::ExibirDialogo(const TPedidoDialogo& pedido) {
    const TModalResult resultado = ResultadoPadrao(pedido);
    // Confirming a box that offers "Nao mostrar novamente" keeps the box's unticked state.
    if (resultado == mrOk && pedido.AoPreferencia) {
        pedido.AoPreferencia(false);
    }
    return resultado;
}

TRespostaEntrada TExibidorSemJanelas::ExibirEntrada(const TPedidoEntrada&) {
    return {mrCancel, {}, -1};
}

}  // namespace framework
