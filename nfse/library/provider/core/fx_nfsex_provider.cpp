/*
 * Sets up what a provider needs before any request: limits, message element names, signing flags,
 * schema names and service addresses. Configuracao fills the defaults from the owning component
 * and ends by loading the addresses, which come from a table read by city, then by provider, then
 * by the national standard. The remaining methods use that state to pick an address, build small
 * pieces of XML or a schema path, and connect a note with the writer or reader made for this
 * provider. The component is borrowed through owner_ and read again by most methods.
 */
#include "nfse/library/provider/core/fx_nfsex_provider.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/base/core/validador_documento.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/webservice/core/fx_nfsex_webservice.h"
#include "nfse/library/xml/core/nfse_rclass.h"
#include "nfse/library/xml/core/nfse_wclass.h"
#include "platform/base/mem_ini_file.h"

namespace nfse::library {

namespace {

// Only code 1 means production; any other code yields the homologation environment.
dfe::TFxTipoAmbiente AmbienteDoComponente(TFxNFSeX& c) {
    return c.Configuracoes().WebServices().AmbienteCodigo() == 1
               ? dfe::TFxTipoAmbiente::taProducao
               : dfe::TFxTipoAmbiente::taHomologacao;
}

}  // namespace

// Keeps a plain pointer without owning it, so the component must outlive the provider. Null is
// refused here, which is why the other methods use owner_ without a check.
TFxNFSeXProvider::TFxNFSeXProvider(TFxNFSeX* AOwner) : owner_(AOwner) {
    if (!AOwner)
        throw dfe::EFxDFeException(QStringLiteral("Componente FxNFSeX não informado"));
}

TFxNFSeXProvider::~TFxNFSeXProvider() = default;

// ---- defaults ----

void TFxNFSeXProvider::Configuracao() {
    // Provider, version, city and environment are copied from here. A later change in the
    // component is not seen in those copies until this method runs again.
    const TGeralConfNFSe& geral = owner_->Configuracoes().Geral();

    TConfigGeral& g = configGeral_;
    g.UseCertificateHTTP = true;
    g.UseAuthorizationHeader = false;
    g.NumMaxRpsGerar = 1;
    g.NumMaxRpsEnviar = 50;
    g.NumMinRpsEnviar = 1;
    g.ModoEnvio = TmodoEnvio::meAutomatico;
    g.TabServicosExt = false;
    g.Identificador = QStringLiteral("Id");
    g.ConsultaSitLote = false;
    g.ConsultaLote = true;
    g.ConsultaNFSe = true;
    g.QuebradeLinha = QStringLiteral(";");
    g.CancPreencherMotivo = false;
    g.CancPreencherSerieNfse = false;
    g.CancPreencherCodVerificacao = false;
    g.DetalharServico = false;
    g.FormatoArqEnvio = g.FormatoArqRetorno = g.FormatoArqEnvioSoap = g.FormatoArqRetornoSoap =
        g.FormatoArqRecibo = g.FormatoArqNota = g.FormatoArqEvento = TFormatoArq::tfaXml;
    g.ImprimirOptanteSN = true;
    // Whole objects are replaced, so a second run drops earlier settings. RequerCertificado has to
    // be set after the replacement or it would be lost.
    g.Autenticacao() = TFxNFSeXAutenticacao();
    g.Autenticacao().RequerCertificado = true;
    g.ServicosDisponibilizados() = TFxNFSeXServicosDispobilizados();
    g.Particularidades = TFxNFSeXParticularidades();
    g.Provedor = geral.Provedor;
    g.Versao = geral.Versao();
    g.xMunicipio = geral.xMunicipio();
    g.Ambiente = AmbienteDoComponente(*owner_);
    g.CodIBGE = QString::number(geral.CodigoMunicipio());
    g.IniTabServicos = owner_->Configuracoes().Arquivos().IniTabServicos();

    TConfigMsgDados& m = configMsgDados_;
    m.Prefixo.clear();
    m.PrefixoTS.clear();
    m.UsarNumLoteConsLote = false;
    // Also clears the namespace, so SetXmlNameSpace has an effect only when it is called after
    // these defaults.
    const auto elemento = [](TDocElement& e, const char* info, const char* doc) {
        e.xmlns.clear();
        e.InfElemento = QString::fromLatin1(info);
        e.DocElemento = QString::fromLatin1(doc);
    };
    elemento(m.XmlRps, "InfRps", "Rps");
    // Both lot messages use the same inner element and differ in the document element, which
    // separates asynchronous from synchronous sending.
    elemento(m.LoteRps, "LoteRps", "EnviarLoteRpsEnvio");
    elemento(m.LoteRpsSincrono, "LoteRps", "EnviarLoteRpsSincronoEnvio");
    elemento(m.ConsultarSituacao, "", "ConsultarSituacaoLoteRpsEnvio");
    elemento(m.ConsultarLote, "", "ConsultarLoteRpsEnvio");
    elemento(m.ConsultarNFSeRps, "", "ConsultarNfseRpsEnvio");
    elemento(m.ConsultarNFSe, "", "ConsultarNfseEnvio");
    elemento(m.ConsultarNFSePorChave, "", "");
    elemento(m.ConsultarNFSePorFaixa, "", "ConsultarNfseFaixaEnvio");
    elemento(m.ConsultarNFSeServicoPrestado, "", "ConsultarNfseServicoPrestadoEnvio");
    elemento(m.ConsultarNFSeServicoTomado, "", "ConsultarNfseServicoTomadoEnvio");
    elemento(m.CancelarNFSe, "InfPedidoCancelamento", "Pedido");
    elemento(m.GerarNFSe, "", "GerarNfseEnvio");
    elemento(m.SubstituirNFSe, "SubstituicaoNfse", "SubstituirNfseEnvio");
    // These messages get empty names; a provider that signs one of them has to supply the names
    // itself.
    for (TDocElement* e : {&m.AbrirSessao, &m.FecharSessao, &m.GerarToken, &m.EnviarEvento,
                           &m.ConsultarEvento, &m.ConsultarDFe, &m.ConsultarParam,
                           &m.ConsultarSeqRps, &m.ConsultarLinkNFSe, &m.ObterDANFSE})
        elemento(*e, "", "");

    TConfigAssinar& a = configAssinar_;
    // Resets the flags through pointers. A flag missing from this list would keep its earlier
    // value when the configuration runs again.
    for (bool* f : {&a.Rps,
                    &a.LoteRps,
                    &a.ConsultarSituacao,
                    &a.ConsultarLote,
                    &a.ConsultarNFSeRps,
                    &a.ConsultarNFSe,
                    &a.ConsultarNFSePorChave,
                    &a.ConsultarNFSePorFaixa,
                    &a.ConsultarNFSeServicoPrestado,
                    &a.ConsultarNFSeServicoTomado,
                    &a.ConsultarLinkNFSe,
                    &a.CancelarNFSe,
                    &a.RpsGerarNFSe,
                    &a.LoteGerarNFSe,
                    &a.RpsSubstituirNFSe,
                    &a.SubstituirNFSe,
                    &a.AbrirSessao,
                    &a.FecharSessao,
                    &a.GerarToken,
                    &a.EnviarEvento,
                    &a.ConsultarEvento,
                    &a.ConsultarDFe,
                    &a.ConsultarParam,
                    &a.ConsultarSeqRps,
                    &a.ObterDANFSE})
        *f = false;
    a.IncluirURI = true;
    a.AssinaturaAdicional = false;
    a.Assinaturas = geral.Assinaturas;
    a.IdSignatureValue.clear();

    // This call also switches schema validation on.
    SetNomeXSD(QStringLiteral("nfse.xsd"));
    configWebServices_.AtribVerLote.clear();

    // Placed after the defaults, because it also loads parameters from the table into
    // configGeral_.
    CarregarURL();
}

void TFxNFSeXProvider::SetNomeXSD(const QString& aNome) {
    // Gives the listed operations one common schema name. A provider with several schemas has to
    // set the differing names after this call.
    TConfigSchemas& s = configSchemas_;
    for (QString* n : {&s.Recepcionar,
                       &s.ConsultarSituacao,
                       &s.ConsultarLote,
                       &s.ConsultarNFSeRps,
                       &s.ConsultarNFSe,
                       &s.ConsultarNFSePorChave,
                       &s.ConsultarNFSePorFaixa,
                       &s.ConsultarNFSeServicoPrestado,
                       &s.ConsultarNFSeServicoTomado,
                       &s.CancelarNFSe,
                       &s.GerarNFSe,
                       &s.RecepcionarSincrono,
                       &s.SubstituirNFSe,
                       &s.AbrirSessao,
                       &s.FecharSessao,
                       &s.Teste,
                       &s.GerarToken,
                       &s.EnviarEvento,
                       &s.ConsultarEvento,
                       &s.ConsultarDFe,
                       &s.ConsultarParam,
                       &s.ConsultarSeqRps,
                       &s.ConsultarLinkNFSe,
                       &s.ObterDANFSE})
        *n = aNome;
    // Any earlier choice is overwritten, so a provider that wants no validation must clear this
    // flag after setting the schema name.
    s.Validar = true;
}

void TFxNFSeXProvider::SetXmlNameSpace(const QString& aNameSpace) {
    // Applies one namespace to the listed messages, replacing any that were set singly before.
    // Messages that need another one must be changed afterwards.
    TConfigMsgDados& m = configMsgDados_;
    for (TDocElement* e : {&m.XmlRps,
                           &m.LoteRps,
                           &m.LoteRpsSincrono,
                           &m.ConsultarSituacao,
                           &m.ConsultarLote,
                           &m.ConsultarNFSeRps,
                           &m.ConsultarNFSe,
                           &m.ConsultarNFSePorChave,
                           &m.ConsultarNFSePorFaixa,
                           &m.ConsultarNFSeServicoPrestado,
                           &m.ConsultarNFSeServicoTomado,
                           &m.CancelarNFSe,
                           &m.GerarNFSe,
                           &m.SubstituirNFSe,
                           &m.AbrirSessao,
                           &m.FecharSessao,
                           &m.GerarToken,
                           &m.EnviarEvento,
                           &m.ConsultarEvento,
                           &m.ConsultarDFe,
                           &m.ConsultarParam,
                           &m.ConsultarSeqRps,
                           &m.ConsultarLinkNFSe,
                           &m.ObterDANFSE})
        e->xmlns = aNameSpace;
    defaultNameSpaceURI_ = aNameSpace;
}

// ---- addresses ----

void TFxNFSeXProvider::CarregarURL() {
    // The city's section is read first, and the emptiness checks further down rely on that: they
    // let the provider and then the national section fill what the city left blank. Production and
    // homologation are checked separately, so one can come from the city and the other from the
    // provider.
    const TGeralConfNFSe& geral = owner_->Configuracoes().Geral();
    // The local shared pointer keeps the table alive for as long as the reference below is in use.
    const std::shared_ptr<const platform::base::TMemIniFile> tabela =
        TabelaServicos(owner_->Configuracoes().WebServices().Params);
    const platform::base::TMemIniFile& ini = *tabela;
    const QString cidade = QString::number(geral.CodigoMunicipio());
    const QString prov = geral.xProvedor();
    TConfigWebServices& ws = configWebServices_;

    ws.LoadUrlProducao(ini, cidade);
    ws.LoadUrlHomologacao(ini, cidade);
    ws.LoadLinkUrlProducao(ini, cidade);
    ws.LoadLinkUrlHomologacao(ini, cidade);
    ws.LoadXMLNameSpaceProducao(ini, cidade);
    ws.LoadXMLNameSpaceHomologacao(ini, cidade);
    ws.LoadNameSpaceProducao(ini, cidade);
    ws.LoadNameSpaceHomologacao(ini, cidade);
    ws.LoadSoapActionProducao(ini, cidade);
    ws.LoadSoapActionHomologacao(ini, cidade);
    ws.LoadVersaoNTProducao(ini, cidade);
    ws.LoadVersaoNTHomologacao(ini, cidade);
    configGeral_.LoadParams(ini, cidade);

    QString params = ini.ReadString(cidade, QStringLiteral("Params"), QString());
    // Tested before the provider's text is appended, so only an asterisk in the city's own
    // parameters counts. It keeps the provider's text out of the string examined below and skips
    // the whole national block.
    const bool estrela = params.contains(QLatin1Char('*'));

    // The provider's parameters follow the city's in the list.
    configGeral_.LoadParams(ini, prov);
    if (!estrela)
        params += ini.ReadString(prov, QStringLiteral("Params"), QString());

    const bool nacional = geral.Provedor == TnfseProvedor::proPadraoNacional;
    // The national provider never takes this branch, whatever its parameters say.
    const bool apiPropria = !nacional && params.contains(QLatin1String("APIPropria:"));
    if (apiPropria) {
        // Recepcionar alone decides for the whole group of addresses. A city that has this address
        // but lacks others does not get the provider's section for the missing ones.
        if (ws.Producao().Recepcionar.isEmpty())
            ws.LoadUrlProducao(ini, prov);
        if (ws.Homologacao().Recepcionar.isEmpty())
            ws.LoadUrlHomologacao(ini, prov);
        if (ws.Producao().LinkURL.isEmpty())
            ws.LoadLinkUrlProducao(ini, prov);
        if (ws.Homologacao().LinkURL.isEmpty())
            ws.LoadLinkUrlHomologacao(ini, prov);
        // Read without an emptiness check, and only in this branch. In the other one a blank
        // VersaoNT can be filled only from the national section.
        ws.LoadVersaoNTProducao(ini, prov);
        ws.LoadVersaoNTHomologacao(ini, prov);
    } else {
        // The national provider has its own section read even if the city already supplied an
        // address.
        if (ws.Producao().Recepcionar.isEmpty() || nacional)
            ws.LoadUrlProducao(ini, prov);
        if (ws.Homologacao().Recepcionar.isEmpty() || nacional)
            ws.LoadUrlHomologacao(ini, prov);
        if (ws.Producao().LinkURL.isEmpty() || nacional)
            ws.LoadLinkUrlProducao(ini, prov);
        if (ws.Homologacao().LinkURL.isEmpty() || nacional)
            ws.LoadLinkUrlHomologacao(ini, prov);
    }

    if (!estrela) {
        const TFxNFSeXConfigParams& p = configGeral_.Params();
        for (const char* servico :
             {"ConsultarNFSeRPS", "ConsultarNFSePorChave", "EnviarEvento", "ConsultarEvento",
              "ConsultarDFe", "ConsultarParam", "ObterDANFSE"}) {
            const QString nome = QLatin1String(servico);
            // The service must be in the national list and absent from the provider's own list, so
            // the second list wins. If EnviarEvento is in both, its address is left as loaded
            // above.
            if (p.ParamTemValor(QStringLiteral("ServicosPadraoNacional"), nome) &&
                !p.ParamTemValor(QStringLiteral("ServicosAPIPropria"), nome)) {
                ws.LoadUrlProducaoAPIPadraoNacional(ini, nome);
                ws.LoadUrlHomologacaoAPIPadraoNacional(ini, nome);
            }
        }
        const QString padrao = QStringLiteral("PadraoNacional");
        const bool link =
            p.ParamTemValor(QStringLiteral("ServicosPadraoNacional"), QStringLiteral("LinkNFSe"));
        // The national link is a last resort: it needs both a blank link and LinkNFSe in the
        // national list.
        if (ws.Producao().LinkURL.isEmpty() && link)
            ws.LoadLinkUrlProducao(ini, padrao);
        if (ws.Homologacao().LinkURL.isEmpty() && link)
            ws.LoadLinkUrlHomologacao(ini, padrao);
        if (ws.Producao().VersaoNT.isEmpty())
            ws.LoadVersaoNTProducao(ini, padrao);
        if (ws.Homologacao().VersaoNT.isEmpty())
            ws.LoadVersaoNTHomologacao(ini, padrao);
    }

    // Namespaces and SOAP actions fall back to the provider's section in every case, even when the
    // city's parameters hold an asterisk.
    if (ws.Producao().XMLNameSpace.isEmpty())
        ws.LoadXMLNameSpaceProducao(ini, prov);
    if (ws.Homologacao().XMLNameSpace.isEmpty())
        ws.LoadXMLNameSpaceHomologacao(ini, prov);
    if (ws.Producao().NameSpace.isEmpty())
        ws.LoadNameSpaceProducao(ini, prov);
    if (ws.Homologacao().NameSpace.isEmpty())
        ws.LoadNameSpaceHomologacao(ini, prov);
    if (ws.Producao().SoapAction.isEmpty())
        ws.LoadSoapActionProducao(ini, prov);
    if (ws.Homologacao().SoapAction.isEmpty())
        ws.LoadSoapActionHomologacao(ini, prov);
}

QString TFxNFSeXProvider::GetWebServiceURL(TMetodo AMetodo) const {
    // Only code 2 selects the homologation addresses, and any other code selects production. The
    // reference avoids copying the whole set for a single address.
    const TWebserviceInfo& u = owner_->Configuracoes().WebServices().AmbienteCodigo() == 2
                                   ? configWebServices_.Homologacao()
                                   : configWebServices_.Producao();
    switch (AMetodo) {
        case TMetodo::tmRecepcionar:
            return u.Recepcionar;
        case TMetodo::tmConsultarSituacao:
            return u.ConsultarSituacao;
        case TMetodo::tmConsultarLote:
            return u.ConsultarLote;
        case TMetodo::tmConsultarNFSePorRps:
            return u.ConsultarNFSeRps;
        case TMetodo::tmConsultarNFSe:
            return u.ConsultarNFSe;
        case TMetodo::tmConsultarNFSePorFaixa:
            return u.ConsultarNFSePorFaixa;
        case TMetodo::tmConsultarNFSeServicoPrestado:
            return u.ConsultarNFSeServicoPrestado;
        case TMetodo::tmConsultarNFSeServicoTomado:
            return u.ConsultarNFSeServicoTomado;
        case TMetodo::tmCancelarNFSe:
            return u.CancelarNFSe;
        case TMetodo::tmGerar:
            return u.GerarNFSe;
        case TMetodo::tmRecepcionarSincrono:
            return u.RecepcionarSincrono;
        case TMetodo::tmSubstituirNFSe:
            return u.SubstituirNFSe;
        case TMetodo::tmAbrirSessao:
            return u.AbrirSessao;
        case TMetodo::tmFecharSessao:
            return u.FecharSessao;
        case TMetodo::tmTeste:
            return u.TesteEnvio;
        case TMetodo::tmGerarToken:
            return u.GerarToken;
        case TMetodo::tmEnviarEvento:
            return u.EnviarEvento;
        case TMetodo::tmConsultarEvento:
            return u.ConsultarEvento;
        case TMetodo::tmConsultarDFe:
            return u.ConsultarDFe;
        case TMetodo::tmConsultarParam:
            return u.ConsultarParam;
        case TMetodo::tmConsultarSeqRps:
            return u.ConsultarSeqRps;
        case TMetodo::tmConsultarLinkNFSe:
            return u.ConsultarLinkNFSe;
        case TMetodo::tmConsultarNFSePorChave:
            return u.ConsultarNFSePorChave;
        case TMetodo::tmObterDANFSE:
            return u.ObterDANFSE;
        // A method without an address of its own gives an empty string and no exception, so
        // callers have to handle that result.
        default:
            return QString();
    }
}

// ---- text builders ----

QString TFxNFSeXProvider::GerarCabecalho(const QString& aNameSpace) const {
    // Without an explicit namespace, the one of the RPS message is used.
    const QString ns = aNameSpace.isEmpty() ? configMsgDados_.XmlRps.xmlns : aNameSpace;
    // The three values are substituted in a single pass, so a "%1" inside one of them is not
    // replaced again. They are escaped first because they end up in an attribute or in element
    // text.
    return QStringLiteral(
               "<cabecalho versao=\"%1\" xmlns=\"%2\"><versaoDados>%3</versaoDados>"
               "</cabecalho>")
        .arg(dfe::mensagens::Escapar(configWebServices_.VersaoAtrib), dfe::mensagens::Escapar(ns),
             dfe::mensagens::Escapar(configWebServices_.VersaoDados));
}

QString TFxNFSeXProvider::DefinirIDLote(const QString& ID) const {
    // An empty Identificador means the message carries no such attribute. Otherwise "Id" and lot
    // 15 give Id="Lote_15" with a leading space, ready to be placed inside an opening tag.
    if (configGeral_.Identificador.isEmpty())
        return QString();
    return QStringLiteral(" %1=\"Lote_%2\"").arg(configGeral_.Identificador, ID);
}

QString TFxNFSeXProvider::DefinirIDCancelamento(const QString& CNPJ, const QString& InscMunic,
                                                const QString& NumNfse) const {
    if (configGeral_.Identificador.isEmpty())
        return QString();
    // The parts are joined without separators: CNPJ "12345678000195", registration "99" and note
    // "33" give "Canc_123456780001959933".
    return QStringLiteral(" %1=\"Canc_%2%3%4\"")
        .arg(configGeral_.Identificador, CNPJ, InscMunic, NumNfse);
}

QString TFxNFSeXProvider::GetCpfCnpj(const QString& CpfCnpj, const QString& Prefixo) {
    // The length is measured after this clean-up, so punctuation in the input does not affect the
    // choice of tag.
    const QString d = dfe::SomenteAlfanumericos(CpfCnpj);
    if (d.isEmpty())
        return QString();
    // Exactly 14 characters select Cnpj. Any other length selects Cpf, and no check digit or
    // length is verified here.
    const QString tag = Prefixo + (d.size() == 14 ? QStringLiteral("Cnpj") : QStringLiteral("Cpf"));
    return QStringLiteral("<%1>%2</%1>").arg(tag, d);
}

QString TFxNFSeXProvider::GetInscMunic(const QString& InscMunic, const QString& Prefixo) {
    // An absent registration produces no element at all, not an empty one.
    if (InscMunic.isEmpty())
        return QString();
    const QString tag = Prefixo + QStringLiteral("InscricaoMunicipal");
    return QStringLiteral("<%1>%2</%1>").arg(tag, dfe::mensagens::Escapar(InscMunic));
}

QString TFxNFSeXProvider::GetSchemaPath() {
    const TGeralConfNFSe& geral = owner_->Configuracoes().Geral();
    QString pasta = owner_->Configuracoes().Arquivos().PathSchemas();
    // The folder name is appended directly, so PathSchemas has to end with a separator already. A
    // provider with its own API uses the schemas of the national standard instead of a folder of
    // its own.
    pasta += geral.APIPropria() ? QStringLiteral("PadraoNacional") : geral.xProvedor();
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    pasta += VersaoNFSeToStr(geral.Versao());
    // If the version text is empty, the path already ends in a slash and none is added, so the
    // result always ends in one.
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

// ---- writer and reader glue ----

bool TFxNFSeXProvider::GerarXml(TNFSe& aNFSe, QString& aXml, QString& aAlerts) {
    const std::unique_ptr<TNFSeWClass> w = CriarGeradorXml(aNFSe);
    const TGeralConfNFSe& geral = owner_->Configuracoes().Geral();
    // The generator works on the caller's note through a pointer. It is local to this method and
    // is gone before the caller regains control.
    w->NFSe = &aNFSe;
    w->Ambiente = AmbienteDoComponente(*owner_);
    w->CodMunEmit = geral.CodigoMunicipio();
    w->CNPJPrefeitura = geral.CNPJPrefeitura;
    w->CNPJEmitente = geral.Emitente.CNPJ;
    w->Usuario = geral.Emitente.WSUser;
    w->Senha = geral.Emitente.WSSenha;
    w->ChaveAcesso = geral.Emitente.WSChaveAcesso;
    w->ChaveAutoriz = geral.Emitente.WSChaveAutoriz;
    w->FraseSecreta = geral.Emitente.WSFraseSecr;
    w->Provedor = geral.Provedor;
    w->VersaoNFSe = geral.Versao();
    // Points into the component's configuration instead of copying it, which holds because the
    // component outlives this call.
    w->IniParams = &geral.PIniParams();
    w->FormatoDiscriminacao = geral.FormDiscriminacao;

    // Done before the text is generated, so the generator runs under the component's time zone
    // setting.
    owner_->AplicarTimeZone();

    TXmlWriterOptions& o = w->Opcoes();
    o.FormatoAlerta = geral.FormatoAlerta;
    o.RetirarAcentos = geral.RetirarAcentos;
    o.RetirarEspacos = geral.RetirarEspacos;
    o.IdentarXML = geral.IdentarXML;
    // Unlike the options above it, the line break comes from the web service settings.
    o.QuebraLinha = owner_->Configuracoes().WebServices().QuebradeLinha;

    // The text and the alerts below are handed out whatever the result, so a caller can show the
    // alerts after a failure too.
    const bool resultado = w->GerarXml();
    aXml = w->ConteudoTxt;
    // Text that the generator put in ConteudoTxt takes precedence, and the XML document is used
    // only when that is empty.
    if (aXml.isEmpty())
        aXml = QString::fromUtf8(w->Document().Xml());
    // Alerts are returned as one string, one per line, and it is empty when there are none.
    aAlerts = w->ListaDeAlertas().join(QStringLiteral("\r\n"));
    return resultado;
}

bool TFxNFSeXProvider::LerXML(const QString& aXML, TNFSe& aNFSe, TtpXML& ATipo,
                              QString& aXmlTratado) {
    const std::unique_ptr<TNFSeRClass> r = CriarLeitorXml(aNFSe);
    r->Configuracao();  // a derived reader's own, which its constructor cannot reach
    const TGeralConfNFSe& geral = owner_->Configuracoes().Geral();
    r->NFSe = &aNFSe;
    // Text, environment, provider and parameters must all be in place before LerXml runs, and the
    // reader's own Configuracao comes ahead of them.
    r->SetArquivo(aXML);
    r->Ambiente = AmbienteDoComponente(*owner_);
    r->Provedor = geral.Provedor;
    r->IniParams = &geral.PIniParams();
    const bool resultado = r->LerXml();
    // Both outputs are taken after reading: the type is the one the reader holds by then, and its
    // text may no longer equal aXML.
    ATipo = r->tpXML;
    aXmlTratado = r->Arquivo();
    // Applied even when reading failed, so a note never leaves here with an empty name for the
    // service taker.
    if (aNFSe.Tomador.RazaoSocial.isEmpty())
        aNFSe.Tomador.RazaoSocial = QStringLiteral("Tomador Não Identificado");
    return resultado;
}

QString TFxNFSeXProvider::GerarIni(TNFSe& aNFSe) {
    // The generator gets only the note and two options here. Environment, emitter data and the XML
    // options set in GerarXml are not passed, so an INI writer cannot count on them.
    const std::unique_ptr<TNFSeWClass> w = CriarGeradorXml(aNFSe);
    w->NFSe = &aNFSe;
    w->Opcoes().GerarTodasSecoes = owner_->Configuracoes().Geral().GerarTodasSecoes;
    w->Opcoes().Documentar = owner_->Configuracoes().Geral().Documentar;
    return w->GerarIni();
}

bool TFxNFSeXProvider::LerIni(const QString& aINI, TNFSe& aNFSe) {
    // Prepares the reader in the same way as LerXML, but reads INI text and returns just the
    // result. No default name is filled in for the service taker, so an empty one stays empty.
    const std::unique_ptr<TNFSeRClass> r = CriarLeitorXml(aNFSe);
    r->Configuracao();  // a derived reader's own, which its constructor cannot reach
    const TGeralConfNFSe& geral = owner_->Configuracoes().Geral();
    r->NFSe = &aNFSe;
    r->SetArquivo(aINI);
    r->Ambiente = AmbienteDoComponente(*owner_);
    r->Provedor = geral.Provedor;
    r->IniParams = &geral.PIniParams();
    return r->LerIni();
}

}  // namespace nfse::library
