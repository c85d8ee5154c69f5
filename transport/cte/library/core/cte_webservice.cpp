#include "transport/cte/library/core/cte_webservice.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/linhas_log.h"
#include "transport/cte/library/core/fx_cte.h"

namespace transport::cte {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

}  // namespace

// ---- frame ----

TCTeWebService::TCTeWebService(TFxCTe* owner) : TDFeWebService(owner), fxCTe_(owner) {
    FPConfiguracoes = &owner->Configuracoes();
    PLayout = TLayOutCTe::LayCTeStatusServico;
    FPHeaderElement = QStringLiteral("cteCabecMsg");
    FPBodyElement = QStringLiteral("cteDadosMsg");
}

TConfiguracoesCTe& TCTeWebService::ConfiguracoesCTe() const {
    return fxCTe_->Configuracoes();
}

void TCTeWebService::Clear() {
    TDFeWebService::Clear();
    PStatus = TStatusFxCTe::stCTeIdle;
    if (fxCTe_)
        fxCTe_->SSL().UseCertificateHTTP = true;
}

void TCTeWebService::InicializarServico() {
    TDFeWebService::InicializarServico();
    fxCTe_->SetStatus(PStatus);
}

void TCTeWebService::FinalizarServico() {
    fxCTe_->SetStatus(TStatusFxCTe::stCTeIdle);
}

void TCTeWebService::DefinirURL() {
    double versao = VersaoCTeToDbl(ConfiguracoesCTe().Geral().VersaoDF());
    FPVersaoServico.clear();
    FPURL.clear();
    fxCTe_->LerServicoDeParams(PLayout, versao, FPURL);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

QString TCTeWebService::GerarVersaoDadosSoap() {
    if (FPVersaoServico.isEmpty())
        FPVersaoServico = fxCTe_->LerVersaoDeParams(PLayout);
    return QStringLiteral("<versaoDados>") + FPVersaoServico + QStringLiteral("</versaoDados>");
}

QString TCTeWebService::GerarCabecalhoSoap() {
    // The CT-e header carries the state before the version.
    return GerarUFSoap() + GerarVersaoDadosSoap();
}

// ---- service status ----

TCTeStatusServico::TCTeStatusServico(TFxCTe* owner) : TCTeWebService(owner) {
    Clear();
}

void TCTeStatusServico::Clear() {
    TCTeWebService::Clear();
    PStatus = TStatusFxCTe::stCTeStatusServico;
    PLayout = TLayOutCTe::LayCTeStatusServico;
    FPArqEnv = QStringLiteral("ped-sta");
    FPArqResp = QStringLiteral("sta");
    LimparStatus(FPConfiguracoes);
}

void TCTeStatusServico::DefinirServicoEAction() {
    FPServico = GerarNameSpaceWsdl() + (VersaoCTe400(ConfiguracoesCTe())
                                            ? QStringLiteral("CTeStatusServicoV4")
                                            : QStringLiteral("CteStatusServico"));
    FPSoapAction = FPServico + QStringLiteral("/cteStatusServicoCT");
}

void TCTeStatusServico::DefinirURL() {
    TCTeWebService::DefinirURL();
    FPHeaderElement = VersaoCTe400(ConfiguracoesCTe()) ? QString() : QStringLiteral("cteCabecMsg");
}

void TCTeStatusServico::DefinirDadosMsg() {
    const bool v4 = VersaoCTe400(ConfiguracoesCTe());
    dfe::TConsStatServ cons(
        FPVersaoServico, QStringLiteral("xmlns=\"") + fxCTe_->GetNameSpaceURI() + QLatin1Char('"'),
        v4 ? QStringLiteral("CTe") : QStringLiteral("Cte"), v4);
    cons.tpAmb = ConfiguracoesCTe().WebServices().Ambiente;
    cons.cUF = ConfiguracoesCTe().WebServices().UFCodigo();
    FPDadosMsg = cons.GerarXML();
}

bool TCTeStatusServico::TratarResposta() {
    FPRetWS = dfe::ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("cteStatusServicoCTResult"));
    FPRetWS.replace(QStringLiteral("retConsStatServCte"), QStringLiteral("retConsStatServCTe"));
    VerificarSemResposta();
    dfe::TRetConsStatServ ret{QStringLiteral("CTe")};
    ret.XmlRetorno = FPRetWS;
    if (!ret.LerXml())
        throw dfe::EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") +
                                   FPRetWS);
    LerStatus(ret, ConfiguracoesCTe());
    FPMsg = MsgStatus();
    return cStat == 107 || cStat == 113;
}

QString TCTeStatusServico::GerarMsgLog() {
    return MsgLogStatus();
}

QString TCTeStatusServico::GerarMsgErro(const std::exception&) {
    return MsgErroStatus();
}

// ---- generic request ----

TCTeEnvioWebService::TCTeEnvioWebService(TFxCTe* owner) : TCTeWebService(owner) {
    Clear();
}

void TCTeEnvioWebService::Clear() {
    TCTeWebService::Clear();
    // The request reports itself while it runs (the frame's Clear leaves the idle status).
    PStatus = TStatusFxCTe::stCTeEnvioWebService;
    // The caller's version stays: every call begins with Clear.
}

void TCTeEnvioWebService::DefinirURL() {
    FPURL = URLEnvio;
}

void TCTeEnvioWebService::DefinirServicoEAction() {
    FPServico = SoapActionEnvio;
    FPSoapAction = SoapActionEnvio;
}

void TCTeEnvioWebService::DefinirDadosMsg() {
    FPDadosMsg = XMLEnvio;
}

bool TCTeEnvioWebService::TratarResposta() {
    FPRetWS = dfe::ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("Body"));
    return true;
}

QString TCTeEnvioWebService::GerarMsgErro(const std::exception&) {
    return QStringLiteral("WebService: ") + FPServico + kCRLF +
           QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

QString TCTeEnvioWebService::GerarVersaoDadosSoap() {
    return QStringLiteral("<versaoDados>") + versao_ + QStringLiteral("</versaoDados>");
}

QString DataHoraCTe(const QDateTime& d) {
    return dfe::DataHoraLog(d);
}

bool VersaoCTe400(const TConfiguracoesCTe& c) {
    return c.Geral().VersaoDF() == TVersaoCTe::ve400;
}

}  // namespace transport::cte
