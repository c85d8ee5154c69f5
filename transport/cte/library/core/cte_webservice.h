#pragma once

#include <QDateTime>
#include <QString>

#include "dfe/webservice/core/dfe_webservice.h"
#include "dfe/webservice/core/status_servico.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/conversions/core/servicos_cte.h"
#include "transport/shared/webservice/core/status_servico_transporte.h"
#include "transport/shared/webservice/core/webservice_transporte.h"

// What every CT-e web-service request shares, on the fiscal core's request template: the
// component's status while it runs, the endpoint of its layout for the configured model,
// emission form and environment, the SOAP header of 3.00 (cUF then versaoDados; none with
// 4.00); and the service-status request.

namespace transport::cte {

class TFxCTe;
class TConfiguracoesCTe;
class TConhecimentos;

// A date and time as the requests' logs and answers show it ("dd/MM/yyyy HH:mm:ss"); empty
// when invalid.
QString DataHoraCTe(const QDateTime& d);
// Whether the settings ask for layout 4.00.
bool VersaoCTe400(const TConfiguracoesCTe& c);

// The CT-e's names for the transport families' request frame, which every other request's
// names extend.
struct TFamiliaWebServiceCTe {
    using Componente = TFxCTe;
    using Configuracoes = TConfiguracoesCTe;
    using Lista = TConhecimentos;
    using Excecao = EFxCTeException;
    static constexpr const char* kSigla = "CTe";
    using Status = TStatusFxCTe;
    using Layout = TLayOutCTe;
    static constexpr Status kOcioso = TStatusFxCTe::stCTeIdle;
    static constexpr Status kEnvio = TStatusFxCTe::stCTeEnvioWebService;
    static constexpr Layout kLayoutInicial = TLayOutCTe::LayCTeStatusServico;
    static constexpr const char* kCabecalho = "cteCabecMsg";
    static constexpr const char* kCorpo = "cteDadosMsg";
    static double VersaoConfigurada(const TConfiguracoesCTe& c);
};

class TCTeWebService : public webservice::TWebServiceTransporte<TFamiliaWebServiceCTe> {
public:
    explicit TCTeWebService(TFxCTe* owner, TStatusFxCTe status = TFamiliaWebServiceCTe::kOcioso,
                            TLayOutCTe layout = TFamiliaWebServiceCTe::kLayoutInicial)
        : TWebServiceTransporte(owner, status, layout) {}
    QString ClassName() const override { return QStringLiteral("TCTeWebService"); }

protected:
    TConfiguracoesCTe& ConfiguracoesCTe() const { return ConfiguracoesFamilia(); }
    using TWebServiceTransporte::NomearServico;
    // A service with another WSDL name from layout 4.00 on.
    void NomearServico(const char* nome, const char* acao, const char* nomeV4) {
        NomearServico(nome, acao);
        nomeV4_ = nomeV4;
    }
    // The service's 4.00 name when the settings ask for that layout.
    void DefinirServicoEAction() override;
    // The address of PLayout for the sending at a version: the first document's section (model,
    // server) in the configured environment, which the first document must have; the
    // environment is given back as the answer's.
    void LocalizarEnvio(TConhecimentos& lista, TVersaoCTe versao, dfe::TFxTipoAmbiente& tpAmb);

private:
    const char* nomeV4_ = nullptr;
};

// The CT-e's names for the service-status request.
struct TFamiliaStatusCTe : TFamiliaWebServiceCTe {
    static constexpr TStatusFxCTe kStatus = TStatusFxCTe::stCTeStatusServico;
    static constexpr TLayOutCTe kLayout = TLayOutCTe::LayCTeStatusServico;
    static constexpr const char* kResultado = "cteStatusServicoCTResult";
    // Older authorities answer retConsStatServCte.
    static void AjustarResposta(QString& texto) {
        texto.replace(QStringLiteral("retConsStatServCte"), QStringLiteral("retConsStatServCTe"));
    }
    // 107 or 113 stand for a service in operation.
    static bool EmOperacao(int cStat) { return cStat == 107 || cStat == 113; }
};

class TCTeStatusServico
    : public webservice::TStatusServicoTransporte<TCTeWebService, TFamiliaStatusCTe> {
public:
    explicit TCTeStatusServico(TFxCTe* owner) : TStatusServicoTransporte(owner) {
        NomearServico("CteStatusServico", "/cteStatusServicoCT", "CTeStatusServicoV4");
    }
    QString ClassName() const override { return QStringLiteral("TCTeStatusServico"); }

protected:
    void DefinirURL() override;
    void DefinirDadosMsg() override;
};

// A caller's own message sent unchanged (not signed, not validated) to its own address with its
// own action; the answer is the SOAP body's content.
class TCTeEnvioWebService
    : public webservice::TEnvioWebServiceTransporte<TCTeWebService, TFamiliaWebServiceCTe> {
public:
    using TEnvioWebServiceTransporte::TEnvioWebServiceTransporte;
    QString ClassName() const override { return QStringLiteral("TCTeEnvioWebService"); }
};

}  // namespace transport::cte
