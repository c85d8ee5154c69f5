#include "transport/mdfe/library/core/mdfe_webservices.h"

#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/core/mdfe_consulta.h"
#include "transport/mdfe/library/core/mdfe_env_evento.h"
#include "transport/mdfe/library/core/mdfe_webservice.h"

namespace transport::mdfe {

TWebServices::TWebServices(TFxMDFe* owner)
    : owner_(owner),
      statusServico_(std::make_unique<TMDFeStatusServico>(owner)),
      enviar_(std::make_unique<TMDFeRecepcao>(owner, owner->Manifestos())),
      retorno_(std::make_unique<TMDFeRetRecepcao>(owner, owner->Manifestos())),
      recibo_(std::make_unique<TMDFeRecibo>(owner, owner->Manifestos())),
      consulta_(std::make_unique<TMDFeConsulta>(owner, owner->Manifestos())),
      envEvento_(std::make_unique<TMDFeEnvEvento>(owner, owner->EventoMDFe())),
      consNaoEnc_(std::make_unique<TMDFeConsultaMDFeNaoEnc>(owner)),
      distribuicaoDFe_(std::make_unique<TDistribuicaoDFe>(owner)),
      envioWebService_(std::make_unique<TMDFeEnvioWebService>(owner)) {}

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
    // Every reception is answered in the same call; only a batch receipt (103) is polled: a
    // poll without a receipt would send an invalid request.
    if (enviar_->Recibo().isEmpty() || enviar_->cStat() != 103)
        return true;
    retorno_->SetRecibo(enviar_->Recibo());
    if (!retorno_->Executar()) {
        owner_->GerarException(retorno_->Msg());
        return false;
    }
    return true;
}

bool TWebServices::ConsultaMDFeNaoEnc(const QString& aCNPJCPF) {
    consNaoEnc_->CNPJCPF = aCNPJCPF;
    if (!consNaoEnc_->Executar()) {
        owner_->GerarException(consNaoEnc_->Msg());
        return false;
    }
    return true;
}

}  // namespace transport::mdfe
