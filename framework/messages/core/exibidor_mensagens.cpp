/*
 * Works out a dialog's default answer, from its buttons when the message is structured and
 * otherwise from its type and flags.
 */
#include "framework/messages/core/exibidor_mensagens.h"

namespace framework {

TModalResult ResultadoPadrao(const TPedidoDialogo& pedido) {
    if (pedido.Estruturada) {
        const QList<TBotaoMensagem>& botoes = pedido.Estruturada->Botoes;
        if (botoes.isEmpty()) {
            return mrOk;
        }
        for (const TBotaoMensagem& b : botoes) {
            if (b.Padrao && b.Habilitado) {
                return b.Resultado;
            }
        }
        // A disabled default is passed over, so the first enabled button answers instead.
        for (const TBotaoMensagem& b : botoes) {
            if (b.Habilitado) {
                return b.Resultado;
            }
        }
        return mrOk;
    }
    if (pedido.Tipo == TTipoMensagem::tmConfirmar) {
        // The mask drops other flag bits before the comparison.
        const bool segundo = (pedido.BotaoDefault & MB_DEFMASK) == MB_DEFBUTTON2;
        if (pedido.OkCancelar) {
            return segundo ? mrCancel : mrOk;
        }
        return segundo ? mrNo : mrYes;
    }
    return mrOk;
}

}  // namespace framework
