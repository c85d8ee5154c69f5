/*
 * Decides whether a general order may be reopened, throwing the first reason against it.
 */
#include "serviceorders/general/core/retorno_os_geral.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <cmath>

namespace serviceorders {

namespace msg = mensagens_retorno_os_geral;

void ValidarRetornoOSGeral(const QString& Situacao, TDateTime Hoje, TDateTime Fechamento) {
    if (Situacao != QStringLiteral("F") || !(Fechamento > 0))
        throw framework::EArgumentException(msg::kSelecioneFechada);
    // Without the time of day, a closing at 100.9 and a today of 130.1 are 30 days apart and pass;
    // 131 is refused.
    const double hoje = std::trunc(Hoje);
    const double fechamento = std::trunc(Fechamento);
    if (hoje < fechamento)
        throw framework::EArgumentException(msg::kDataAtualMenor);
    if (hoje - fechamento > 30)
        throw framework::EArgumentException(msg::kMaisDe30Dias);
}

}  // namespace serviceorders
