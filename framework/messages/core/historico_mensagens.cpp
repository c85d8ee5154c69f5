/*
 * Keeps the history within its limit by dropping the oldest entries, both when the limit shrinks
 * and when an entry arrives.
 */
#include "framework/messages/core/historico_mensagens.h"

namespace framework {

void THistoricoMensagens::SetLimite(int limite) {
    if (limite < 0 || limite > 10000) {
        throw EArgumentOutOfRangeException(QStringLiteral("Limite deve estar entre zero e 10000."));
    }
    limite_ = limite;
    if (itens_.size() > limite_) {
        itens_.remove(0, itens_.size() - limite_);
    }
}

void THistoricoMensagens::Registrar(const TRegistroMensagem& registro) {
    if (limite_ == 0) {
        return;
    }
    if (itens_.size() >= limite_) {
        // Frees one place beforehand: 100 entries at limit 100 lose one.
        itens_.remove(0, itens_.size() - limite_ + 1);
    }
    itens_.append(registro);
}

}  // namespace framework
