/*
 * Turns stored manifests into signed documents and exchanges them with the authority through one
 * component that the module owns. A first send runs PrepararAutorizacao, which configures, fills,
 * checks and signs, and then TransmitirAutorizacao, which sends what the component's list holds.
 * Both work on item 0 of that list, so it must not be changed between the two calls.
 * RetransmitirXmlAssinado loads a stored text into the same list, checks it, queries the authority
 * and ends in the same transmission. Refusals before sending are thrown, while a refusal answered
 * by the authority is returned.
 */
#include "transport/mdfe/emission/store/dm_mdfe.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/empresa/store/parametros_empresa.h"
#include "dfe/security/core/certificado_empresa.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "framework/common/store/empresa.h"
#include "framework/forms/core/parametros_selecao.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_log.h"
#include "framework/startup/core/config_ini.h"
#include "platform/base/erro.h"
#include "platform/base/recusa.h"
#include "platform/db/transaction_options.h"
#include "platform/net/smtp_mailer.h"
#include "transport/ciot/operacao/store/vinculo_ciot_mdfe.h"
#include "transport/mdfe/emission/core/regras_emissao_mdfe.h"
#include "transport/mdfe/emission/store/leitura_mdfe.h"
#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/core/mdfe_consulta.h"
#include "transport/mdfe/library/core/mdfe_webservice.h"
#include "transport/mdfe/library/core/mdfe_webservices.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/shared/emission/core/configuracao_emissao_transporte.h"

#include <QDir>

namespace transport {

using namespace mdfe;
namespace msg = mensagens_emissao_mdfe;

namespace {

// Both "x" and "x/" give "x/", so the fixed subfolder names can be appended without looking at how
// the folder was configured.
QString ComBarra(const QString& pasta) {
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

void AplicarImpressao(TFxMDFeDAMDFeClass& d, const TParametrosMDFeFx& p) {
    d.MargemSuperior = p.MargemSuperior;
    d.MargemInferior = p.MargemInferior;
    d.MargemEsquerda = p.MargemEsquerda;
    d.MargemDireita = p.MargemDireita;
    d.Logo = p.Logo;
    d.Sistema = p.Sistema;
    d.Site = p.NFe.website;
    d.Email = p.NFe.emailEmpresa;
}

}  // namespace

void ConfigurarPreviaMDFeFx(TFxMDFe& FxMDFe, TFxMDFeDAMDFeClass& DAMDFE,
                            const TParametrosMDFeFx& P) {
    DAMDFE.SetFxMDFe(&FxMDFe);
    AplicarImpressao(DAMDFE, P);
    // Certificate, web services and environment are left alone here, so a component that was
    // configured for issuing before keeps them.
    TConfiguracoesMDFe& cfg = FxMDFe.Configuracoes();
    cfg.Geral().VersaoDF = TVersaoMDFe::ve300;
    cfg.Geral().Salvar = false;
    cfg.Arquivos().Salvar = false;
}

void ConfigurarMDFeFx(TFxMDFe& FxMDFe, TFxMDFeDAMDFeClass& DAMDFE, platform::net::SmtpMailer& Email,
                      const TParametrosMDFeFx& P) {
    using namespace dfe;
    const dfe::TParametrosNFeFx& n = P.NFe;
    const QString exe = ComBarra(n.pastaExecutavel);
    const QString docs = ComBarra(n.pastaDocumentos);
    const QString schemas = exe + QStringLiteral("SCHEMAS/MDFE/3.0/");
    const QString pdf = docs + QStringLiteral("PDF/");
    const QString arquivos = docs + QStringLiteral("ARQUIVOS/");
    const QString tmp = docs + QStringLiteral("TMP/");
    for (const QString& pasta : {pdf, arquivos, tmp})
        QDir().mkpath(pasta);

    DAMDFE.SetFxMDFe(&FxMDFe);
    FxMDFe.MAIL = &Email;
    AplicarImpressao(DAMDFE, P);

    TConfiguracoesMDFe& cfg = FxMDFe.Configuracoes();
    TArquivosConfMDFe& arq = cfg.Arquivos();
    arq.AdicionarLiteral = true;
    arq.EmissaoPathMDFe = true;
    ArquivosPorEmissorEMes(arq, tmp, schemas);
    arq.PathMDFe = arquivos;
    arq.PathEvento = arquivos;

    TGeralConfMDFe& geral = cfg.Geral();
    geral.FormaEmissao = TFxTipoEmissao::teNormal;
    geral.Salvar = true;
    geral.VersaoDF = TVersaoMDFe::ve300;
    geral.ExibirErroSchema = true;
    geral.FormatoAlerta = QStringLiteral("[ %TAGNIVEL%%TAG% ] %DESCRICAO% - %MSG%");
    TWebServicesConf& ws = cfg.WebServices();
    BibliotecasDaEmissao(geral, ws);
    // Without a configured CA file the component keeps the setting it already has.
    if (!n.arquivoCA.isEmpty())
        ws.SetArquivoCA(n.arquivoCA);
    TCertificadosConf& cert = cfg.Certificados();
    LocaisDoCertificado(cert, n.pastaCertificados, n.moduloPKCS11, n.pastaConfianca);

    // A missing stored configuration becomes a default one, so the lines below can read c without
    // testing for it each time.
    const dfe::TConfiguracaoNFe c = n.configuracao.value_or(dfe::TConfiguracaoNFe{});
    dfe::AplicarCertificado(c, cert);
    ws.SetTimeOut(18000);
    ws.AguardarConsultaRet = 5000;
    ws.SetIntervaloTentativas(3000);
    ws.SetTentativas(10);
    ws.AjustaAguardaConsultaRet = true;
    ws.Salvar = true;
    // The setter keeps the previous state for a value that is no state (an empty one too).
    ws.SetUF(c.UFDestino.trimmed());
    ws.Visualizar = false;
    // Production needs exactly "P" after trimming: " P " selects it, while "p", "X" and an empty
    // column fall to homologation.
    ws.Ambiente = c.TipoAmbiente.trimmed() == QLatin1String("P") ? TFxTipoAmbiente::taProducao
                                                                 : TFxTipoAmbiente::taHomologacao;
    ws.SetProxyHost(c.ProxyHost.trimmed());
    ws.SetProxyPort(c.ProxyPorta.trimmed());
    ws.SetProxyUser(c.ProxyUsuario.trimmed());
    ws.SetProxyPass(c.ProxySenha.trimmed());

    dfe::ConfigurarEmailNFe(Email, c, n.razaoSocial);
    DAMDFE.SetPathPDF(pdf);
}

TdMDFe::TdMDFe(const QString& Definicao)
    : FDefinicao(Definicao),
      Email_(std::make_unique<platform::net::SmtpMailer>()),
      FxMDFe_(std::make_unique<TFxMDFe>()),
      DAMDFE_(std::make_unique<TFxMDFeDAMDFeRL>()) {
    // The print settings of the module: the setup dialog shown, both extra data, no departure
    // time, the unloading municipality not shown (the marks are set per print).
    DAMDFE_->MostraSetup = true;
    DAMDFE_->ImprimeHoraSaida = false;
    DAMDFE_->ExibirMunicipioDescarregamento = false;
    DAMDFE_->SetFxMDFe(FxMDFe_.get());
    FxMDFe_->MAIL = Email_.get();
    // The callback holds this, which is one reason why the module cannot be copied.
    FxMDFe_->OnStatusChange = [this](TFxMDFe&) { FxMDFeStatusChange(); };
    FxMDFe_->OnGerarLog = [](const QString& linha, bool& tratado) {
        framework::RegistrarLogInfo(linha);
        // The line is already in the application log, but it is still reported to the component as
        // not handled.
        tratado = false;
    };
}

TdMDFe::~TdMDFe() {
    // The DAMDFE goes first: it unlinks itself from the component.
    DAMDFE_.reset();
}

TParametrosMDFeFx TdMDFe::LerParametros() {
    TParametrosMDFeFx p;
    p.NFe = dfe::LerParametrosNFeFx(FDefinicao, dfe::ChaveSenhasNFe());
    const framework::TDFE_MARGEM m = framework::DFE().GetMARGEM(framework::TTipo_DFE::TMDFeMargem);
    p.MargemSuperior = m.MARGEM_SUPERIOR.ToDouble();
    p.MargemInferior = m.MARGEM_INFERIOR.ToDouble();
    p.MargemEsquerda = m.MARGEM_ESQUERDA.ToDouble();
    p.MargemDireita = m.MARGEM_DIREITA.ToDouble();
    p.Logo = framework::LogomarcaEmpresa(p.NFe.pastaExecutavel);
    const QString produto =
        framework::ConfigINI().ReadString(QStringLiteral("MDFE"), QStringLiteral("Sistema"), {});
    // The inner trim cleans the configured name and the outer one drops the separating blank when
    // that name is empty, which leaves just the executable's date.
    p.Sistema = (produto.trimmed() + QLatin1Char(' ') + framework::DataExecutavel()).trimmed();
    return p;
}

void TdMDFe::Configurar() {
    ConfigurarMDFeFx(*FxMDFe_, *DAMDFE_, *Email_, LerParametros());
    // The hook comes after every setting has been applied, so what it changes on the component
    // prevails over the stored configuration.
    if (AposConfigurar)
        AposConfigurar(*FxMDFe_);
}

void TdMDFe::ConfigurarPrevia() {
    ConfigurarPreviaMDFeFx(*FxMDFe_, *DAMDFE_, LerParametros());
    if (AposConfigurar)
        AposConfigurar(*FxMDFe_);
}

// The text is built from the component's current status and environment. States without a text,
// such as idle, still reach AoProgresso, with an empty string.
void TdMDFe::FxMDFeStatusChange() {
    const QString texto =
        TextoProgressoMDFe(FxMDFe_->Status(), FxMDFe_->Configuracoes().WebServices().Ambiente);
    if (AoProgresso)
        AoProgresso(texto);
}

// The list is not cleared here, so a caller that wants the manifest at index 0 clears it first.
// The item is added before it is filled; when filling throws, the incomplete item stays in the
// list until the next Clear.
TManifestoArmazenado TdMDFe::GerarMDFE(int vID, int vID_SERIE) {
    std::optional<TManifestoArmazenado> m = LerManifestoArmazenado(vID, vID_SERIE, FDefinicao);
    if (!m)
        throw platform::base::ERecusa(msg::kNaoEncontrado);
    TManifesto& item = FxMDFe_->Manifestos().Add();
    PreencherMDFeArmazenado(*m, item.MDFe());
    item.GerarXML();
    return *m;
}

// The refusals come before the certificate is loaded, so a manifest that fails a check is left in
// the list unsigned. Each call fills the document anew and draws a new code, hence a new key; the
// result of an earlier preparation does not match the list any more.
TDocumentoAssinadoMDFe TdMDFe::PrepararAutorizacao(int Numero, int Serie) {
    Configurar();
    FxMDFe_->Manifestos().Clear();
    const TManifestoArmazenado m = GerarMDFE(Numero, Serie);
    TManifesto& item = FxMDFe_->Manifestos().Items(0);
    if (m.Descarregamentos.isEmpty())
        throw EAutorizacaoMDFe(msg::kSemDescarregamento);
    // The documents of the unloading place read last.
    const TDescarregamentoArmazenado& ultimo = m.Descarregamentos.last();
    // toInt gives 0 for a null code, which then falls under the CT-e check. Emitter codes other
    // than 0 and 1 pass both document checks.
    const int emitente = m.Cabecalho.value(QStringLiteral("ID_TIPO_EMITENTE")).toInt();
    if (emitente == 0 && ultimo.CTe.isEmpty())
        throw EAutorizacaoMDFe(msg::kSemCTe);
    if (emitente == 1 && ultimo.NFe.isEmpty())
        throw EAutorizacaoMDFe(msg::kSemNFe);
    // This compares the document with the XML that GerarMDFE generated, so it has to follow the
    // filling and precede the signature.
    ConferirCIOTDocumentoMDFe(item.MDFe(), item.XMLOriginal());
    {
        // The link check reads on a connection of its own, in a read-only transaction that ends
        // before signing starts. A refusal rolls it back and goes on to the caller unchanged.
        auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
        platform::db::TransactionOptions o;
        o.readOnly = true;
        conexao->StartTransaction(o);
        try {
            ConferirPendenciasVinculoCIOT(*conexao, Numero, Serie);
        } catch (...) {
            conexao->Rollback();
            throw;
        }
        conexao->Commit();
    }
    dfe::CarregarCertificadoDaEmpresa(FxMDFe_->SSL());
    FxMDFe_->Manifestos().Assinar();
    FxMDFe_->Manifestos().Validar();
    TDocumentoAssinadoMDFe r;
    // The Id is "MDFe" followed by the key: position 4 skips the prefix and 44 is the length of
    // the key.
    r.Chave = item.MDFe().infMDFe().Id.mid(4, 44);
    r.XML = item.XMLAssinado();
    return r;
}

TRetornoAutorizacaoMDFe TdMDFe::TransmitirAutorizacao() {
    const QString lote = QString::number(framework::GetNumeroLote());
    TMDFeRecepcao& recepcao = FxMDFe_->WebServices().Enviar();
    // An answer the authority gave and that is no processing of the manifest is a refusal.
    const auto recusa = [&]() -> std::optional<TRetornoAutorizacaoMDFe> {
        const int cStat = recepcao.cStat();
        // A status of 0 means that no answer was read, and a processed status may mean that the
        // manifest is authorised. Neither may be reported as a refusal, because the caller would
        // then take the outcome as known.
        if (cStat == 0 || TFxMDFe::cStatProcessado(cStat))
            return std::nullopt;
        TRetornoAutorizacaoMDFe r;
        r.Chave =
            FxMDFe_->Manifestos().Count() > 0 ? FxMDFe_->Manifestos().Items(0).NumID() : QString();
        r.Protocolo.Codigo = cStat;
        r.Protocolo.Motivo = recepcao.xMotivo();
        return r;
    };
    bool ok = false;
    try {
        ok = FxMDFe_->WebServices().Envia(lote, true);
    } catch (...) {
        // The component may throw although the authority answered. With a refusal status, such as
        // 204, the answer is returned; with a processed status, such as 100 with a wrong digest,
        // the exception goes on.
        if (auto r = recusa())
            return *r;
        throw;
    }
    if (!ok) {
        if (auto r = recusa())
            return *r;
        // Sending failed without a status that counts as a refusal, so the outcome is raised with
        // the component's own message.
        throw EFxMDFeException(recepcao.Msg());
    }
    // The answer as read: its key (another manifest's key is the caller's to notice) and its
    // protocol; the manifest's text carries the protocol once it was attached to it.
    TRetornoAutorizacaoMDFe r;
    r.Chave = dfe::DesdePrimeirosDigitos(recepcao.MDFeRetornoSincrono().protMDFe.chDFe);
    r.Protocolo.Protocolo = recepcao.Protocolo();
    // A missing or unreadable receipt time is recorded as 0 instead of being converted.
    r.Protocolo.DataRecebimento = recepcao.dhRecbto().isValid()
                                      ? platform::base::DateTimeToTDateTime(recepcao.dhRecbto())
                                      : 0;
    r.Protocolo.Codigo = recepcao.cStat();
    r.Protocolo.Motivo = recepcao.xMotivo();
    r.Protocolo.XML = FxMDFe_->Manifestos().Items(0).XMLOriginal();
    return r;
}

// The checks that need no network come first, so a text that is broken, unsigned, altered or of
// another key or environment is refused before the authority is asked anything.
TRetornoAutorizacaoMDFe TdMDFe::RetransmitirXmlAssinado(const QString& Chave, const QString& XML) {
    TManifestos& lista = FxMDFe_->Manifestos();
    lista.Clear();
    try {
        lista.LoadFromString(XML);
    } catch (const std::exception&) {
        lista.Clear();
        throw EAutorizacaoMDFe(msg::kXMLNaoCarregado);
    }
    // The transmission works on item 0, so a text holding no manifest or several is refused just
    // like one that cannot be loaded.
    if (lista.Count() != 1)
        throw EAutorizacaoMDFe(msg::kXMLNaoCarregado);
    TManifesto& item = lista.Items(0);
    if (item.NumID() != Chave ||
        item.MDFe().Ide().tpAmb != FxMDFe_->Configuracoes().WebServices().Ambiente)
        throw EAutorizacaoMDFe(msg::kChaveOuAmbiente);
    if (!dfe::util::XmlEstaAssinado(XML))
        throw EAutorizacaoMDFe(msg::kSemAssinatura);
    // The stored text is put back after loading, so the signature check and the sending work on
    // those bytes and not on a text written again from the parsed document.
    item.SetXMLOriginal(XML);
    // Kept to notice whether validation or the query changed the signed text; a changed text is
    // refused before it is sent.
    const QString assinado = item.XMLAssinado();
    if (!item.VerificarAssinatura())
        throw EAutorizacaoMDFe(msg::kAssinaturaInvalida);
    item.Validar();
    FxMDFe_->Consultar();
    const TMDFeConsulta& consulta = FxMDFe_->WebServices().Consulta();
    // The answer must also be about this key, because a 217 for another one says nothing about
    // this manifest.
    if (consulta.cStat() == 217 && consulta.MDFeChave() == Chave) {
        if (item.XMLAssinado() != assinado)
            throw EAutorizacaoMDFe(msg::kXMLMudou);
        return TransmitirAutorizacao();
    }
    // Any other status ends here without sending, an authorisation included: the stored situation
    // is then behind the authority's and has to be queried and recorded.
    throw EAutorizacaoMDFe(msg::kSituacaoMudou);
}

}  // namespace transport
