#pragma once

#include <QString>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/conversao.h"
#include "dfe/webservice/core/dfe_webservice.h"

// What the web-service requests of the transport documents (CT-e, MDF-e) share, on the fiscal
// core's request template: the component's status while a request runs, the endpoint of a layout
// through the component's lookup, the SOAP header with cUF then versaoDados, and the generic
// sender of a caller's own message. Each family names its types and texts in a description F:
//   Componente, Configuracoes, Status, Layout      the family's component and its enumerations
//   kOcioso, kEnvio                                the idle status and the generic sender's
//   kLayoutInicial                                 the layout a new request starts with
//   kCabecalho, kCorpo                             the SOAP header and body elements
//   VersaoConfigurada(configuracoes)               the configured layout version as a number
// The members are defined in webservice_transporte_impl.h, which only the family's own source
// includes, where it instantiates them for its description.

namespace transport::webservice {

// The message of the generic sender's failed call: "WebService: <service>" and the advice.
QString MsgErroEnvio(const QString& servico);

template <class F>
class TWebServiceTransporte : public dfe::TDFeWebService {
public:
    using TComponente = typename F::Componente;
    using TConfiguracoesFamilia = typename F::Configuracoes;
    using TStatusFamilia = typename F::Status;
    using TLayoutFamilia = typename F::Layout;

    // The request's own status (the component's while it runs) and layout, which every Clear
    // gives it again.
    explicit TWebServiceTransporte(TComponente* owner, TStatusFamilia status = F::kOcioso,
                                   TLayoutFamilia layout = F::kLayoutInicial);
    // The request's own status and layout; the client certificate goes with the HTTP call.
    void Clear() override;

    TStatusFamilia Status() const { return PStatus; }
    TLayoutFamilia Layout() const { return PLayout; }

protected:
    // The answer's text (the service's, or another one taken out of it) given to its reader and
    // read; an unreadable answer raises "Resposta inválida do webservice:" with the service's.
    template <class Ret>
    void LerRetornoDoServico(Ret& ret) {
        LerRetornoDoServico(ret, this->FPRetWS);
    }
    template <class Ret>
    void LerRetornoDoServico(Ret& ret, const QString& texto) {
        ret.XmlRetorno = texto;
        if (!ret.LerXml())
            throw dfe::EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") +
                                       this->FPRetWS);
    }
    // The names of the request's sent and received files.
    void NomearArquivos(const char* envio, const char* resposta) {
        this->FPArqEnv = QString::fromLatin1(envio);
        this->FPArqResp = QString::fromLatin1(resposta);
    }
    TConfiguracoesFamilia& ConfiguracoesFamilia() const;
    // The request's status on the component while it runs, idle afterwards.
    void InicializarServico() override;
    void FinalizarServico() override;
    // The address and version of PLayout, through the component's lookup.
    void DefinirURL() override;
    // The version of the service, looked up for PLayout when none was set.
    QString GerarVersaoDadosSoap() override;
    // The state before the version.
    QString GerarCabecalhoSoap() override;
    // Namespace and action of a service: the WSDL namespace + name, + the action's suffix.
    void DefinirServico(const QString& nome, const QString& acao);
    // The WSDL name of the request's service and the suffix of its action, the same at every
    // call; a request that names none defines its own.
    void NomearServico(const char* nome, const char* acao) {
        nomeServico_ = nome;
        acaoServico_ = acao;
    }
    // The named service's namespace and action.
    void DefinirServicoEAction() override;
    // The address and version of a service in one section of the endpoint table (model prefix,
    // state or server, environment) at a layout version.
    void LocalizarEndereco(const QString& modelo, const QString& uf, dfe::TFxTipoAmbiente ambiente,
                           const QString& servico, double versao);

    TComponente* componente_;
    TStatusFamilia PStatus = F::kOcioso;
    TLayoutFamilia PLayout = F::kLayoutInicial;
    const char* nomeServico_ = nullptr;
    const char* acaoServico_ = nullptr;

private:
    TStatusFamilia statusProprio_;
    TLayoutFamilia layoutProprio_;
};

// A caller's own message sent unchanged (not signed, not validated) to its own address with its
// own action as the service name and action; the answer is the SOAP body's content.
template <class Base, class F>
class TEnvioWebServiceTransporte : public Base {
public:
    // The request reports itself while it runs; the caller's version stays (every call begins
    // with Clear).
    explicit TEnvioWebServiceTransporte(typename F::Componente* owner);

    QString XMLEnvio;
    QString URLEnvio;
    QString SoapActionEnvio;
    // The version its header's versaoDados carries; kept from call to call.
    QString Versao() const { return versao_; }
    void SetVersao(const QString& v) { versao_ = v; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgErro(const std::exception& e) override;
    QString GerarVersaoDadosSoap() override;

private:
    QString versao_;
};

}  // namespace transport::webservice
