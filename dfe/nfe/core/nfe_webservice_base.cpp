#include "dfe/nfe/core/nfe_webservice_base.h"

#include <iterator>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/linhas_log.h"

namespace dfe::nfe {

namespace {

using S = TStatusFxNFe;
using L = TLayOut;

// Indexed by TServicoNFe.
const TDefServicoNFe kServicos[] = {
    {.status = S::stNFeStatusServico,
     .layout = L::LayNfeStatusServico,
     .arqEnv = "ped-sta",
     .arqResp = "sta",
     .servico = "NFeStatusServico4",
     .acao = "/nfeStatusServicoNF",
     .servicoAntigo = "NfeStatusServico2",
     .servicoBA = "NfeStatusServico",
     .acaoBA = "/NfeStatusServicoNF",
     .nomeErro = "Consulta Status serviço",
     .resultados = {"nfeStatusServicoNF2Result", "NfeStatusServicoNFResult", "nfeResultMsg"}},
    {.status = S::stNFeRecepcao,
     .layout = L::LayNfeRecepcao,
     .arqEnv = "env-lot",
     .arqResp = "rec",
     .servico = "NFeAutorizacao4",
     .acao = "/nfeAutorizacaoLote",
     .servicoLote = "NfeRecepcao2",
     .servicoAntigo = "NfeAutorizacao",
     .resultados = {"nfeAutorizacaoLoteResult", "nfeAutorizacaoResult",
                    "nfeAutorizacaoLoteZipResult", "nfeResultMsg", "nfeResultMsgZip",
                    "nfeRecepcaoLote2Result"}},
    {.status = S::stNFeRetRecepcao,
     .layout = L::LayNfeRetRecepcao,
     .arqEnv = "ped-rec",
     .arqResp = "pro-rec",
     .servico = "NFeRetAutorizacao4",
     .acao = "/nfeRetAutorizacaoLote",
     .servicoLote = "NfeRetRecepcao2",
     .servicoAntigo = "NfeRetAutorizacao",
     .resultados = {"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult", "nfeResultMsg",
                    "nfeRetRecepcao2Result"}},
    {.status = S::stNFeEvento,
     .layout = L::LayNFeEvento,
     .arqEnv = "ped-eve",
     .arqResp = "eve",
     .servico = "NFeRecepcaoEvento4",
     .acao = "/nfeRecepcaoEvento",
     .servicoAntigo = "RecepcaoEvento",
     .resultados = {"nfeRecepcaoEventoResult", "nfeRecepcaoEventoNFResult", "nfeResultMsg"}},
    {.status = S::stNFeConsulta,
     .layout = L::LayNfeConsulta,
     .arqEnv = "ped-sit",
     .arqResp = "sit",
     .servico = "NFeConsultaProtocolo4",
     .acao = "/nfeConsultaNF",
     .servicoAntigo = "NfeConsulta2",
     .servicoBA = "NfeConsulta",
     .acaoBA = "",
     .resultados = {"NfeConsultaNF2Result", "NfeConsultaNFResult", "nfeResultMsg"}},
    {.status = S::stNFeInutilizacao,
     .layout = L::LayNfeInutilizacao,
     .arqEnv = "ped-inu",
     .arqResp = "inu",
     .servico = "NFeInutilizacao4",
     .acao = "/nfeInutilizacaoNF",
     .servicoAntigo = "NfeInutilizacao2",
     .servicoBA = "NfeInutilizacao",
     .acaoBA = "/NfeInutilizacao",
     .baSemServico = true,
     .resultados = {"nfeInutilizacaoNF2Result", "nfeInutilizacaoNFResult", "nfeResultMsg"}},
    {.status = S::stNFeCadastro,
     .layout = L::LayNfeCadastro,
     .arqEnv = "ped-cad",
     .arqResp = "cad",
     .servico = "CadConsultaCadastro4",
     .acao = "/consultaCadastro",
     .servicoAntigo = "CadConsultaCadastro2",
     .resultados = {"consultaCadastroResult", "consultaCadastro2Result", "nfeResultMsg",
                    "consultaCadastro4Result"}},
    {.status = S::stDistDFeInt,
     .layout = L::LayDistDFeInt,
     .arqEnv = "con-dist-dfe",
     .arqResp = "dist-dfe",
     .servico = "NFeDistribuicaoDFe",
     .acao = "/nfeDistDFeInteresse",
     .fixo = true,
     .nomeErro = "Distribuição de DFe",
     .resultados = {"nfeDistDFeInteresseResult", "nfeResultMsg"}},
    {.status = S::stObterDFe,
     .layout = L::LayNFCeListagemChaves,
     .arqEnv = "ped-obter",
     .arqResp = "obter",
     .servico = "NFCeListagemChaves",
     .acao = "/nfceListagemChaves",
     .fixo = true,
     .nomeErro = "Obter DFe (SAE NFC-e)",
     .resultados = {"nfeResultMsg"}},
    {.status = S::stObterDFe,
     .layout = L::LayNFCeListagemChaves,
     .arqEnv = "ped-obter-lst",
     .arqResp = "obter-lst",
     .servico = "NFCeListagemChaves",
     .acao = "/nfceListagemChaves",
     .fixo = true,
     .nomeErro = "Obter DFe (SAE NFC-e)",
     .resultados = {"nfeResultMsg"}},
    {.status = S::stObterDFe,
     .layout = L::LayNFCeDownloadXML,
     .arqEnv = "ped-obter-xml",
     .arqResp = "obter-xml",
     .servico = "NFCeDownloadXML",
     .acao = "/nfceDownloadXML",
     .fixo = true,
     .nomeErro = "Obter DFe (SAE NFC-e)",
     .resultados = {"nfeResultMsg"}},
    {.status = S::stAdmCSCNFCe,
     .layout = L::LayAdministrarCSCNFCe,
     .arqEnv = "ped-csc",
     .arqResp = "csc",
     .servico = "CscNFCe",
     .acao = "/admCscNFCe",
     .fixo = true,
     .nomeErro = "Administrar CSC da NFC-e",
     .resultados = {"admCscNFCeResult"}},
};

static_assert(std::size(kServicos) == static_cast<std::size_t>(TServicoNFe::AdministrarCSC) + 1);

}  // namespace

const TDefServicoNFe& DefServicoNFe(TServicoNFe servico) {
    return kServicos[static_cast<std::size_t>(servico)];
}

QString NsAtributoNFe() {
    return QStringLiteral("xmlns=\"") + QString::fromLatin1(kNameSpaceNFe) + QLatin1Char('"');
}

QString SoDigitos(const QString& t) {
    for (const QChar c : t)
        if (!c.isDigit())
            return QString();
    return t;
}

void ProtocolosRecebidos(const QString& texto, TProtDFeCollection& prots) {
    const QStringList r = util::ElementosComoRecebidos(texto, QStringLiteral("protNFe"));
    if (r.size() != prots.Count())
        return;
    for (int i = 0; i < prots.Count(); ++i)
        if (!r.at(i).isEmpty())
            prots.Items(i).XMLprotDFe = r.at(i);
}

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

QString TNFeWebService::GerarMsgErro(const std::exception& e) {
    if (!def_ || !def_->nomeErro)
        return TDFeWebService::GerarMsgErro(e);
    return MsgErroInoperante(QString::fromUtf8(def_->nomeErro));
}

void TNFeWebService::UsarServico(TServicoNFe servico) {
    def_ = &DefServicoNFe(servico);
    PStatus = def_->status;
    PLayout = def_->layout;
    FPArqEnv = QString::fromLatin1(def_->arqEnv);
    FPArqResp = QString::fromLatin1(def_->arqResp);
}

void TNFeWebService::DefinirServicoEAction() {
    DefinirServicoDaTabela(ConfiguracoesNFe().Geral().VersaoDF());
}

void TNFeWebService::DefinirServicoDaTabela(TVersaoDF versao) {
    if (!def_) {
        TDFeWebService::DefinirServicoEAction();
        return;
    }
    const TDefServicoNFe& s = *def_;
    const QString ns = GerarNameSpaceWsdl();
    const auto nome = [&ns](const char* n) { return ns + QString::fromLatin1(n); };
    if (s.fixo) {
        FPServico = nome(s.servico);
        FPSoapAction = FPServico + QString::fromLatin1(s.acao);
    } else if (s.servicoLote && PLayout == s.layout) {
        FPServico = nome(s.servicoLote);
        FPSoapAction = FPServico;
    } else if (versao >= TVersaoDF::ve400) {
        if (FPServico.isEmpty())
            FPServico = nome(s.servico);
        if (FPSoapAction.isEmpty())
            FPSoapAction = FPServico + QString::fromLatin1(s.acao);
    } else if (s.servicoBA && Bahia310()) {
        if (!s.baSemServico || FPServico.isEmpty())
            FPServico = nome(s.servicoBA);
        FPSoapAction = FPServico + QString::fromLatin1(s.acaoBA);
    } else {
        FPServico = nome(s.servicoAntigo);
        FPSoapAction = FPServico;
    }
}

bool TNFeWebService::Bahia310() const {
    const TGeralConfNFe& g = ConfiguracoesNFe().Geral();
    return ConfiguracoesNFe().WebServices().UFCodigo() == 29 && g.ModeloDF() == TModeloDF::moNFe &&
           g.VersaoDF() == TVersaoDF::ve310 && g.FormaEmissao == TFxTipoEmissao::teNormal;
}

void TNFeWebService::LerEndereco(const QString& prefixo, const QString& secao,
                                 TFxTipoAmbiente ambiente, double versao) {
    FPVersaoServico.clear();
    FPURL.clear();
    fxNFe_->TFxDFe::LerServicoDeParams(prefixo, secao, ambiente, LayOutToServico(PLayout), versao,
                                       FPURL, FPServico, FPSoapAction);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TNFeWebService::AmbienteConfigurado(TFxTipoAmbiente& ambiente, int& uf) const {
    if (!FPConfiguracoes)
        return;
    ambiente = FPConfiguracoes->WebServices().Ambiente;
    uf = FPConfiguracoes->WebServices().UFCodigo();
}

QString TNFeWebService::SecaoDaEmissao(const QString& uf) const {
    switch (ConfiguracoesNFe().Geral().FormaEmissao) {
        case TFxTipoEmissao::teSVCAN:
            return QStringLiteral("SVC-AN");
        case TFxTipoEmissao::teSVCRS:
            return QStringLiteral("SVC-RS");
        default:
            return uf;
    }
}

void TNFeWebService::LerResultado() {
    FPRetWS.clear();
    if (def_)
        for (const char* nome : def_->resultados) {
            if (!nome)
                break;
            FPRetWS = ExtrairConteudoResposta(FPRetornoWS, QString::fromLatin1(nome));
            if (!FPRetWS.isEmpty())
                break;
        }
    VerificarSemResposta();
}

void TNFeWebService::RecusarSeInvalida(bool lido) const {
    if (!lido)
        throw EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") + FPRetWS);
}

TVersaoDF TNFeWebService::VersaoDoLote(TNotasFiscais& notas) const {
    bool ok = false;
    return notas.Count() > 0 ? DblToVersaoDF(ok, notas.Items(0).NFe().infNFe.Versao)
                             : ConfiguracoesNFe().Geral().VersaoDF();
}

void TNFeWebService::CabecalhoDaVersao(TVersaoDF versao) {
    FPHeaderElement = versao < TVersaoDF::ve400 ? OldHeaderElement : QString();
}

void TNFeWebService::ConferirLote(TNotasFiscais& notas, TModeloDF& modelo, int& uf,
                                  bool& semIE) const {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    modelo = c.Geral().ModeloDF();
    uf = c.WebServices().UFCodigo();
    semIE = false;
    if (notas.Count() == 0)
        return;
    const TNFe& n = notas.Items(0).NFe();
    bool ok = false;
    modelo = StrToModeloDF(ok, QString::number(n.Ide.modelo));
    uf = n.Ide.cUF;
    semIE = n.Emit.IE.trimmed().isEmpty();
    if (n.Ide.tpAmb != c.WebServices().Ambiente)
        throw EFxNFeException(
            QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                           "(Configuracoes.WebServices.Ambiente)"));
}

}  // namespace dfe::nfe
