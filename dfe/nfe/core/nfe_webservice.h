#pragma once

#include <QString>
#include <memory>

// The NF-e family's web services: the frame (nfe_webservice_base.h), each service in a file
// of its own, and the set the component owns.
#include "dfe/nfe/core/nfe_consulta.h"
#include "dfe/nfe/core/nfe_env_evento.h"
#include "dfe/nfe/core/nfe_inutilizacao.h"
#include "dfe/nfe/core/nfe_recepcao.h"
#include "dfe/nfe/core/nfe_ret_recepcao.h"
#include "dfe/nfe/core/nfe_status_servico.h"
#include "dfe/nfe/core/nfe_webservice_base.h"

namespace dfe::nfe {

class TNFeConsultaCadastro;
class TDistribuicaoDFe;
class TNFeObterDFe;
class TAdministrarCSCNFCe;
class TNFeEnvioWebService;

// The NF-e service objects of one component, reused for every call.
class TWebServices {
public:
    explicit TWebServices(TFxNFe* owner);
    ~TWebServices();
    TWebServices(const TWebServices&) = delete;
    TWebServices& operator=(const TWebServices&) = delete;

    TFxNFe& FxNFe() const { return *owner_; }
    TNFeStatusServico& StatusServico() { return *statusServico_; }
    TNFeRecepcao& Enviar() { return *enviar_; }
    TNFeRetRecepcao& Retorno() { return *retorno_; }
    TNFeRecibo& Recibo() { return *recibo_; }
    TNFeEnvEvento& EnvEvento() { return *envEvento_; }
    TNFeConsulta& Consulta() { return *consulta_; }
    TNFeInutilizacao& Inutilizacao() { return *inutilizacao_; }
    TNFeConsultaCadastro& ConsultaCadastro() { return *consultaCadastro_; }
    TDistribuicaoDFe& DistribuicaoDFe() { return *distribuicaoDFe_; }
    TNFeObterDFe& ObterDFe() { return *obterDFe_; }
    TAdministrarCSCNFCe& AdministrarCSCNFCe() { return *administrarCSC_; }
    TNFeEnvioWebService& EnvioWebService() { return *envioWebService_; }
    void Inutiliza(const QString& cnpj, const QString& aJustificativa, int ano, int modelo,
                   int serie, int numeroInicial, int numeroFinal);

    // Sends the batch and, for an accepted asynchronous one, polls its receipt.
    bool Envia(const QString& aLote, bool aSincrono = false, bool aZipado = false);

private:
    TFxNFe* owner_;
    std::unique_ptr<TNFeStatusServico> statusServico_;
    std::unique_ptr<TNFeRecepcao> enviar_;
    std::unique_ptr<TNFeRetRecepcao> retorno_;
    std::unique_ptr<TNFeRecibo> recibo_;
    std::unique_ptr<TNFeEnvEvento> envEvento_;
    std::unique_ptr<TNFeConsulta> consulta_;
    std::unique_ptr<TNFeInutilizacao> inutilizacao_;
    std::unique_ptr<TNFeConsultaCadastro> consultaCadastro_;
    std::unique_ptr<TDistribuicaoDFe> distribuicaoDFe_;
    std::unique_ptr<TNFeObterDFe> obterDFe_;
    std::unique_ptr<TAdministrarCSCNFCe> administrarCSC_;
    std::unique_ptr<TNFeEnvioWebService> envioWebService_;
};

}  // namespace dfe::nfe
