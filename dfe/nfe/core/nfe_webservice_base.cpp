/*
 * Gives the NF-e services their common behaviour on top of the SOAP template, driven by one table
 * row per service. UsarServico points def_ at the row; the naming of service and action, the
 * reading of the result and the error message then work from it. DefinirURL has to run before
 * DefinirServicoEAction, because from layout 4.00 names found with the address take precedence
 * over the row's. InicializarServico saves the SSL type and SOAP header that FinalizarServico puts
 * back, which lets one object serve many calls.
 */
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

// The NFC-e key list and download of the SAE NFC-e: fixed names, one name in the message of a
// failed call and one result element.
constexpr TDefServicoNFe SaeNFCe(TLayOut layout, const char* arqEnv, const char* arqResp,
                                 const char* servico, const char* acao) {
    // The true sets `fixo`, so DefinirServicoDaTabela takes these names for every layout version
    // and does not reach the empty older and Bahia groups.
    return {{S::stObterDFe, layout, arqEnv, arqResp},
            {servico, acao, true},
            {},
            {},
            "Obter DFe (SAE NFC-e)",
            {"nfeResultMsg"}};
}

// Indexed by TServicoNFe: files, names from 4.00, older names, Bahia's 3.10 names, the name in
// the message of a failed call and the answer's result elements.
const TDefServicoNFe kServicos[] = {
    {{S::stNFeStatusServico, L::LayNfeStatusServico, "ped-sta", "sta"},
     {"NFeStatusServico4", "/nfeStatusServicoNF"},
     {"NfeStatusServico2"},
     {"NfeStatusServico", "/NfeStatusServicoNF"},
     "Consulta Status serviço",
     {"nfeStatusServicoNF2Result", "NfeStatusServicoNFResult", "nfeResultMsg"}},
    {{S::stNFeRecepcao, L::LayNfeRecepcao, "env-lot", "rec"},
     {"NFeAutorizacao4", "/nfeAutorizacaoLote"},
     {"NfeAutorizacao", "NfeRecepcao2"},
     {},
     nullptr,
     {"nfeAutorizacaoLoteResult", "nfeAutorizacaoResult", "nfeAutorizacaoLoteZipResult",
      "nfeResultMsg", "nfeResultMsgZip", "nfeRecepcaoLote2Result"}},
    {{S::stNFeRetRecepcao, L::LayNfeRetRecepcao, "ped-rec", "pro-rec"},
     {"NFeRetAutorizacao4", "/nfeRetAutorizacaoLote"},
     {"NfeRetAutorizacao", "NfeRetRecepcao2"},
     {},
     nullptr,
     {"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult", "nfeResultMsg",
      "nfeRetRecepcao2Result"}},
    {{S::stNFeEvento, L::LayNFeEvento, "ped-eve", "eve"},
     {"NFeRecepcaoEvento4", "/nfeRecepcaoEvento"},
     {"RecepcaoEvento"},
     {},
     nullptr,
     {"nfeRecepcaoEventoResult", "nfeRecepcaoEventoNFResult", "nfeResultMsg"}},
    {{S::stNFeConsulta, L::LayNfeConsulta, "ped-sit", "sit"},
     {"NFeConsultaProtocolo4", "/nfeConsultaNF"},
     {"NfeConsulta2"},
     {"NfeConsulta", ""},
     nullptr,
     {"NfeConsultaNF2Result", "NfeConsultaNFResult", "nfeResultMsg"}},
    {{S::stNFeInutilizacao, L::LayNfeInutilizacao, "ped-inu", "inu"},
     {"NFeInutilizacao4", "/nfeInutilizacaoNF"},
     {"NfeInutilizacao2"},
     {"NfeInutilizacao", "/NfeInutilizacao", true},
     nullptr,
     {"nfeInutilizacaoNF2Result", "nfeInutilizacaoNFResult", "nfeResultMsg"}},
    {{S::stNFeCadastro, L::LayNfeCadastro, "ped-cad", "cad"},
     {"CadConsultaCadastro4", "/consultaCadastro"},
     {"CadConsultaCadastro2"},
     {},
     nullptr,
     {"consultaCadastroResult", "consultaCadastro2Result", "nfeResultMsg",
      "consultaCadastro4Result"}},
    {{S::stDistDFeInt, L::LayDistDFeInt, "con-dist-dfe", "dist-dfe"},
     {"NFeDistribuicaoDFe", "/nfeDistDFeInteresse", true},
     {},
     {},
     "Distribuição de DFe",
     {"nfeDistDFeInteresseResult", "nfeResultMsg"}},
    SaeNFCe(L::LayNFCeListagemChaves, "ped-obter", "obter", "NFCeListagemChaves",
            "/nfceListagemChaves"),
    SaeNFCe(L::LayNFCeListagemChaves, "ped-obter-lst", "obter-lst", "NFCeListagemChaves",
            "/nfceListagemChaves"),
    SaeNFCe(L::LayNFCeDownloadXML, "ped-obter-xml", "obter-xml", "NFCeDownloadXML",
            "/nfceDownloadXML"),
    {{S::stAdmCSCNFCe, L::LayAdministrarCSCNFCe, "ped-csc", "csc"},
     {"CscNFCe", "/admCscNFCe", true},
     {},
     {},
     "Administrar CSC da NFC-e",
     {"admCscNFCeResult"}},
};

// Catches a row added or dropped without its enumerator, as long as AdministrarCSC stays last. It
// cannot notice two rows in the wrong order, which must be kept the same as in TServicoNFe.
static_assert(std::size(kServicos) == static_cast<std::size_t>(TServicoNFe::AdministrarCSC) + 1);

}  // namespace

// The index is not checked, so only declared enumerators may be passed. The row lives as long as
// the program, which is why def_ can keep its address.
const TDefServicoNFe& DefServicoNFe(TServicoNFe servico) {
    return kServicos[static_cast<std::size_t>(servico)];
}

QString NsAtributoNFe() {
    return QStringLiteral("xmlns=\"") + QString::fromLatin1(kNameSpaceNFe) + QLatin1Char('"');
}

// One other character rejects the whole text instead of being stripped: "123" comes back as it is,
// "12a" gives an empty string.
QString SoDigitos(const QString& t) {
    for (const QChar c : t)
        if (!c.isDigit())
            return QString();
    return t;
}

void ProtocolosRecebidos(const QString& texto, TProtDFeCollection& prots) {
    const QStringList r = util::ElementosComoRecebidos(texto, QStringLiteral("protNFe"));
    // Texts are paired with protocols by position, so when the counts differ none is assigned,
    // rather than giving a protocol the text of another.
    if (r.size() != prots.Count())
        return;
    for (int i = 0; i < prots.Count(); ++i)
        if (!r.at(i).isEmpty())
            prots.Items(i).XMLprotDFe = r.at(i);
}

TNFeWebService::TNFeWebService(TFxNFe* owner) : TDFeWebService(owner), fxNFe_(owner) {
    // Points at the component's own settings, not a copy, so changes made between calls are seen
    // here.
    FPConfiguracoes = &owner->Configuracoes();
    PLayout = TLayOut::LayNfeStatusServico;
}

// Only records the name and the row: def_ stays null until Clear or UsarServico runs. The pointer
// `classe` is kept, so the text must outlive the object, as a literal does.
TNFeWebService::TNFeWebService(TFxNFe* owner, const char* classe,
                               std::optional<TServicoNFe> servico)
    : TNFeWebService(owner) {
    classe_ = classe;
    servico_ = servico;
}

TConfiguracoesNFe& TNFeWebService::ConfiguracoesNFe() const {
    return fxNFe_->Configuracoes();
}

void TNFeWebService::Clear() {
    TDFeWebService::Clear();
    PStatus = TStatusFxNFe::stIdle;
    if (fxNFe_)
        fxNFe_->SSL().UseCertificateHTTP = true;
    // Has to come after PStatus was reset to stIdle, since the row sets it again. A service built
    // without a row, such as TNFeStatusServico, calls UsarServico in its own Clear.
    if (servico_)
        UsarServico(*servico_);
}

TModeloDF TNFeWebService::ModeloDaChave(const QString& chave) const {
    // An empty key, or one whose model is not recognised, falls through to the configured model.
    // In 35260311222333000181550010000000011000000019 the model is the 55 right after the CNPJ.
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
    // Both values are saved before anything alters them, so a change made during the call ends
    // with it.
    OldSSLType = fxNFe_->SSL().SSLType;
    OldHeaderElement = FPHeaderElement;
    // The header is dropped by the configured version; CabecalhoDaVersao can bring it back from
    // OldHeaderElement when a batch is of an older layout.
    if (ConfiguracoesNFe().Geral().VersaoDF() > TVersaoDF::ve310)
        FPHeaderElement.clear();
    fxNFe_->SetStatus(PStatus);
}

// Relies on InicializarServico having run: without it, the members' initial values would replace
// the component's SSL type and the header.
void TNFeWebService::FinalizarServico() {
    fxNFe_->SSL().SSLType = OldSSLType;
    FPHeaderElement = OldHeaderElement;
    fxNFe_->SetStatus(TStatusFxNFe::stIdle);
}

void TNFeWebService::DefinirURL() {
    // All four are emptied so that nothing is left from the previous call; DefinirServicoDaTabela
    // would otherwise take an old service or action for one given by the address table.
    FPVersaoServico.clear();
    FPURL.clear();
    FPServico.clear();
    FPSoapAction.clear();
    double versao = 0;
    fxNFe_->LerServicoDeParams(PLayout, versao, FPURL, FPServico, FPSoapAction);
    // Two decimals and a point whatever the locale, so 4 becomes "4.00" and 3.1 becomes "3.10".
    FPVersaoServico = QString::number(versao, 'f', 2);
}

QString TNFeWebService::GerarVersaoDadosSoap() {
    // Looks the version up only when none was set, so the header repeats the version found with
    // the address.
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
    // The row gives only the starting layout. PLayout may change later while def_ stays, and
    // DefinirServicoDaTabela compares the two.
    def_ = &DefServicoNFe(servico);
    const TDefServicoNFe::TArquivos& a = def_->arquivos;
    PStatus = a.status;
    PLayout = a.layout;
    FPArqEnv = QString::fromLatin1(a.arqEnv);
    FPArqResp = QString::fromLatin1(a.arqResp);
}

void TNFeWebService::DefinirServicoEAction() {
    DefinirServicoDaTabela(ConfiguracoesNFe().Geral().VersaoDF());
}

// The order of the branches matters: fixed names, then the old batch service, then 4.00 names,
// then Bahia's, then the common older ones. The version is a parameter so that a batch can go by
// its own instead of the configured one.
void TNFeWebService::DefinirServicoDaTabela(TVersaoDF versao) {
    if (!def_) {
        TDFeWebService::DefinirServicoEAction();
        return;
    }
    const TDefServicoNFe::TNomes& n = def_->nomes;
    const TDefServicoNFe::TNomesAntigos& antigos = def_->antigos;
    const TDefServicoNFe::TNomesBahia& ba = def_->bahia;
    const QString ns = GerarNameSpaceWsdl();
    const auto nome = [&ns](const char* t) { return ns + QString::fromLatin1(t); };
    if (n.fixo) {
        FPServico = nome(n.servico);
        FPSoapAction = FPServico + QString::fromLatin1(n.acao);
    } else if (antigos.servicoLote && PLayout == def_->arquivos.layout) {
        // Reached whatever the version, but only while PLayout is still the row's own layout; once
        // a service has moved to another layout, the version decides the names.
        FPServico = nome(antigos.servicoLote);
        FPSoapAction = FPServico;
    } else if (versao >= TVersaoDF::ve400) {
        // The row only fills gaps here. If the address table gave a service but no action, the
        // row's action is appended to that service, not to the row's.
        if (FPServico.isEmpty())
            FPServico = nome(n.servico);
        if (FPSoapAction.isEmpty())
            FPSoapAction = FPServico + QString::fromLatin1(n.acao);
    } else if (ba.servicoBA && Bahia310()) {
        // The voiding row sets baSemServico and so keeps a service from the address table; the
        // query row replaces it. The query's empty acaoBA makes its action equal to its service,
        // NfeConsulta, while voiding gets NfeInutilizacao/NfeInutilizacao.
        if (!ba.baSemServico || FPServico.isEmpty())
            FPServico = nome(ba.servicoBA);
        FPSoapAction = FPServico + QString::fromLatin1(ba.acaoBA);
    } else {
        // Replaces whatever the address table gave: a 3.10 query for SP gets NfeConsulta2 as both
        // service and action.
        FPServico = nome(antigos.servicoAntigo);
        FPSoapAction = FPServico;
    }
}

bool TNFeWebService::Bahia310() const {
    const TGeralConfNFe& g = ConfiguracoesNFe().Geral();
    // 29 is Bahia's IBGE state code. The version is the configured one and must be exactly 3.10;
    // contingency emission takes the common older names.
    return ConfiguracoesNFe().WebServices().UFCodigo() == 29 && g.ModeloDF() == TModeloDF::moNFe &&
           g.VersaoDF() == TVersaoDF::ve310 && g.FormaEmissao == TFxTipoEmissao::teNormal;
}

void TNFeWebService::LerEndereco(const QString& prefixo, const QString& secao,
                                 TFxTipoAmbiente ambiente, double versao) {
    // FPServico and FPSoapAction are not emptied here, unlike in DefinirURL, and go into the
    // lookup as they stand.
    FPVersaoServico.clear();
    FPURL.clear();
    fxNFe_->TFxDFe::LerServicoDeParams(prefixo, secao, ambiente, LayOutToServico(PLayout), versao,
                                       FPURL, FPServico, FPSoapAction);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TNFeWebService::AmbienteConfigurado(TFxTipoAmbiente& ambiente, int& uf) const {
    // The caller's values stay when there are no settings, so both variables need a value before
    // the call.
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
            // Unused places in `resultados` are null, so the first null ends the list.
            if (!nome)
                break;
            // Tried in the row's order until one yields text; an element that gives none is passed
            // over.
            FPRetWS = ExtrairConteudoResposta(FPRetornoWS, QString::fromLatin1(nome));
            if (!FPRetWS.isEmpty())
                break;
        }
    // Also runs without a row, when FPRetWS is still empty.
    VerificarSemResposta();
}

void TNFeWebService::RecusarSeInvalida(bool lido) const {
    if (!lido)
        throw EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") + FPRetWS);
}

TVersaoDF TNFeWebService::VersaoDoLote(TNotasFiscais& notas) const {
    bool ok = false;
    // Only the first document is looked at, so a batch is expected to hold a single layout
    // version.
    return notas.Count() > 0 ? DblToVersaoDF(ok, notas.Items(0).NFe().infNFe.Versao)
                             : ConfiguracoesNFe().Geral().VersaoDF();
}

void TNFeWebService::CabecalhoDaVersao(TVersaoDF versao) {
    // Starts from the saved header, because InicializarServico may have cleared the current one:
    // with 4.00 configured, a 3.10 batch gets its header back.
    FPHeaderElement = versao < TVersaoDF::ve400 ? OldHeaderElement : QString();
}

void TNFeWebService::ConferirLote(TNotasFiscais& notas, TModeloDF& modelo, int& uf,
                                  bool& semIE) const {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    // The configured values go in first, so an empty batch returns them with semIE false and
    // without the environment check.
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
    // Stops a test document from going to production, or the reverse. The output parameters
    // already hold the document's values when this raises.
    if (n.Ide.tpAmb != c.WebServices().Ambiente)
        throw EFxNFeException(
            QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                           "(Configuracoes.WebServices.Ambiente)"));
}

}  // namespace dfe::nfe
