#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "transport/shared/webservice/core/servicos_transporte.h"

// The MDF-e component's web services, created with it: the service status, the synchronous
// reception, the receipt poll and query, the situation query, the event sending, the query of
// open manifests, the distribution and the generic sender.

namespace transport::mdfe {

class TFxMDFe;
class TMDFeStatusServico;
class TMDFeRecepcao;
class TMDFeRetRecepcao;
class TMDFeRecibo;
class TMDFeConsulta;
class TMDFeEnvEvento;
class TMDFeConsultaMDFeNaoEnc;
class TDistribuicaoDFe;
class TMDFeEnvioWebService;

class TWebServices : public webservice::TServicosTransporte<
                         TFxMDFe, TMDFeStatusServico, TMDFeRecepcao, TMDFeRetRecepcao, TMDFeRecibo,
                         TMDFeConsulta, TMDFeEnvEvento, TDistribuicaoDFe, TMDFeEnvioWebService> {
public:
    explicit TWebServices(TFxMDFe* owner);
    ~TWebServices();

    TFxMDFe& FxMDFe() { return *owner_; }
    TMDFeConsultaMDFeNaoEnc& ConsMDFeNaoEnc() { return *consNaoEnc_; }

    // The open manifests of an issuer; a false answer is raised with the service's message.
    bool ConsultaMDFeNaoEnc(const QString& aCNPJCPF);

private:
    std::unique_ptr<TMDFeConsultaMDFeNaoEnc> consNaoEnc_;
};

}  // namespace transport::mdfe
