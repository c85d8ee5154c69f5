/*
 * Builds the MDF-e set of web services on the shared service container, adds the query of
 * manifests not yet closed, and instantiates the container's template for this family.
 */
#include "transport/mdfe/library/core/mdfe_webservices.h"

#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/core/mdfe_consulta.h"
#include "transport/mdfe/library/core/mdfe_env_evento.h"
#include "transport/mdfe/library/core/mdfe_webservice.h"
#include "transport/shared/webservice/core/servicos_transporte_impl.h"

namespace transport::mdfe {

TWebServices::TWebServices(TFxMDFe* owner)
    : TServicosTransporte(owner, owner->Manifestos(), owner->EventoMDFe(), true),
      consNaoEnc_(std::make_unique<TMDFeConsultaMDFeNaoEnc>(owner)) {}

// Defaulted here and not in the header, since unique_ptr needs the complete service type to delete
// it.
TWebServices::~TWebServices() = default;

bool TWebServices::ConsultaMDFeNaoEnc(const QString& aCNPJCPF) {
    // The same service object serves each call, so the number is replaced before it runs.
    consNaoEnc_->CNPJCPF = aCNPJCPF;
    return ExecutarServico(*consNaoEnc_);
}

}  // namespace transport::mdfe

// The family's services, instantiated where every one is complete.
namespace transport::webservice {
template class TServicosTransporte<mdfe::TFxMDFe, mdfe::TMDFeStatusServico, mdfe::TMDFeRecepcao,
                                   mdfe::TMDFeRetRecepcao, mdfe::TMDFeRecibo, mdfe::TMDFeConsulta,
                                   mdfe::TMDFeEnvEvento, mdfe::TDistribuicaoDFe,
                                   mdfe::TMDFeEnvioWebService>;
}  // namespace transport::webservice
