/*
 * Connects the component to the national NFS-e service: it turns notes into signed DPS XML, packs
 * them for sending and reads JSON or PDF replies back into notes. Configuracao sets layout,
 * schemas and signing beforehand. For queries a Preparar method fixes FPath and FMethod; for
 * issuing and events AjustarArquivoEnvio sets them while packing the XML. CriarServiceClient joins
 * them with the configured address, so it has to run after either one. Replies go to the matching
 * TratarRetorno method, where TratarRetornoJson handles errors in JSON and LerNfseRetornada stores
 * a returned note.
 */
#include "nfse/library/national/core/provedor_padrao_nacional.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/xml/core/texto_recebido.h"
#include "nfse/library/component/core/gerenciador_provedores.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/national/core/nfse_tamanhos.h"
#include "nfse/library/national/core/nfser_padrao_nacional.h"
#include "nfse/library/national/core/nfsew_padrao_nacional.h"
#include "nfse/library/national/core/provedor_padrao_nacional_json.h"
#include "nfse/library/national/core/regimes_padrao_nacional.h"
#include "nfse/library/national/core/webservice_padrao_nacional.h"
#include "platform/net/decompression.h"

namespace nfse::library {

using namespace padrao_nacional;

namespace {

QString SemQuebras(QString texto) {
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    return texto;
}

// A DPS identifier: 42 letters or digits, with or without its "DPS" prefix.
bool IdDpsValido(const QString& id) {
    static const QRegularExpression valido(QStringLiteral("^(DPS)?[A-Za-z0-9]{42}$"));
    return valido.match(id).hasMatch();
}

// Percent-encodes the value but not raiz. A slash inside the value becomes %2F, so it cannot add a
// segment to the path.
QString Caminho(const char* raiz, const QString& valor) {
    return QLatin1String(raiz) + QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

}  // namespace

// ---- parameters ----

std::optional<QString> TFxNFSeProviderPadraoNacional::RecusaDeTamanho(QStringView texto) const {
    return dfe::ErroTamanhoNoTexto(texto, TamanhoMaximoNFSe, kMaiorTextoNFSe);
}

std::optional<QString> TFxNFSeProviderPadraoNacional::RecusaDeTamanho(QByteArrayView bytes) const {
    return dfe::ErroTamanhoNoTexto(bytes, TamanhoMaximoNFSe, kMaiorTextoNFSe);
}

void TFxNFSeProviderPadraoNacional::Configuracao() {
    // The base class fills its defaults first and the rest of the method overrides them, so this
    // call has to stay on top. Settings not touched below keep the values of the base.
    TFxNFSeProviderProprio::Configuracao();
    const QString v = VersaoNFSeToStr(Componente().Configuracoes().Geral().Versao());

    TConfigGeral& g = ConfigGeral();
    g.Layout = TLayout::loPadraoNacional;
    // A backslash followed by the letter n, two characters, not a real line break.
    g.QuebradeLinha = QStringLiteral("\\n");
    g.ModoEnvio = TmodoEnvio::meUnitario;
    g.ConsultaLote = false;
    g.FormatoArqEnvio = g.FormatoArqRetorno = g.FormatoArqEnvioSoap = g.FormatoArqRetornoSoap =
        TFormatoArq::tfaJson;
    TFxNFSeXServicosDispobilizados& s = g.ServicosDisponibilizados();
    // Goes through pointers to members, so a further service is switched on by adding its address
    // to the list. Flags not listed keep what the base left in them.
    for (bool* f : {&s.EnviarUnitario, &s.ConsultarNfseChave, &s.ConsultarRps, &s.EnviarEvento,
                    &s.ConsultarEvento, &s.ConsultarDFe, &s.ConsultarParam, &s.ObterDANFSE})
        *f = true;
    g.Particularidades.AtendeReformaTributaria = true;

    TConfigWebServices& ws = ConfigWebServices();
    ws.VersaoDados = v;
    ws.VersaoAtrib = v;
    ws.AtribVerLote = QStringLiteral("versao");

    SetXmlNameSpace(QLatin1String(kNameSpace));

    TConfigMsgDados& m = ConfigMsgDados();
    m.UsarNumLoteConsLote = false;
    m.DadosCabecalho = GerarCabecalho(QString());
    m.XmlRps.InfElemento = QStringLiteral("infDPS");
    m.XmlRps.DocElemento = QStringLiteral("DPS");
    m.EnviarEvento.InfElemento = QStringLiteral("infPedReg");
    m.EnviarEvento.DocElemento = QStringLiteral("pedRegEvento");

    // PrepararEmitir reads this flag: in the modes meUnitario and meAutomatico it makes each DPS
    // be signed before it is sent.
    ConfigAssinar().RpsGerarNFSe = true;
    ConfigAssinar().EnviarEvento = true;

    SetNomeXSD(QStringLiteral("***"));
    TConfigSchemas& sc = ConfigSchemas();
    // The names start with the configured version; ValidarSchema rewrites those of GerarNFSe and
    // EnviarEvento when the environment calls for another one.
    const QString dps = QStringLiteral("DPS_v") + v + QStringLiteral(".xsd");
    sc.GerarNFSe = sc.ConsultarNFSe = sc.ConsultarNFSeRps = sc.ConsultarEvento = dps;
    sc.EnviarEvento = QStringLiteral("pedRegEvento_v") + v + QStringLiteral(".xsd");
}

// The writer keeps the address of the note, not a copy, so aNFSe must outlive the returned object.
// The reader created below has the same condition.
std::unique_ptr<TNFSeWClass> TFxNFSeProviderPadraoNacional::CriarGeradorXml(TNFSe& aNFSe) {
    auto w = std::make_unique<TNFSeW_PadraoNacional>(this);
    w->NFSe = &aNFSe;
    return w;
}

std::unique_ptr<TNFSeRClass> TFxNFSeProviderPadraoNacional::CriarLeitorXml(TNFSe& aNFSe) {
    auto r = std::make_unique<TNFSeR_PadraoNacional>(this);
    r->NFSe = &aNFSe;
    return r;
}

// Uses FPath and FMethod as the last preparation left them, so calling it earlier would send to
// the path of a previous request. An empty configured address throws before a client is created,
// with a message that names the environment.
std::unique_ptr<TFxNFSeXWebservice> TFxNFSeProviderPadraoNacional::CriarServiceClient(
    TMetodo AMetodo) {
    // The connection test asks the parameter query's address.
    const QString url =
        GetWebServiceURL(AMetodo == TMetodo::tmTeste ? TMetodo::tmConsultarParam : AMetodo);
    if (url.isEmpty()) {
        throw dfe::EFxDFeException(
            ConfigGeral().Ambiente == dfe::TFxTipoAmbiente::taHomologacao
                ? QStringLiteral("Não informado a URL de Homologação, favor entrar em contato "
                                 "com a Prefeitura ou Provedor.")
                : QStringLiteral("Não informado a URL de Produção, favor entrar em contato com "
                                 "a Prefeitura ou Provedor."));
    }
    return std::make_unique<TFxNFSeXWebservicePadraoNacional>(
        Componente(), AMetodo, url + FPath, FMethod, QStringLiteral("application/json"));
}

// ---- versions and schemas ----

QString TFxNFSeProviderPadraoNacional::VersaoXMLAmbiente() {
    // Environment code 2 selects the homologation settings, any other code those of production.
    // The technical note found there decides the version, which may therefore differ from the
    // configured one.
    const bool homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
    const TConfigWebServices& ws = ConfigWebServices();
    bool ok = false;
    const TVersaoNTPadraoNacional nt = StrToVersaoNTPadraoNacional(
        ok, homologacao ? ws.Homologacao().VersaoNT : ws.Producao().VersaoNT);
    return VersaoPorNTPadraoNacional(
        nt, VersaoNFSeToStr(Componente().Configuracoes().Geral().Versao()));
}

// Gives one folder per version and environment. If the effective version differs from the
// configured one, the last folder is exchanged: schemas/A/ with version B becomes schemas/B/, and
// then Homologacao or Producao is appended.
QString TFxNFSeProviderPadraoNacional::GetSchemaPath() {
    QString pasta = TFxNFSeXProvider::GetSchemaPath();
    const QString versao = VersaoXMLAmbiente();
    if (versao != VersaoNFSeToStr(Componente().Configuracoes().Geral().Versao())) {
        // For a text ending in a slash, QFileInfo::path() returns that same folder and not its
        // parent, so the slashes have to go first.
        while (pasta.endsWith(QLatin1Char('/')))
            pasta.chop(1);
        pasta = QFileInfo(pasta).path() + QLatin1Char('/') + versao + QLatin1Char('/');
    }
    const bool homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
    return pasta + (homologacao ? QStringLiteral("Homologacao") : QStringLiteral("Producao"));
}

// Settles the schema file names just before the base validates, because the technical note may
// have been changed since Configuracao ran. Queries return at once: what they keep in ArquivoEnvio
// is a path, not XML.
void TFxNFSeProviderPadraoNacional::ValidarSchema(TNFSeWebserviceResponse& Response,
                                                  TMetodo aMetodo) {
    if (aMetodo != TMetodo::tmGerar && aMetodo != TMetodo::tmEnviarEvento)
        return;
    TConfigSchemas& sc = ConfigSchemas();
    const QString versao = VersaoXMLAmbiente();
    // Only a name with the standard prefix is rewritten, so a schema file configured under another
    // name is left alone. The new name keeps the prefix, which lets a later call adjust it again.
    if (sc.GerarNFSe.startsWith(QLatin1String("DPS_v")))
        sc.GerarNFSe = QStringLiteral("DPS_v") + versao + QStringLiteral(".xsd");
    if (sc.EnviarEvento.startsWith(QLatin1String("pedRegEvento_v")))
        sc.EnviarEvento = QStringLiteral("pedRegEvento_v") + versao + QStringLiteral(".xsd");
    TFxNFSeProviderProprio::ValidarSchema(Response, aMetodo);
}

// ---- the payload ----

QString TFxNFSeProviderPadraoNacional::AjustarArquivoEnvio(const QString& aXml, TMetodo aMetodo) {
    // Other operations pass unchanged and, just as important, keep the FPath and FMethod that
    // PrepararGet has set. For issuing and events the XML is compressed with gzip, encoded as
    // Base64 and placed in a JSON object with a single member.
    if (aMetodo != TMetodo::tmGerar && aMetodo != TMetodo::tmEnviarEvento)
        return aXml;
    const QByteArray gzip = platform::net::CompactarGZip(SemQuebras(aXml).toUtf8(),
                                                         platform::net::kGZipSistemaDesconhecido);
    const QString b64 = QString::fromLatin1(gzip.toBase64());
    QString membro;
    if (aMetodo == TMetodo::tmGerar) {
        membro = QStringLiteral("dpsXmlGZipB64");
        FPath = QStringLiteral("/nfse");
    } else {
        membro = QStringLiteral("pedidoRegistroEventoXmlGZipB64");
        // FChave becomes part of the address here, so it must be set before an event is packed.
        FPath = QStringLiteral("/nfse/") + FChave + QStringLiteral("/eventos");
    }
    FMethod = QStringLiteral("POST");
    // Base64 contains no quotes, backslashes or line breaks here, so it fits into a JSON string
    // without escaping.
    return QStringLiteral("{\"") + membro + QStringLiteral("\":\"") + b64 + QStringLiteral("\"}");
}

// ---- issue ----

void TFxNFSeProviderPadraoNacional::PrepararEmitir(TNFSeEmiteResponse& Response) {
    if (Response.ModoEnvio == TmodoEnvio::meTeste) {
        // The connection test: a GET of the configured city's convention parameters; nothing is
        // written, signed or saved.
        const int cidade = Componente().Configuracoes().Geral().CodigoMunicipio();
        // Accepts seven digits exactly, since the number becomes a segment of the path; anything
        // else throws before a request is prepared.
        if (cidade < 1000000 || cidade > 9999999)
            throw EFxNFSeException(QStringLiteral("Código do município inválido: ") +
                                   QString::number(cidade));
        FPath = QStringLiteral("/parametrizacao/") + QString::number(cidade) +
                QStringLiteral("/convenio");
        FMethod = QStringLiteral("GET");
        Response.ArquivoEnvio = FPath;
        return;
    }
    TNotasFiscais& notas = Componente().NotasFiscais();
    const int n = notas.Count();
    VerificarQuantidade(Response, n, Response.MaxRps, "DPS");
    // A complaint about the quantity ends the method before a note is generated, signed or saved.
    if (Response.Erros().Count() > 0)
        return;

    const QString idAttr =
        ConfigAssinar().IncluirURI ? ConfigGeral().Identificador : QStringLiteral("ID");
    const TmodoEnvio modo = Response.ModoEnvio;
    // The two batch modes follow the Rps flag, single and automatic sending follow RpsGerarNFSe.
    // With the values from Configuracao, a meUnitario send is therefore signed.
    const bool assinar = (ConfigAssinar().Rps && (modo == TmodoEnvio::meLoteAssincrono ||
                                                  modo == TmodoEnvio::meLoteSincrono)) ||
                         (ConfigAssinar().RpsGerarNFSe &&
                          (modo == TmodoEnvio::meAutomatico || modo == TmodoEnvio::meUnitario));
    const TDocElement& rps = ConfigMsgDados().XmlRps;
    QString mensagem;
    for (int i = 0; i < n; ++i) {
        TNotaFiscal& nota = notas.Items(i);
        nota.GerarXML();
        // Line breaks must go before signing. AjustarArquivoEnvio strips them again later, and
        // taking one out of signed content would change its digest and invalidate the signature.
        nota.XmlRps = SemQuebras(dfe::util::ConverteXMLtoUTF8(nota.XmlRps));
        // A signing failure propagates: it is a configuration fault, not a reply.
        if (assinar)
            nota.XmlRps = Componente().SSL().Assinar(nota.XmlRps, rps.DocElemento, rps.InfElemento,
                                                     QString(), QString(), QString(), idAttr);
        Response.ArquivoEnvio = nota.XmlRps;
        SalvarXmlRps(nota);
        mensagem += nota.XmlRps;
    }
    Response.ArquivoEnvio = mensagem;
}

void TFxNFSeProviderPadraoNacional::TratarRetornoEmitir(TNFSeEmiteResponse& Response) {
    TratarRetornoJson(Response, [&](const nlohmann::json& j) {
        // A connection test stops here, after the errors of the reply have been read, because it
        // has no note to store.
        if (Response.ModoEnvio == TmodoEnvio::meTeste)
            return;
        Response.Data = DataHoraIso(Texto(j, "dataHoraProcessamento"));
        Response.idNota = Texto(j, "idDPS");
        // JSON member names are case-sensitive, so both spellings are tried.
        if (Response.idNota.isEmpty())
            Response.idNota = Texto(j, "idDps");
        Response.Link = Texto(j, "chaveAcesso");
        const QString nfse = Texto(j, "nfseXmlGZipB64");
        if (nfse.isEmpty()) {
            // X203 is added only if the reply listed no error and brought no access key either.
            // With a key, Link still identifies the note although its XML did not come along.
            if (Response.Sucesso && Response.Link.isEmpty())
                AdicionarErro(Response, "X203", QStringLiteral("Não foi retornado nenhuma NFSe."));
            return;
        }
        // Not unpacked, the reply stays in ArquivoRetorno and the key in Link.
        QByteArray xml;
        if (DesempacotarNfse(Response, nfse, xml))
            LerNfseRetornada(Response, xml, Response.NomeArq);
    });
}

QByteArray TFxNFSeProviderPadraoNacional::Desempacotar(const QString& valor) {
    return DesempacotarMembro(valor, false);
}

// Turns a failed unpacking into an alert and returns false. Erros gets no entry, and the caller
// can still hand over the access key.
bool TFxNFSeProviderPadraoNacional::DesempacotarNfse(TNFSeWebserviceResponse& Response,
                                                     const QString& valor, QByteArray& xml) {
    try {
        xml = Desempacotar(valor);
        return true;
    } catch (const std::exception& e) {
        AdicionarAlerta(Response, "X999", kNaoLida + MensagemDe(e));
        return false;
    }
}

// Stores an unpacked NFS-e in the matching note or in a new one. The identification is read first
// and separately, so key, number and date reach the response even if the full reader fails
// afterwards. Without an identification the method ends with an alert and touches no note.
void TFxNFSeProviderPadraoNacional::LerNfseRetornada(TNFSeWebserviceResponse& Response,
                                                     const QByteArray& xml, QString& nomeArq) {
    if (xml.isEmpty()) {
        AdicionarErro(Response, "X203", QStringLiteral("Não foi retornado nenhuma NFSe."));
        return;
    }
    IdentificacaoNfse id;
    try {
        id = LerIdentificacao(xml);
    } catch (const std::exception& e) {
        AdicionarAlerta(Response, "X999", kNaoLida + MensagemDe(e));
        return;
    }
    Response.CodigoVerificacao = id.chave;
    Response.NumeroNota = id.nNFSe;
    Response.Data = id.dhProc;
    const QString recebido = QString::fromUtf8(xml);
    Response.SetXmlRetorno(recebido);

    TNotasFiscais& notas = Componente().NotasFiscais();
    // The search goes by DPS number. Null means that no loaded note matches, as can happen in a
    // query by key, and is handled in both branches below.
    TNotaFiscal* nota = notas.FindByRps(id.nDPS);
    // The reader gets the brackets in place of escaped angle brackets; the note keeps the bytes
    // as received, so that its signature still verifies.
    const QString paraLeitor = TrocarEntidadesPorColchetes(recebido);
    QString erroLeitura;
    try {
        // A trial read into a throwaway TNFSe. If it throws, the real note has not been half
        // filled, and the fallback below writes just the identification into it.
        TNFSe sonda;
        TtpXML tipo = TtpXML::txmlNFSe;
        QString tratado;
        LerXML(paraLeitor, sonda, tipo, tratado);
    } catch (const std::exception& e) {
        erroLeitura = MensagemDe(e);
    }
    TNotaFiscal* alvo = nullptr;
    if (erroLeitura.isEmpty()) {
        alvo = &CarregarXmlNfse(nota, paraLeitor);
    } else {
        alvo = nota ? nota : &notas.New();
        TNFSe& n = alvo->NFSe();
        n.Numero = id.nNFSe;
        n.infNFSe.nNFSe = id.nNFSe;
        n.CodigoVerificacao = id.chave;
        n.infNFSe.ID = id.chave;
        n.ChaveAcesso = id.chave;
        n.infNFSe.dhProc = id.dhProc;
        AdicionarAlerta(Response, "X999", kNaoLida + erroLeitura);
    }
    // Has to follow CarregarXmlNfse, which was given the text with brackets; the text as received
    // is put in place before the file is saved.
    alvo->GuardarXmlNfse(recebido);
    SalvarXmlNfse(*alvo);
    nomeArq = alvo->NomeArq;
}

// ---- queries and the DANFSe ----

void TFxNFSeProviderPadraoNacional::PrepararConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Response) {
    const QString id = Response.idRps.trimmed();
    // The identifier is checked before a request is prepared. Empty and malformed input share the
    // code X126 and differ in the message, which repeats the malformed value.
    if (id.isEmpty() || !IdDpsValido(id)) {
        AdicionarErro(Response, "X126",
                      id.isEmpty() ? QStringLiteral("Chave da DPS não informada.")
                                   : QStringLiteral("Chave da DPS inválida: ") + id);
        return;
    }
    PrepararGet(Response, Caminho("/dps/", id));
}

void TFxNFSeProviderPadraoNacional::TratarRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Response) {
    TratarRetornoJson(Response, [&](const nlohmann::json& j) {
        Response.Data = DataHoraIso(Texto(j, "dataHoraProcessamento"));
        Response.idNota = Texto(j, "chaveAcesso");
    });
}

void TFxNFSeProviderPadraoNacional::PrepararConsultaNFSeporChave(
    TNFSeConsultaNFSeResponse& Response) {
    const QString chave = Response.InfConsultaNFSe().ChaveNFSe.trimmed();
    if (ChaveRecusada(Response, chave))
        return;
    Response.Metodo = TMetodo::tmConsultarNFSePorChave;
    PrepararGet(Response, Caminho("/nfse/", chave));
}

void TFxNFSeProviderPadraoNacional::TratarRetornoConsultaNFSeporChave(
    TNFSeConsultaNFSeResponse& Response) {
    TInfConsultaNFSe& inf = Response.InfConsultaNFSe();
    // Only a PDF is saved as one (an empty reply is none); an error reply is read as JSON.
    if (inf.tpRetorno == TtpRetorno::trPDF && EhPdf(Response.ArquivoRetorno)) {
        try {
            // The PDF is held in a string, and toLatin1 turns each character back into one byte; a
            // UTF-8 conversion would change bytes above 127.
            SalvarPDFNfse(inf.ChaveNFSe.trimmed(), Response.ArquivoRetorno.toLatin1());
        } catch (const std::exception& e) {
            ErroDeConexao(Response, e);
        }
        return;
    }
    TratarRetornoJson(Response, [&](const nlohmann::json& j) {
        Response.Data = DataHoraIso(Texto(j, "dataHoraProcessamento"));
        const QString nfse = Texto(j, "nfseXmlGZipB64");
        QByteArray xml;
        // A missing member skips the unpacking and leaves xml empty, which LerNfseRetornada
        // reports as X203. After a failed unpacking the alert already exists, and only the key is
        // kept, from the reply or else from the query.
        if (!nfse.isEmpty() && !DesempacotarNfse(Response, nfse, xml)) {
            Response.Link = Texto(j, "chaveAcesso");
            if (Response.Link.isEmpty())
                Response.Link = inf.ChaveNFSe.trimmed();
            return;
        }
        QString nomeArq;
        LerNfseRetornada(Response, xml, nomeArq);
    });
}

void TFxNFSeProviderPadraoNacional::PrepararObterDANFSE(TNFSeObterDANFSEResponse& Response) {
    const QString chave = Response.ChaveNFSe.trimmed();
    if (ChaveRecusada(Response, chave))
        return;
    Response.Metodo = TMetodo::tmObterDANFSE;
    PrepararGet(Response, Caminho("/danfse/", chave));
}

void TFxNFSeProviderPadraoNacional::TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& Response) {
    const QString& r = Response.ArquivoRetorno;
    if (r.isEmpty()) {
        AdicionarErro(Response, "X201", QStringLiteral("WebService retornou um XML vazio."));
        return;
    }
    const QString naoEncontrado =
        QStringLiteral("Não foi retornado nenhum DANFSE, chave/ambiente pode estar errado.");
    // Compares literal text, including member order and the absence of spaces. A 404 written
    // differently goes on to the JSON handling below, where a reply that lists no errors also ends
    // in X214.
    if (r.contains(QLatin1String("\"title\":\"Not Found\",\"status\":404"))) {
        AdicionarErro(Response, "X214", naoEncontrado);
        return;
    }
    if (EhPdf(r)) {
        try {
            Response.Sucesso = true;
            SalvarPDFNfse(Response.ChaveNFSe.trimmed(), r.toLatin1());
        } catch (const std::exception& e) {
            ErroDeConexao(Response, e);
        }
        return;
    }
    const nlohmann::json j = LerJson(r);
    try {
        ProcessarMensagemErrosJson(j, Response, QStringLiteral("Erros"));
        // A JSON reply without errors holds no DANFSe: saving it as a PDF would report a file
        // nobody can open as a success.
        if (Response.Erros().Count() == 0)
            AdicionarErro(Response, "X214", naoEncontrado);
    } catch (const std::exception& e) {
        ErroDeConexao(Response, e);
    }
}

// ---- the request path and the JSON reply ----

void TFxNFSeProviderPadraoNacional::PrepararGet(TNFSeWebserviceResponse& Response,
                                                const QString& caminho) {
    // A query has no body, so ArquivoEnvio records the path in its place.
    FPath = caminho;
    Response.ArquivoEnvio = caminho;
    FMethod = QStringLiteral("GET");
}

// Common frame for JSON replies. An empty reply gives X201 and ler is not called; otherwise errors
// and alerts are collected first, then ler reads the members of its own operation. An exception
// from either step is passed to ErroDeConexao.
void TFxNFSeProviderPadraoNacional::TratarRetornoJson(
    TNFSeWebserviceResponse& Response, const std::function<void(const nlohmann::json&)>& ler) {
    if (Response.ArquivoRetorno.isEmpty()) {
        AdicionarErro(Response, "X201", QStringLiteral("WebService retornou um XML vazio."));
        return;
    }
    const nlohmann::json j = LerJson(Response.ArquivoRetorno);
    try {
        ProcessarMensagemErrosJson(j, Response, QStringLiteral("Erros"));
        // Set before ler runs, because the handler for issuing reads Sucesso to decide whether a
        // missing note is an error.
        Response.Sucesso = Response.Erros().Count() == 0;
        ler(j);
    } catch (const std::exception& e) {
        ErroDeConexao(Response, e);
    }
}

// ---- errors and alerts of a reply ----

void TFxNFSeProviderPadraoNacional::ProcessarMensagemErrosJson(const nlohmann::json& aJson,
                                                               TNFSeWebserviceResponse& Response,
                                                               const QString& aListTag) {
    // The lists are looked up under several spellings, since member names are case-sensitive.
    // aListTag has to differ from the fixed names: passing erros would read that list twice. The
    // calls here pass Erros.
    LerMensagens(aJson, aListTag.toStdString(), Response.Erros());
    LerMensagens(aJson, "erros", Response.Erros());
    LerMensagens(aJson, "erro", Response.Erros());
    LerMensagens(aJson, "Alertas", Response.Alertas());
    LerMensagens(aJson, "alertas", Response.Alertas());
}

// Covers text escaped once or twice: either way an escaped tag named b becomes [b]. Other
// entities, such as a lone escaped ampersand, stay as they are.
QString TFxNFSeProviderPadraoNacional::TrocarEntidadesPorColchetes(const QString& texto) {
    QString t = texto;
    t.replace(QLatin1String("&amp;lt;"), QLatin1String("["));
    t.replace(QLatin1String("&amp;gt;"), QLatin1String("]"));
    t.replace(QLatin1String("&lt;"), QLatin1String("["));
    t.replace(QLatin1String("&gt;"), QLatin1String("]"));
    return t;
}

// ---- special tax regimes ----

QString TFxNFSeProviderPadraoNacional::RegimeEspecialTributacaoToStr(
    TnfseRegimeEspecialTributacao t) {
    // The three regime methods only delegate to the shared national functions, so codes and
    // descriptions have to be changed there.
    return RegimeNacionalParaCodigo(t);
}

TnfseRegimeEspecialTributacao TFxNFSeProviderPadraoNacional::StrToRegimeEspecialTributacao(
    bool& ok, const QString& s) {
    return RegimeNacionalDoCodigo(ok, s);
}

QString TFxNFSeProviderPadraoNacional::RegimeEspecialTributacaoDescricao(
    TnfseRegimeEspecialTributacao t) {
    return RegimeNacionalDescricao(t);
}

void RegistrarProvedoresNFSe() {
    // Registers a factory, not a provider. The provider is created when the factory is called and
    // is given the address of x, so the component must outlive it.
    TFxNFSeXProviderManager::Registrar(
        TnfseProvedor::proPadraoNacional, [](TFxNFSeX& x) -> std::shared_ptr<IFxNFSeXProvider> {
            return TFxNFSeXProvider::Criar<TFxNFSeProviderPadraoNacional>(&x);
        });
}

}  // namespace nfse::library
