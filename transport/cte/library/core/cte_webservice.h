#pragma once

#include <QDateTime>
#include <QString>

#include "dfe/webservice/core/dfe_webservice.h"
#include "dfe/webservice/core/status_servico.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"
#include "transport/cte/library/conversions/core/servicos_cte.h"

// What every CT-e web-service request shares, on the fiscal core's request template: the
// component's status while it runs, the endpoint of its layout for the configured model,
// emission form and environment, the SOAP header of 3.00 (cUF then versaoDados; none with
// 4.00); and the service-status request.

namespace transport::cte {

class TFxCTe;
class TConfiguracoesCTe;

// A date and time as the requests' logs and answers show it ("dd/MM/yyyy HH:mm:ss"); empty
// when invalid.
QString DataHoraCTe(const QDateTime& d);
// Whether the settings ask for layout 4.00.
bool VersaoCTe400(const TConfiguracoesCTe& c);

class TCTeWebService : public dfe::TDFeWebService {
public:
    explicit TCTeWebService(TFxCTe* owner);
    QString ClassName() const override { return QStringLiteral("TCTeWebService"); }
    void Clear() override;

    TStatusFxCTe Status() const { return PStatus; }
    TLayOutCTe Layout() const { return PLayout; }

protected:
    TConfiguracoesCTe& ConfiguracoesCTe() const;
    void InicializarServico() override;
    void FinalizarServico() override;
    // The address and version of PLayout, through the component's lookup.
    void DefinirURL() override;
    QString GerarVersaoDadosSoap() override;
    QString GerarCabecalhoSoap() override;

    TFxCTe* fxCTe_;
    TStatusFxCTe PStatus = TStatusFxCTe::stCTeIdle;
    TLayOutCTe PLayout = TLayOutCTe::LayCTeStatusServico;
};

class TCTeStatusServico : public TCTeWebService, public dfe::TRespostaStatusServico {
public:
    explicit TCTeStatusServico(TFxCTe* owner);
    QString ClassName() const override { return QStringLiteral("TCTeStatusServico"); }
    void Clear() override;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& e) override;
};

// A caller's own message sent unchanged (not signed, not validated) to its own address with its
// own action; the answer is the SOAP body's content.
class TCTeEnvioWebService : public TCTeWebService {
public:
    explicit TCTeEnvioWebService(TFxCTe* owner);
    QString ClassName() const override { return QStringLiteral("TCTeEnvioWebService"); }
    void Clear() override;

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

}  // namespace transport::cte
