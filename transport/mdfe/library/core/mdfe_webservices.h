#pragma once

#include <QString>
#include <cstdint>
#include <memory>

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

class TWebServices {
public:
    explicit TWebServices(TFxMDFe* owner);
    ~TWebServices();
    TWebServices(const TWebServices&) = delete;
    TWebServices& operator=(const TWebServices&) = delete;

    TFxMDFe& FxMDFe() { return *owner_; }
    TMDFeStatusServico& StatusServico() { return *statusServico_; }
    TMDFeRecepcao& Enviar() { return *enviar_; }
    TMDFeRetRecepcao& Retorno() { return *retorno_; }
    TMDFeRecibo& Recibo() { return *recibo_; }
    TMDFeConsulta& Consulta() { return *consulta_; }
    TMDFeEnvEvento& EnvEvento() { return *envEvento_; }
    TMDFeConsultaMDFeNaoEnc& ConsMDFeNaoEnc() { return *consNaoEnc_; }
    TDistribuicaoDFe& DistribuicaoDFe() { return *distribuicaoDFe_; }
    TMDFeEnvioWebService& EnvioWebService() { return *envioWebService_; }

    // Sends the loaded manifest (always synchronously); a batch receipt answered with 103 is
    // then polled. A service that answers false is raised through the component's
    // GerarException (false when the log handler marks it handled).
    bool Envia(const QString& aLote, bool aSincrono);
    bool Envia(std::int64_t aLote, bool aSincrono) {
        return Envia(QString::number(aLote), aSincrono);
    }
    // The open manifests of an issuer; a false answer is raised with the service's message.
    bool ConsultaMDFeNaoEnc(const QString& aCNPJCPF);

private:
    TFxMDFe* owner_;
    std::unique_ptr<TMDFeStatusServico> statusServico_;
    std::unique_ptr<TMDFeRecepcao> enviar_;
    std::unique_ptr<TMDFeRetRecepcao> retorno_;
    std::unique_ptr<TMDFeRecibo> recibo_;
    std::unique_ptr<TMDFeConsulta> consulta_;
    std::unique_ptr<TMDFeEnvEvento> envEvento_;
    std::unique_ptr<TMDFeConsultaMDFeNaoEnc> consNaoEnc_;
    std::unique_ptr<TDistribuicaoDFe> distribuicaoDFe_;
    std::unique_ptr<TMDFeEnvioWebService> envioWebService_;
};

}  // namespace transport::mdfe
