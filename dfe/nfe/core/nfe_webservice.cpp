#include "dfe/nfe/core/nfe_webservice.h"

#include <QUrl>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString DataHora(const QDateTime& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString NsAtributo() {
    return QStringLiteral("xmlns=\"") + QString::fromLatin1(kNameSpaceNFe) + QLatin1Char('"');
}

}  // namespace

// ---- frame ----

TNFeWebService::TNFeWebService(TFxNFe* owner) : TDFeWebService(owner), fxNFe_(owner) {
    FPConfiguracoes = &owner->Configuracoes();
    PLayout = TLayOut::LayNfeStatusServico;
}

TConfiguracoesNFe& TNFeWebService::ConfiguracoesNFe() const {
    return fxNFe_->Configuracoes();
}

void TNFeWebService::Clear() {
    TDFeWebService::Clear();
    PStatus = TStatusFxNFe::stIdle;
    if (fxNFe_)
        fxNFe_->SSL().UseCertificateHTTP = true;
}

TModeloDF TNFeWebService::ModeloDaChave(const QString& chave) const {
    if (!chave.trimmed().isEmpty()) {
        bool ok = false;
        const TModeloDF m = StrToModeloDF(ok, util::ExtrairModeloChaveAcesso(chave.trimmed()));
        if (ok)
            return m;
    }
    return ConfiguracoesNFe().Geral().ModeloDF();
}

void TNFeWebService::InicializarServico() {
    TDFeWebService::InicializarServico();
    OldSSLType = fxNFe_->SSL().SSLType;
    OldHeaderElement = FPHeaderElement;
    if (ConfiguracoesNFe().Geral().VersaoDF() > TVersaoDF::ve310)
        FPHeaderElement.clear();
    fxNFe_->SetStatus(PStatus);
}

void TNFeWebService::FinalizarServico() {
    fxNFe_->SSL().SSLType = OldSSLType;
    FPHeaderElement = OldHeaderElement;
    fxNFe_->SetStatus(TStatusFxNFe::stIdle);
}

void TNFeWebService::DefinirURL() {
    FPVersaoServico.clear();
    FPURL.clear();
    FPServico.clear();
    FPSoapAction.clear();
    double versao = 0;
    fxNFe_->LerServicoDeParams(PLayout, versao, FPURL, FPServico, FPSoapAction);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

QString TNFeWebService::GerarVersaoDadosSoap() {
    if (FPVersaoServico.isEmpty())
        FPVersaoServico = fxNFe_->LerVersaoDeParams(PLayout);
    return QStringLiteral("<versaoDados>") + FPVersaoServico + QStringLiteral("</versaoDados>");
}

// ---- service status ----

TNFeStatusServico::TNFeStatusServico(TFxNFe* owner) : TNFeWebService(owner) {
    Clear();
}

void TNFeStatusServico::Clear() {
    TNFeWebService::Clear();
    PStatus = TStatusFxNFe::stNFeStatusServico;
    PLayout = TLayOut::LayNfeStatusServico;
    FPArqEnv = QStringLiteral("ped-sta");
    FPArqResp = QStringLiteral("sta");
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    xObs.clear();
    cStat = 0;
    dhRecbto = QDateTime();
    TMed = 0;
    dhRetorno = QDateTime();
    if (FPConfiguracoes) {
        tpAmb = FPConfiguracoes->WebServices().Ambiente;
        cUF = FPConfiguracoes->WebServices().UFCodigo();
    }
}

void TNFeStatusServico::DefinirServicoEAction() {
    const TGeralConfNFe& g = ConfiguracoesNFe().Geral();
    const QString n = GerarNameSpaceWsdl();
    if (g.VersaoDF() < TVersaoDF::ve400) {
        if (ConfiguracoesNFe().WebServices().UFCodigo() == 29 && g.ModeloDF() == TModeloDF::moNFe &&
            g.VersaoDF() == TVersaoDF::ve310 && g.FormaEmissao == TFxTipoEmissao::teNormal) {
            FPServico = n + QStringLiteral("NfeStatusServico");
            FPSoapAction = FPServico + QStringLiteral("/NfeStatusServicoNF");
        } else {
            FPServico = n + QStringLiteral("NfeStatusServico2");
            FPSoapAction = FPServico;
        }
        return;
    }
    if (FPServico.isEmpty())
        FPServico = n + QStringLiteral("NFeStatusServico4");
    if (FPSoapAction.isEmpty())
        FPSoapAction = FPServico + QStringLiteral("/nfeStatusServicoNF");
}

void TNFeStatusServico::DefinirDadosMsg() {
    TConsStatServ cons(FPVersaoServico, NsAtributo(), QString(), true);
    cons.tpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    cons.cUF = ConfiguracoesNFe().WebServices().UFCodigo();
    FPDadosMsg = cons.GerarXML();
}

bool TNFeStatusServico::TratarResposta() {
    for (const char* elemento :
         {"nfeStatusServicoNF2Result", "NfeStatusServicoNFResult", "nfeResultMsg"}) {
        FPRetWS = ExtrairConteudoResposta(FPRetornoWS, QString::fromLatin1(elemento));
        if (!FPRetWS.isEmpty())
            break;
    }
    VerificarSemResposta();
    TRetConsStatServ ret{QString()};
    ret.XmlRetorno = FPRetWS;
    if (!ret.LerXml())
        throw EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") + FPRetWS);
    versao = ret.versao;
    tpAmb = ret.tpAmb;
    verAplic = ret.verAplic;
    cStat = ret.cStat;
    xMotivo = ret.xMotivo;
    cUF = ret.cUF;
    dhRecbto = ret.dhRecbto;
    // The shared server's clock answers an hour ahead outside daylight saving.
    if (!HostAjusteHorario.isEmpty() && FPURL.contains(HostAjusteHorario, Qt::CaseInsensitive) &&
        dhRecbto.isValid() && std::abs(dhRecbto.secsTo(QDateTime::currentDateTime())) > 50 * 60 &&
        !platform::fxutil::FusoHorarioUF(platform::fxutil::UFDoCodigoIBGE(cUF))
             .isDaylightTime(dhRecbto))
        dhRecbto = dhRecbto.addSecs(-3600);
    TMed = ret.tMed;
    dhRetorno = ret.dhRetorno;
    xObs = ret.xObs;
    FPMsg = xMotivo + kCRLF + xObs;
    if (ConfiguracoesNFe().WebServices().AjustaAguardaConsultaRet)
        ConfiguracoesNFe().WebServices().AguardarConsultaRet = static_cast<unsigned>(TMed) * 1000;
    return cStat == 107;
}

QString TNFeStatusServico::GerarMsgLog() {
    return QStringLiteral("Versão Layout: %1 ").arg(versao) + kCRLF +
           QStringLiteral("Ambiente: %1").arg(TipoAmbienteToStr(tpAmb)) + kCRLF +
           QStringLiteral("Versão Aplicativo: %1 ").arg(verAplic) + kCRLF +
           QStringLiteral("Status Código: %1").arg(cStat) + kCRLF +
           QStringLiteral("Status Descrição: %1").arg(xMotivo) + kCRLF +
           QStringLiteral("UF: %1").arg(platform::fxutil::UFDoCodigoIBGE(cUF)) + kCRLF +
           QStringLiteral("Recebimento: %1").arg(DataHora(dhRecbto)) + kCRLF +
           QStringLiteral("Tempo Médio: %1").arg(TMed) + kCRLF +
           QStringLiteral("Retorno: %1").arg(DataHora(dhRetorno)) + kCRLF +
           QStringLiteral("Observação: %1").arg(xObs) + kCRLF;
}

QString TNFeStatusServico::GerarMsgErro(const std::exception&) {
    return QStringLiteral("WebService Consulta Status serviço:") + kCRLF +
           QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

// ---- the set ----

TWebServices::TWebServices(TFxNFe* owner)
    : owner_(owner), statusServico_(std::make_unique<TNFeStatusServico>(owner)) {}

TWebServices::~TWebServices() = default;

}  // namespace dfe::nfe
