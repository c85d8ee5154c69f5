#pragma once

#include <QString>
#include <cstdint>
#include <memory>

// The web services a transport component (CT-e, MDF-e) holds: the service status, the reception
// with its receipt poll and single receipt query, the situation query, the event request, the
// distribution and the generic sender, each made for the component's document list or event
// batch; and the sending of the loaded documents. Each family adds its own services. The
// sending is defined in servicos_transporte_impl.h, instantiated by the family's services
// source, where every service is complete.

namespace transport::webservice {

template <class TComp, class TStatus, class TEnviar, class TRetorno, class TRecibo, class TConsulta,
          class TEvento, class TDistribuicao, class TEnvio>
class TServicosTransporte {
public:
    // sempreNaChamada: every reception is answered in the same call, a synchronous one or not.
    template <class Lista, class Evento>
    TServicosTransporte(TComp* owner, Lista& lista, Evento& evento, bool sempreNaChamada)
        : sempreNaChamada_(sempreNaChamada),
          owner_(owner),
          statusServico_(std::make_unique<TStatus>(owner)),
          enviar_(std::make_unique<TEnviar>(owner, lista)),
          retorno_(std::make_unique<TRetorno>(owner, lista)),
          recibo_(std::make_unique<TRecibo>(owner, lista)),
          consulta_(std::make_unique<TConsulta>(owner, lista)),
          envEvento_(std::make_unique<TEvento>(owner, evento)),
          distribuicaoDFe_(std::make_unique<TDistribuicao>(owner)),
          envioWebService_(std::make_unique<TEnvio>(owner)) {}
    ~TServicosTransporte() = default;
    TServicosTransporte(const TServicosTransporte&) = delete;
    TServicosTransporte& operator=(const TServicosTransporte&) = delete;

    TStatus& StatusServico() { return *statusServico_; }
    TEnviar& Enviar() { return *enviar_; }
    TRetorno& Retorno() { return *retorno_; }
    TRecibo& Recibo() { return *recibo_; }
    TConsulta& Consulta() { return *consulta_; }
    TEvento& EnvEvento() { return *envEvento_; }
    TDistribuicao& DistribuicaoDFe() { return *distribuicaoDFe_; }
    TEnvio& EnvioWebService() { return *envioWebService_; }

    // The reception of the loaded documents and, for a batch answered with a receipt (103), its
    // poll. An answer in the same call (a synchronous send, or every send of a family answered
    // so) without a batch receipt ends it: a poll without a receipt would send an invalid
    // request. True, or the failing request's Msg raised through the component's
    // GerarException (false when the log handler marks it handled).
    bool Envia(const QString& aLote, bool aSincrono);
    bool Envia(std::int64_t aLote, bool aSincrono) {
        return Envia(QString::number(aLote), aSincrono);
    }

protected:
    // A request run; a refusal's Msg is raised through the component (false when the log
    // handler marks it handled).
    template <class Servico>
    bool ExecutarServico(Servico& s) {
        if (s.Executar())
            return true;
        owner_->GerarException(s.Msg());
        return false;
    }

private:
    bool sempreNaChamada_;

protected:
    TComp* owner_;
    std::unique_ptr<TStatus> statusServico_;
    std::unique_ptr<TEnviar> enviar_;
    std::unique_ptr<TRetorno> retorno_;
    std::unique_ptr<TRecibo> recibo_;
    std::unique_ptr<TConsulta> consulta_;
    std::unique_ptr<TEvento> envEvento_;
    std::unique_ptr<TDistribuicao> distribuicaoDFe_;
    std::unique_ptr<TEnvio> envioWebService_;
};

}  // namespace transport::webservice
