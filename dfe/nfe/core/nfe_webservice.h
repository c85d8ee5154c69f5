#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "dfe/base/core/ssl_types.h"
#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/webservice/core/dfe_webservice.h"

// The NF-e family's web services over the fiscal core's SOAP template: the frame every NF-e
// service derives from (the service address from the NF-e services table, no SOAP header from
// layout 4.00, the component's status during the call) and the set the component owns. The
// service status (consStatServ) is the simplest member.

namespace dfe::nfe {

class TFxNFe;
class TConfiguracoesNFe;

class TNFeWebService : public TDFeWebService {
public:
    explicit TNFeWebService(TFxNFe* owner);
    QString ClassName() const override { return QStringLiteral("TNFeWebService"); }
    void Clear() override;

    TStatusFxNFe Status() const { return PStatus; }
    TLayOut Layout() const { return PLayout; }
    // The model of an access key, else the configured one.
    TModeloDF ModeloDaChave(const QString& chave) const;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void FinalizarServico() override;
    QString GerarVersaoDadosSoap() override;
    TFxNFe& NFe() const { return *fxNFe_; }
    TConfiguracoesNFe& ConfiguracoesNFe() const;

    TSSLType OldSSLType = TSSLType::LT_TLSv1_2;
    QString OldHeaderElement;
    TStatusFxNFe PStatus = TStatusFxNFe::stIdle;
    TLayOut PLayout = TLayOut::LayNfeStatusServico;

private:
    TFxNFe* fxNFe_;
};

class TNFeStatusServico : public TNFeWebService {
public:
    explicit TNFeStatusServico(TFxNFe* owner);
    QString ClassName() const override { return QStringLiteral("TNFeStatusServico"); }
    void Clear() override;

    QString versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    int TMed = 0;
    QDateTime dhRetorno;
    QString xObs;

    // Host of the shared Rio Grande do Sul server whose clock answers an hour ahead outside
    // daylight saving; empty (the default) turns the correction off.
    QString HostAjusteHorario;

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& e) override;
};

// The NF-e service objects of one component, reused for every call.
class TWebServices {
public:
    explicit TWebServices(TFxNFe* owner);
    ~TWebServices();
    TWebServices(const TWebServices&) = delete;
    TWebServices& operator=(const TWebServices&) = delete;

    TFxNFe& FxNFe() const { return *owner_; }
    TNFeStatusServico& StatusServico() { return *statusServico_; }

private:
    TFxNFe* owner_;
    std::unique_ptr<TNFeStatusServico> statusServico_;
};

}  // namespace dfe::nfe
