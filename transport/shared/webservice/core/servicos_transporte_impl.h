#pragma once

#include "transport/shared/webservice/core/servicos_transporte.h"

// The sending of the services a transport component holds; included by the family's services
// source, which instantiates them.

namespace transport::webservice {

template <class TComp, class TStatus, class TEnviar, class TRetorno, class TRecibo, class TConsulta,
          class TEvento, class TDistribuicao, class TEnvio>
bool TServicosTransporte<TComp, TStatus, TEnviar, TRetorno, TRecibo, TConsulta, TEvento,
                         TDistribuicao, TEnvio>::Envia(const QString& aLote, bool aSincrono) {
    enviar_->Clear();
    retorno_->Clear();
    enviar_->SetLote(aLote);
    enviar_->Sincrono = aSincrono;
    if (!ExecutarServico(*enviar_))
        return false;
    if ((sempreNaChamada_ || enviar_->Sincrono) &&
        (enviar_->Recibo().isEmpty() || enviar_->cStat() != 103))
        return true;
    retorno_->SetRecibo(enviar_->Recibo());
    return ExecutarServico(*retorno_);
}

}  // namespace transport::webservice
