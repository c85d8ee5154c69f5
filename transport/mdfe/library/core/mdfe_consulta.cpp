/*
 * Asks the authority for the situation of one manifest by its key, or for the manifests an issuer
 * still has open, and turns the answers into fields, protocol and files. For the situation query,
 * the key and the loaded list choose the address; the answer is then read, its events weighed
 * against the authorisation, and the matching manifest updated and saved. Members such as cStat_,
 * protocolo_ and FPRetWS carry the result between these steps, so the order inside the response
 * handling matters. Clear resets both queries and is already run by their constructors.
 */
#include "transport/mdfe/library/core/mdfe_consulta.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/webservice/core/protocolo_documento.h"
#include "platform/fxutil/ibge_uf.h"
#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/core/manifestos.h"
#include "transport/shared/webservice/core/consulta_situacao_transporte_impl.h"
#include "transport/shared/webservice/core/identificacao_resposta.h"
#include "transport/shared/xml/core/campos_lidos_transporte.h"

template class transport::webservice::TConsultaSituacaoTransporte<
    transport::mdfe::TMDFeWebService, transport::mdfe::TFamiliaConsultaMDFe>;

namespace transport::mdfe {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

}  // namespace

// ---- situation ----

TMDFeConsulta::TMDFeConsulta(TFxMDFe* owner, TManifestos& manifestos)
    : TConsultaSituacaoTransporte(owner, TStatusFxMDFe::stMDFeConsulta,
                                  TLayOutMDFe::LayMDFeConsulta),
      manifestos_(manifestos) {
    NomearServico("MDFeConsulta", "/mdfeConsultaMDF");
    Clear();
}

// The base is cleared first, then the protocol is rebuilt empty with the service version,
// namespace and element names it needs to write an mdfeProc. Events and procInfraSA_ are emptied
// too, so an earlier answer cannot show through.
void TMDFeConsulta::Clear() {
    TMDFeWebService::Clear();
    LimparSituacao();
    protDFe_ =
        dfe::TProcDFe(FPVersaoServico,
                      QStringLiteral("xmlns=\"") + QLatin1String(kNameSpaceMDFe) + QLatin1Char('"'),
                      QStringLiteral("mdfeProc"), QStringLiteral("MDFe"));
    procEventoMDFe_.Clear();
    procInfraSA_ = TProcInfraSA();
}

// The state comes from the key itself, not from the configuration, so a manifest of another state
// is asked at its own authority. The environment is that of the first loaded manifest, or the
// configured one when the list is empty.
void TMDFeConsulta::DefinirURL() {
    cUF_ = dfe::util::ExtrairUFChaveAcesso(chave_);
    tpAmb_ = manifestos_.Count() > 0 ? manifestos_.Items(0).MDFe().Ide().tpAmb
                                     : ConfiguracoesMDFe().WebServices().Ambiente;
    LocalizarEndereco(PLayout, platform::fxutil::UFDoCodigoIBGE(cUF_), tpAmb_,
                      VersaoMDFeToDbl(ConfiguracoesMDFe().Geral().VersaoDF));
}

bool TMDFeConsulta::TratarResposta() {
    TRetConsSitMDFe ret(FPVersaoServico);
    LerSituacao(ret, "mdfeConsultaMDFResult");
    procInfraSA_ = ret.procInfraSA;
    CopiarProtocolo(ret.protMDFe);

    bool eventoDeSituacao = false;
    if (ret.procEventoMDFe.Count() > 0) {
        // Copies of every event, in the answer's order; a cancellation or a closing (the last
        // one wins) stands for the manifest's situation.
        procEventoMDFe_ = ret.procEventoMDFe;
        eventoDeSituacao =
            AplicarEventos(procEventoMDFe_,
                           [](const auto& e) -> const TRetEventoMDFe& { return e.RetEventoMDFe; });
    }
    if (!eventoDeSituacao)
        AplicarAutorizacao();

    // Decides the result from cStat_ after events or authorisation have been applied, not from the
    // raw answer. Any other status ends here with false, before a manifest is touched or a file
    // written.
    const bool ok =
        TFxMDFe::cStatProcessado(cStat_) || TFxMDFe::cStatCancelado(cStat_) || cStat_ == 132;
    if (!ok)
        return false;
    const bool comEventos = FPRetWS.contains(QStringLiteral("<procEventoMDFe"));
    // With manifests loaded, the first one whose key equals chave_ is updated, and its events are
    // saved from there. If none matches, nothing is updated or saved and the result is still true.
    // With an empty list the events alone can be saved, straight from the answer.
    if (manifestos_.Count() > 0) {
        for (int i = 0; i < manifestos_.Count(); ++i)
            if (manifestos_.Items(i).NumID() == chave_) {
                AtualizarManifesto(manifestos_.Items(i), ret);
                break;
            }
    } else if (ExtrairEventos && ConfiguracoesMDFe().Arquivos().SalvarEvento && comEventos) {
        GravarEventos(FPRetWS.mid(FPRetWS.indexOf(QStringLiteral("<procEventoMDFe"))));
    }
    return true;
}

void TMDFeConsulta::AtualizarManifesto(TManifesto& m, const TRetConsSitMDFe& ret) {
    TConfiguracoesMDFe& c = ConfiguracoesMDFe();
    const bool atualizar = !ret.XMLprotMDFe.isEmpty() && !TFxMDFe::cStatCancelado(cStat_);
    TMDFe& mdfe = m.MDFe();
    // The digest check and the new cStat come before the early return, so a cancelled manifest
    // still gets its status. The remaining protocol fields and the files are left alone unless the
    // answer brought a protocol and the status is not a cancellation.
    ConferirDigest(c.Geral().ValidarDigest, mdfe.signature().DigestValue, m.NumID());
    dfe::TProcDFe& proc = mdfe.procMDFe();
    proc.cStat = QString::number(cStat_);
    const qsizetype inicioEventos = FPRetWS.indexOf(QStringLiteral("<procEventoMDFe"));
    if (!atualizar)
        return;
    proc.tpAmb = tpAmb_;
    proc.verAplic = verAplic_;
    proc.chDFe = chave_;
    proc.dhRecbto = dhRecbto_;
    proc.nProt = protocolo_;
    proc.digVal = protDFe_.digVal;
    proc.xMotivo = xMotivo_;
    // The protocol as the authority sent it.
    const QStringList recebidos =
        dfe::util::ElementosComoRecebidos(FPRetWS, QStringLiteral("protMDFe"));
    const QString protocolo =
        recebidos.isEmpty() || recebidos.first().isEmpty() ? ret.XMLprotMDFe : recebidos.first();
    MontarProcessadoMDFe(*componente_, m, FPVersaoServico, protocolo);

    // Must follow MontarProcessadoMDFe, because it reads the mdfeProc from the item's text and
    // joins the events to it.
    retDFe_ = DocumentoComEventos(
        dfe::util::SeparaDados(m.XMLOriginal(), QStringLiteral("mdfeProc"), false, false));
    auto& a = c.Arquivos();
    if (a.Salvar && (!a.SalvarApenasMDFeProcessados || m.Processado())) {
        GravarDocumentoComEventos(
            a.GetPathMDFe(DataDaPastaOuHojeSemEmissao(a.EmissaoPathMDFe, mdfe.Ide().dhEmi),
                          mdfe.Emit().CNPJCPF, mdfe.Emit().IE),
            dfe::ChaveDeArquivo(chave_));
        SalvarProcessadoMDFe(*componente_, m);
        if (ExtrairEventos && inicioEventos >= 0)
            GravarEventos(FPRetWS.mid(inicioEventos));
    }
}

// Takes the text by value and consumes it from the front, one event per turn. It stops when no
// opening or closing tag is left, so an event cut short is not saved.
void TMDFeConsulta::GravarEventos(QString texto) {
    auto& arquivos = ConfiguracoesMDFe().Arquivos();
    const QString abre = QStringLiteral("<procEventoMDFe");
    const QString fecha = QStringLiteral("</procEventoMDFe>");
    while (!texto.isEmpty()) {
        const qsizetype ini = texto.indexOf(abre);
        if (ini < 0)
            break;
        const qsizetype fim = texto.indexOf(fecha, ini);
        if (fim < 0)
            break;
        // The piece includes its closing tag of 17 characters: with ini 0 and fim 200 it is 217
        // long. The rest is trimmed so that the startsWith test at the end of the loop sees the
        // next tag.
        const QString peca = texto.mid(ini, fim + fecha.size() - ini);
        texto = texto.mid(fim + fecha.size()).trimmed();
        const QString xml = QStringLiteral("<procEventoMDFe versao=\"") + versao_ +
                            QStringLiteral("\" xmlns=\"") + componente_->GetNameSpaceURI() +
                            QStringLiteral("\">") + ConteudoProcEvento(peca) + fecha;
        // Code (6), key (44) and sequence (2): a forged Id names no file.
        const QString nome = dfe::NomeArquivoDoIdEvento(xml, 52);
        if (arquivos.SalvarEvento && !nome.isEmpty()) {
            const QString pasta = PastaDoEvento(
                xml, CodigoOuPrimeiro(StrToTpEventoMDFe,
                                      dfe::util::SeparaDados(xml, QStringLiteral("tpEvento"))));
            componente_->Gravar(nome + QStringLiteral("-procEventoMDFe.xml"), xml, pasta);
        }
        if (texto.startsWith(QStringLiteral("<procInfraSA")))
            break;
    }
}

// ---- manifests still open ----

TMDFeConsultaMDFeNaoEnc::TMDFeConsultaMDFeNaoEnc(TFxMDFe* owner)
    : TMDFeWebService(owner, TStatusFxMDFe::stMDFeConsulta, TLayOutMDFe::LayMDFeConsNaoEnc) {
    NomearServico("MDFeConsNaoEnc", "/mdfeConsNaoEnc");
    Clear();
}

void TMDFeConsultaMDFeNaoEnc::Clear() {
    TMDFeWebService::Clear();
    NomearArquivos("ped-cons", "cons");
    webservice::LimparIdentificacao(versao, verAplic, cStat, xMotivo, tpAmb, cUF, FPConfiguracoes);
    infMDFe_.Clear();
}

void TMDFeConsultaMDFeNaoEnc::DefinirDadosMsg() {
    TConsMDFeNaoEnc cons;
    cons.tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
    cons.CNPJCPF = CNPJCPF;
    cons.Versao = FPVersaoServico;
    FPDadosMsg = cons.GerarXML();
}

// The header fields are assigned through the shared base class, which copies that part of ret and
// leaves the rest of this object alone. Items are appended to infMDFe_, so without a Clear between
// two queries the second would add to the first. Statuses 111 and 112 both count as success.
bool TMDFeConsultaMDFeNaoEnc::TratarResposta() {
    FPRetWS = dfe::util::ParseText(
        dfe::ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("mdfeConsNaoEncResult")), true,
        false);
    VerificarSemResposta();
    TRetConsMDFeNaoEnc ret;
    LerRetornoDoServico(ret);
    static_cast<eventos::TCabecalhoSituacao&>(*this) = ret;
    FPMsg = xMotivo;
    for (int i = 0; i < ret.InfMDFe.Count(); ++i)
        infMDFe_.New() = ret.InfMDFe.Items(i);
    return cStat == 111 || cStat == 112;
}

QString TMDFeConsultaMDFeNaoEnc::GerarMsgLog() {
    return webservice::LinhasLogIdentificacao(versao, tpAmb, verAplic, QString::number(cStat),
                                              xMotivo, cUF);
}

// The exception's own text is not used; the message is the same for any failure.
QString TMDFeConsultaMDFeNaoEnc::GerarMsgErro(const std::exception&) {
    return QStringLiteral("WebService Consulta MDF-e nao Encerradas:") + kCRLF +
           QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

}  // namespace transport::mdfe
