#include "transport/cte/library/core/cte_webservices.h"

#include "transport/cte/library/core/cte_consulta.h"
#include "transport/cte/library/core/cte_env_evento.h"
#include "transport/cte/library/core/cte_recepcao.h"
#include "transport/cte/library/core/cte_webservice.h"
#include "transport/cte/library/core/fx_cte.h"

namespace transport::cte {

TWebServices::TWebServices(TFxCTe* owner)
    : owner_(owner),
      statusServico_(std::make_unique<TCTeStatusServico>(owner)),
      enviar_(std::make_unique<TCTeRecepcao>(owner, owner->Conhecimentos())),
      retorno_(std::make_unique<TCTeRetRecepcao>(owner, owner->Conhecimentos())),
      recibo_(std::make_unique<TCTeRecibo>(owner, owner->Conhecimentos())),
      consulta_(std::make_unique<TCTeConsulta>(owner, owner->Conhecimentos())),
      envEvento_(std::make_unique<TCTeEnvEvento>(owner, owner->EventoCTe())),
      envioWebService_(std::make_unique<TCTeEnvioWebService>(owner)) {}

TWebServices::~TWebServices() = default;

bool TWebServices::Envia(const QString& aLote, bool aSincrono) {
    enviar_->Clear();
    retorno_->Clear();
    enviar_->SetLote(aLote);
    enviar_->Sincrono = aSincrono;
    if (!enviar_->Executar()) {
        owner_->GerarException(enviar_->Msg());
        return false;
    }
    // Answered in the same call (4.00 always sends so).
    if (enviar_->Sincrono && (enviar_->Recibo().isEmpty() || enviar_->cStat() != 103))
        return true;
    retorno_->SetRecibo(enviar_->Recibo());
    if (!retorno_->Executar()) {
        owner_->GerarException(retorno_->Msg());
        return false;
    }
    return true;
}

bool TWebServices::EnviaOS(const QString& aLote) {
    enviar_->Clear();
    retorno_->Clear();
    enviar_->SetLote(aLote);
    if (!enviar_->Executar()) {
        owner_->GerarException(enviar_->Msg());
        return false;
    }
    return true;
}

}  // namespace transport::cte
