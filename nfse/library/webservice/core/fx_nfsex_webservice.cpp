/*
 * Runs one NFS-e web service call from message to extracted result. Executar leads into
 * ExecutarComCabecalho, which builds the request through the variant's DefinirMsgEnvio, saves it,
 * checks the certificate, sends it, saves the raw reply, and then extracts and saves the useful
 * part. State passes between the steps in members: FPEnvio is what goes out, FPRetorno is the
 * decoded reply and retornoBytes_ its bytes, so the steps depend on their order. Transport goes
 * through the owner's OnTransmit hook when one is set, otherwise through the HTTP client of the
 * owner's SSL object. The service methods defined here just throw.
 */
#include "nfse/library/webservice/core/fx_nfsex_webservice.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/webservice/core/dfe_webservice.h"
#include "dfe/xml/core/xml_document.h"
#include "nfse/library/config/core/configuracoes_nfse.h"
#include "nfse/library/config/core/dono_configuracoes_nfse.h"
#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "platform/base/text_encoding.h"

namespace nfse::library {

using dfe::EFxDFeException;

namespace {

// One row per service. The constructor takes the first row whose metodo matches; a service with no
// row keeps the names "request" and "response".
struct NomesArquivo {
    TMetodo metodo;
    const char* envio;
    const char* resposta;
};

// Name parts of the saved request and reply of each service.
constexpr NomesArquivo kNomesArquivo[] = {
    {TMetodo::tmRecepcionar, "env-lot", "rec"},
    {TMetodo::tmConsultarSituacao, "con-sit", "sit"},
    {TMetodo::tmConsultarLote, "con-lot", "lista-nfse-con-lot"},
    {TMetodo::tmConsultarNFSePorRps, "con-nfse-rps", "comp-nfse"},
    {TMetodo::tmConsultarNFSe, "con-nfse", "lista-nfse-con"},
    {TMetodo::tmConsultarNFSePorFaixa, "con-nfse-fai", "lista-nfse-fai"},
    {TMetodo::tmConsultarNFSeServicoPrestado, "con-nfse-ser-pres", "lista-nfse-ser-pres"},
    {TMetodo::tmConsultarNFSeServicoTomado, "con-nfse-ser-tom", "lista-nfse-ser-tom"},
    {TMetodo::tmCancelarNFSe, "ped-can", "can"},
    {TMetodo::tmGerar, "ger-nfse", "lista-nfse-ger"},
    {TMetodo::tmRecepcionarSincrono, "env-lot-sinc", "lista-nfse-sinc"},
    {TMetodo::tmSubstituirNFSe, "ped-sub", "sub"},
    {TMetodo::tmAbrirSessao, "abr-ses", "ret-abr"},
    {TMetodo::tmFecharSessao, "fec-ses", "ret-fec"},
    {TMetodo::tmTeste, "env-lot-teste", "rec-teste"},
    {TMetodo::tmGerarToken, "ped-token", "ret-token"},
    {TMetodo::tmEnviarEvento, "env-eve", "eve"},
    {TMetodo::tmConsultarEvento, "con-eve", "eve"},
    {TMetodo::tmConsultarDFe, "con-dfe", "dfe"},
    {TMetodo::tmConsultarParam, "con-param", "param"},
    {TMetodo::tmConsultarSeqRps, "con-seqrps", "seqrps"},
    {TMetodo::tmConsultarLinkNFSe, "con-link", "link"},
    {TMetodo::tmConsultarNFSePorChave, "con-nfse-chv", "lista-nfse-chv"},
    {TMetodo::tmObterDANFSE, "con-nfse-chv", "lista-nfse-chv"},
};

// Looks at the first 50 characters only, enough for a usual XML declaration, so that "utf-8"
// further down in the body does not count. The text is lowercased first, so "UTF-8" matches too. A
// declaration that names no encoding gives false.
bool DeclaraUTF8(const QString& texto) {
    const QString inicio = texto.left(50).toLower();
    const qsizetype enc = inicio.indexOf(QLatin1String("encoding"));
    // The second search starts at the position of "encoding", so a "utf-8" standing before it is
    // ignored; when none follows, indexOf gives -1 and the test fails.
    return enc >= 0 && inicio.indexOf(QLatin1String("utf-8"), enc) > enc;
}

// Errors of the platform's own type carry their text as a QString, which keeps the accents; for
// other exceptions what() is bytes and is read in the local 8-bit encoding.
QString MensagemDe(const std::exception& e) {
    if (const auto* fx = dynamic_cast<const platform::base::EErro*>(&e))
        return fx->Mensagem();
    return QString::fromLocal8Bit(e.what());
}

// Text of a child element found by local name; empty when absent.
QString TextoFilho(const dfe::TFxXmlNode& no, const QString& nome) {
    const dfe::TFxXmlNode* filho = no.Childrens().FindAnyNs(nome);
    return filho ? filho->Content().trimmed() : QString();
}

// Finds the marker anywhere, not just at the start. A PDF still in Base64 does not match, since
// "%" is not in that alphabet.
bool EhPdf(const QString& texto) {
    return texto.contains(QLatin1String("%PDF-"));
}

}  // namespace

// Returns the codigo_html element with its own opening and closing tags, or an empty string when
// there is none. If the closing tag is missing, everything from the opening tag to the end is
// taken.
QString ExtrairHtmlRetorno(const QString& retorno) {
    const QString abre = QStringLiteral("<codigo_html>");
    const QString fecha = QStringLiteral("</codigo_html>");
    const qsizetype i = retorno.indexOf(abre);
    if (i < 0)
        return QString();
    const qsizetype f = retorno.indexOf(fecha, i + abre.size());
    QString html = f < 0 ? retorno.mid(i) : retorno.mid(i, f + fecha.size() - i);
    // Three entities are undone: less-than, greater-than and double quote. Escaped ampersands stay
    // as they are.
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return html;
}

// Keeps pointers to the owner and to its configuration, so the owner must outlive this object.
TFxNFSeXWebservice::TFxNFSeXWebservice(dfe::TFxDFe& owner, TMetodo metodo, const QString& url,
                                       const QString& method)
    : FPMethod(method),
      FMetodo(metodo),
      FPFaultNode(QStringLiteral("Fault")),
      FPFaultCodeNode(QStringLiteral("faultcode")),
      FPFaultMsgNode(QStringLiteral("faultstring")),
      FPDFeOwner(&owner),
      FPURL(url) {
    FPConfiguracoes = dynamic_cast<TConfiguracoesNFSe*>(&owner.Configuracoes());
    // NFS-e settings are required and their absence stops construction. The donoNFSe_ cast below
    // may give null, and each use of it has to allow for that: no hooks, no message display and
    // default general settings.
    if (!FPConfiguracoes)
        throw EFxNFSeException(QStringLiteral("Componente sem configurações de NFS-e"));
    donoNFSe_ = dynamic_cast<TDonoConfiguracoesNFSe*>(&owner);
    FPArqEnv = QStringLiteral("request");
    FPArqResp = QStringLiteral("response");
    for (const NomesArquivo& n : kNomesArquivo) {
        if (n.metodo == metodo) {
            FPArqEnv = QString::fromLatin1(n.envio);
            FPArqResp = QString::fromLatin1(n.resposta);
            break;
        }
    }
}

TFxNFSeXWebservice::~TFxNFSeXWebservice() = default;

// Falls back to one shared default configuration when the owner is not an NFS-e component or has
// no provider yet, so callers need no null check.
const TConfigGeral& TFxNFSeXWebservice::ConfigGeral() const {
    static const TConfigGeral padrao;
    if (donoNFSe_) {
        if (const auto provedor = donoNFSe_->Provider())
            return provedor->ConfigGeral();
    }
    return padrao;
}

QString TFxNFSeXWebservice::BaseURL() const {
    if (FPURL.isEmpty())
        return QString();
    const qsizetype duas = FPURL.indexOf(QLatin1String("//"));
    const qsizetype barra = FPURL.indexOf(QLatin1Char('/'), duas < 0 ? 0 : duas + 2);
    if (barra < 0)
        return FPURL;
    return FPURL.left(barra + 1);
}

// ---- the exchange ----

QString TFxNFSeXWebservice::Executar(const QString& soapAction, const QString& mensagem,
                                     const QStringList& responseTags,
                                     const QStringList& namespaces) {
    return ExecutarComCabecalho(soapAction, mensagem, QString(), responseTags, namespaces);
}

QString TFxNFSeXWebservice::ExecutarComCabecalho(const QString& soapAction, const QString& mensagem,
                                                 const QString& cabecalhoSoap,
                                                 const QStringList& responseTags,
                                                 const QStringList& namespaces) {
    // Must run first: the later steps save and send FPEnvio, not the mensagem argument.
    FPEnvio = DefinirMsgEnvio(mensagem, soapAction, cabecalhoSoap, namespaces);
    // Saved before the certificate check and the sending, so the request is on file even if either
    // of them throws.
    SalvarEnvio(FPEnvio, FPMsgOrig);
    VerificarCertificado();
    EnviarDados(soapAction);
    // The raw reply is saved before extraction, because ExtrairRetorno throws on a SOAP fault and
    // the saved reply is then what shows the cause.
    SalvarRetornoWebService(FPRetorno);
    FHtmlRetorno = ExtrairHtmlRetorno(FPRetorno);
    const QString resultado = ExtrairRetorno(FPRetorno, responseTags);
    SalvarRetornoDadosMsg(resultado);
    return resultado;
}

void TFxNFSeXWebservice::VerificarCertificado() {
    dfe::TDFeSSL& ssl = FPDFeOwner->SSL();
    // Set on each call because the SSL object belongs to the owner and outlives a single exchange;
    // the value follows the current provider's configuration.
    ssl.UseCertificateHTTP = ConfigGeral().UseCertificateHTTP;
    if (!ssl.UseCertificateHTTP)
        return;
    const dfe::TCertificadosConf& cert = FPConfiguracoes->Certificados();
    // Any one of serial number, PFX data or PFX file counts as a configured certificate. With
    // none, or with VerificarValidade off, the expiry date is not read.
    const bool configurado =
        !cert.NumeroSerie().isEmpty() || !cert.DadosPFX().isEmpty() || !cert.ArquivoPFX().isEmpty();
    if (!configurado || !cert.VerificarValidade)
        return;
    const QDateTime vencimento = ssl.CertDataVenc();
    // An invalid date means the expiry is unknown, and the exchange goes on.
    if (vencimento.isValid() && QDateTime::currentDateTime() > vencimento)
        throw EFxDFeException(QStringLiteral("Data de Validade do Certificado já expirou: ") +
                              vencimento.toString(QStringLiteral("dd/MM/yyyy")));
}

void TFxNFSeXWebservice::EnviarDados(const QString& soapAction) {
    const dfe::TDFeOnTransmit transmitir =
        donoNFSe_ ? donoNFSe_->OnTransmit() : dfe::TDFeOnTransmit();
    const dfe::TDFeOnTransmitError erroTransmitir =
        donoNFSe_ ? donoNFSe_->OnTransmitError() : dfe::TDFeOnTransmitError();
    // Both codes live outside the lambdas so that the error callback below reads the values of the
    // attempt that has just failed.
    int httpResultCode = 0;
    int internalErrorCode = 0;
    const auto tentar = [&] {
        // Each attempt starts from a blank state, so a failed one can't leave the reply or codes
        // of the attempt before it.
        FPRetorno.clear();
        retornoBytes_.clear();
        FPHttpResultCode = 0;
        httpResultCode = 0;
        internalErrorCode = 0;
        if (transmitir) {
            transmitir(FPEnvio, FPURL, soapAction, FPMimeType, FPRetorno, httpResultCode,
                       internalErrorCode);
            // The hook delivers text only. The bytes are rebuilt as UTF-8 because the saving code
            // reads retornoBytes_ whichever way the reply came.
            retornoBytes_ = FPRetorno.toUtf8();
            if (internalErrorCode != 0)
                throw EFxDFeException(QStringLiteral("Erro ao Transmitir"));
        } else {
            TransmitirHttp(httpResultCode, internalErrorCode);
        }
        // Reached only if the attempt did not throw; otherwise FPHttpResultCode keeps the 0 set
        // above.
        FPHttpResultCode = httpResultCode;
    };
    // A failure the hook handled leaves the reply as it stands.
    dfe::EnviarComReenvios(tentativas_, tentar, [&](bool& retentar, bool& tratado) {
        if (erroTransmitir)
            erroTransmitir(httpResultCode, internalErrorCode, FPURL, FPEnvio, soapAction, retentar,
                           tratado);
    });
}

void TFxNFSeXWebservice::ConfigurarHttpClient() {
    dfe::TDFeSSLHttpClass& http = *FPHttpClient;
    http.URL = FPURL;
    http.Method = FPMethod;
    http.MimeType = FPMimeType;
    SetHeaders(http);
    // Only an exact, uppercase "POST" carries a body. For other methods DataReq is emptied, so a
    // body from an earlier use of the client is not sent along.
    if (FPMethod == QLatin1String("POST"))
        http.DataReq = FPEnvioUTF8 ? FPEnvio.toUtf8() : platform::base::EncodeWindows1252(FPEnvio);
    else
        http.DataReq.clear();
}

// Completes the client's header list and builds FReqHeaders, the readable copy. The two differ on
// purpose: the copy shows kSegredoOculto in place of the authorization key, so any new header
// holding a secret needs the same treatment here.
void TFxNFSeXWebservice::SetHeaders(dfe::TDFeSSLHttpClass& http) {
    QStringList mostrados;
    // A re-send configures the client again: one Authorization line at most.
    http.HeaderReq.removeIf([](const QString& linha) {
        return linha.startsWith(QLatin1String("Authorization:"), Qt::CaseInsensitive);
    });
    if (ConfigGeral().UseAuthorizationHeader) {
        http.HeaderReq << QStringLiteral("Authorization: ") +
                              FPConfiguracoes->Geral().Emitente.WSChaveAutoriz;
    }
    for (const QString& linha : http.HeaderReq) {
        if (linha.startsWith(QLatin1String("Authorization:"), Qt::CaseInsensitive))
            mostrados << QStringLiteral("Authorization: ") + QLatin1String(kSegredoOculto);
        else
            mostrados << linha;
    }
    // The client holds the SOAP action in a field of its own, outside HeaderReq, so it is added to
    // the readable copy separately.
    if (!http.SoapAction.isEmpty())
        mostrados << QStringLiteral("SOAPAction: ") + http.SoapAction;
    FReqHeaders = mostrados.join(QLatin1Char('\n'));
}

void TFxNFSeXWebservice::TransmitirHttp(int& httpResultCode, int& internalErrorCode) {
    // The client is taken, and thereby cleared, only if this object has none yet. Clearing it on
    // every attempt would drop headers that were set on it earlier.
    if (!FPHttpClient)
        TomarHttpClient();
    dfe::TDFeSSLHttpClass& http = *FPHttpClient;
    try {
        try {
            ConfigurarHttpClient();
            http.Execute();
        } catch (...) {
            // The codes are copied out before the rethrow because the outer handler puts them in
            // its message and the caller's error hook receives them through these references.
            httpResultCode = http.HTTPResultCode();
            internalErrorCode = http.InternalErrorCode();
            throw;
        }
        httpResultCode = http.HTTPResultCode();
        internalErrorCode = http.InternalErrorCode();
        // The bytes are kept as received, before decoding: fault parsing and PDF saving work from
        // them rather than from the text.
        retornoBytes_ = http.DataResp;
        FPRetorno = dfe::DecodificarRespostaWS(retornoBytes_);
        if (FPRetorno.isEmpty())
            throw EFxDFeException(QStringLiteral("WebService retornou um XML vazio."));
        // A reply without angle brackets, such as JSON, can't hold a SOAP fault and is not parsed.
        if (FPRetorno.contains(QLatin1Char('<')) && FPRetorno.contains(QLatin1Char('>')))
            LevantarExcecaoHttp();
    } catch (const std::exception& e) {
        // Wraps every standard exception from above, including the empty-reply error and a SOAP
        // fault, with the codes and the URL. The error texts are appended with + after the arg
        // calls, so a "%1" inside them is not taken for a placeholder.
        throw EFxDFeException(QStringLiteral("Erro Interno: %1\r\nErro HTTP: %2\r\nURL: %3")
                                  .arg(internalErrorCode)
                                  .arg(httpResultCode)
                                  .arg(FPURL) +
                              QStringLiteral("\r\n") + http.GetLastErrorDesc() +
                              QStringLiteral("\r\n") + MensagemDe(e));
    }
}

// Parses the reply only when it declares UTF-8 and the status is not 200, 201 or 202. A fault sent
// with status 200 passes here and is looked for later, in ExtrairRetorno.
void TFxNFSeXWebservice::LevantarExcecaoHttp() {
    const int codigo = FPHttpClient ? FPHttpClient->HTTPResultCode() : 0;
    if (!DeclaraUTF8(FPRetorno) || codigo == 200 || codigo == 201 || codigo == 202)
        return;
    dfe::TFxXmlDocument documento;
    documento.LoadFromXml(retornoBytes_);
    VerificarErroSoap(documento);
}

// Returns quietly when there is no fault and throws when there is one, so code after a call can
// take the document as free of FPFaultNode elements it can find.
void TFxNFSeXWebservice::VerificarErroSoap(const dfe::TFxXmlDocument& documento) {
    const dfe::TFxXmlNode* raiz = documento.Root();
    if (!raiz)
        return;
    // The root itself may be the fault, which happens once the envelope has been removed.
    const dfe::TFxXmlNode* falha =
        raiz->LocalName() == FPFaultNode ? raiz : raiz->Childrens().FindAnyNs(FPFaultNode);
    if (!falha)
        return;
    const QString codigo = TextoFilho(*falha, FPFaultCodeNode);
    const QString mensagem = TextoFilho(*falha, FPFaultMsgNode);
    if (!codigo.isEmpty() || !mensagem.isEmpty())
        throw EFxDFeException(
            (codigo.isEmpty() ? QStringLiteral("999") : codigo) + QStringLiteral(" - ") +
            (mensagem.isEmpty() ? QStringLiteral("Erro Desconhecido.") : mensagem));
    // Neither SOAP 1.1 field has text, so the SOAP 1.2 elements Code, Reason and Detail are read
    // instead.
    throw EFxDFeException(TextoFilho(*falha, QStringLiteral("Code")) + QStringLiteral(" - ") +
                          TextoFilho(*falha, QStringLiteral("Reason")) + QStringLiteral(" - ") +
                          TextoFilho(*falha, QStringLiteral("Detail")));
}

// ---- extraction ----

QString TFxNFSeXWebservice::RemoverEnvelopeSoap(const QString& retorno) {
    // An empty result means no usable Body was found, and the reply is passed on whole, so replies
    // without an envelope work too. The NoSoap variant overrides this to skip the search.
    const QString corpo = dfe::util::SeparaDados(retorno, QStringLiteral("Body"), false, true);
    return corpo.isEmpty() ? retorno : corpo;
}

QString TFxNFSeXWebservice::TratarXmlRetornado(const QString& retorno) {
    return RemoverEnvelopeSoap(retorno);
}

// Follows responseTags as a path, each tag searched under the node found for the one before. With
// tags R and L, the result is L inside R; if L is missing, R; if R is missing too, the root.
QString TFxNFSeXWebservice::ExtrairRetorno(const QString& retorno,
                                           const QStringList& responseTags) {
    const QString x = TratarXmlRetornado(retorno);
    if (x.isEmpty())
        return QString();
    // Text that does not look like XML, or a call without tags, is returned as it is, and no fault
    // check is made in that case.
    if (!x.contains(QLatin1Char('<')) || !x.contains(QLatin1Char('>')) || responseTags.isEmpty())
        return x;
    dfe::TFxXmlDocument documento;
    documento.LoadFromXml(dfe::util::ConverteXMLtoUTF8(x).toUtf8());
    VerificarErroSoap(documento);
    dfe::TFxXmlNode* raiz = documento.Root();
    if (!raiz)
        return x;
    dfe::TFxXmlNode* no = nullptr;
    if (raiz->Name() == QLatin1String("a")) {
        no = raiz;
    } else {
        no = raiz;
        for (const QString& tag : responseTags) {
            no = no->Childrens().FindAnyNs(tag);
            if (!no)
                break;
        }
        // The path broke at some tag. The first tag is tried alone before settling for the root,
        // so that a partial match still narrows the result.
        if (!no)
            no = raiz->Childrens().FindAnyNs(responseTags.first());
        if (!no)
            no = raiz;
    }
    // OuterXml keeps the found element's own tags, Content gives just what is inside.
    return FUseOuterXml ? no->OuterXml() : no->Content();
}

QString TFxNFSeXWebservice::DecodificarTextoXml(const QString& texto, bool decodificar,
                                                bool ehUTF8) {
    QString r = dfe::util::ParseText(texto, true, ehUTF8);
    // Escapes every ampersand left after ParseText, so "A & B" becomes valid XML text. An entity
    // that is still escaped at this point would be escaped twice.
    if (decodificar)
        r.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    return r;
}

// ---- log and errors ----

void TFxNFSeXWebservice::FazerLog(const QString& mensagem, bool exibir) {
    if (mensagem.isEmpty())
        return;
    bool tratado = false;
    FPDFeOwner->FazerLog(mensagem, tratado);
    // The owner's log comes first. The message is displayed only if tratado is still false, the
    // caller asked for it, Visualizar is on and the owner is an NFS-e component.
    if (!tratado && exibir && FPConfiguracoes->WebServices().Visualizar && donoNFSe_)
        donoNFSe_->ExibirMensagem(mensagem);
}

void TFxNFSeXWebservice::GerarException(const QString& mensagem, const std::exception* e) {
    FPDFeOwner->GerarException(mensagem, e);
}

// ---- saving ----

QString TFxNFSeXWebservice::GerarPrefixoArquivo() {
    // The generated stamp is stored, so the request and reply files of this object share one
    // prefix. A prefix set beforehand loses its punctuation: "12.345/6-7" becomes "1234567", and
    // without slashes it can't add a folder to the file name.
    if (FPrefixo.isEmpty()) {
        FPrefixo = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    } else {
        for (const QChar c :
             {QChar(' '), QChar('('), QChar(')'), QChar(','), QChar('-'), QChar('.'), QChar('/')})
            FPrefixo.remove(c);
    }
    return FPrefixo;
}

// Writes the text as UTF-8, or the bytes in bruto when given. Failures go to GerarException, and
// the result is false if that call returns.
bool TFxNFSeXWebservice::GravarTexto(const QString& nome, const QString& texto,
                                     const QString& pasta, const QByteArray* bruto) {
    try {
        const QFileInfo info(nome);
        if (info.fileName().isEmpty())
            throw EFxDFeException(QStringLiteral("Nome de arquivo não informado"));
        // A name part holding a folder would leave the save folder.
        if (info.fileName() == QLatin1String("..") || info.fileName() == QLatin1String("."))
            throw EFxDFeException(QStringLiteral("Nome de arquivo inválido: ") + nome);
        // The folder is chosen in this order: the one inside nome, then pasta, then the configured
        // PathSalvar.
        QString destino = nome.contains(QLatin1Char('/')) ? info.path() : QString();
        if (destino.isEmpty())
            destino = pasta;
        if (destino.isEmpty())
            destino = FPConfiguracoes->Arquivos().PathSalvar();
        if (!destino.endsWith(QLatin1Char('/')))
            destino += QLatin1Char('/');
        QString conteudo = texto;
        conteudo.remove(QStringLiteral("<-><->"));
        if (!QDir().mkpath(destino))
            throw EFxDFeException(QStringLiteral("Não foi possível criar a pasta: ") + destino);
        // Empty text counts as success and creates no file, although the folder has been made by
        // now. The test looks at the text even when bruto is given.
        if (conteudo.isEmpty())
            return true;
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves an earlier file intact.
        QSaveFile arquivo(destino + info.fileName());
        const QByteArray bytes = bruto ? *bruto : conteudo.toUtf8();
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) < 0 || !arquivo.commit())
            throw EFxDFeException(QStringLiteral("Erro ao gravar o arquivo: ") + destino +
                                  info.fileName() + QStringLiteral(" - ") + arquivo.errorString());
        return true;
    } catch (const std::exception& e) {
        GerarException(QStringLiteral("Erro ao salvar."), &e);
        return false;
    }
}

// Saves up to two files: the provider's message under Geral().Salvar and the full request under
// WebServices().Salvar. With prefix "123" and FPArqEnv "env-lot" the names are "123-env-lot" and
// "123-env-lot-soap", plus the extension.
void TFxNFSeXWebservice::SalvarEnvio(const QString& envio, const QString& dados) {
    if (FPArqEnv.isEmpty())
        return;
    const TConfigGeral& geral = ConfigGeral();
    const QString prefixo = GerarPrefixoArquivo();
    const QString pasta = FPath;
    // FPEnvioSalvar, when filled, is written in place of the request, so the saved copy can differ
    // from what is sent.
    const QString envioSalvo = FPEnvioSalvar.isEmpty() ? envio : FPEnvioSalvar;
    const QString extDados = ExtensaoFormatoArq(geral.FormatoArqEnvio);
    const QString extEnvio = ExtensaoFormatoArq(geral.FormatoArqEnvioSoap);
    const QString nomeDados = prefixo + QLatin1Char('-') + FPArqEnv + extDados;
    const QString nomeEnvio =
        prefixo + QLatin1Char('-') + FPArqEnv + QStringLiteral("-soap") + extEnvio;
    const bool salvarDados = FPConfiguracoes->Geral().Salvar;
    const bool salvarEnvio = FPConfiguracoes->WebServices().Salvar;
    // FormatoArqEnvio picks the route for both files; FormatoArqEnvioSoap affects only the
    // extension of the second.
    if (geral.FormatoArqEnvio != TFormatoArq::tfaXml) {
        if (salvarDados)
            GravarTexto(nomeDados, dfe::util::RemoverDeclaracaoXML(dados), pasta);
        if (salvarEnvio)
            GravarTexto(nomeEnvio, envioSalvo, pasta);
        return;
    }
    if (salvarDados)
        FPDFeOwner->Gravar(nomeDados, dados, pasta);
    if (salvarEnvio)
        FPDFeOwner->Gravar(nomeEnvio, envioSalvo, pasta);
}

void TFxNFSeXWebservice::SalvarRetornoWebService(const QString& retorno) {
    if (FPArqResp.isEmpty() || !FPConfiguracoes->WebServices().Salvar)
        return;
    const TFormatoArq formato = ConfigGeral().FormatoArqRetornoSoap;
    const QString nome = GerarPrefixoArquivo() + QLatin1Char('-') + FPArqResp +
                         QStringLiteral("-soap") + ExtensaoFormatoArq(formato);
    // Tested before the format, because a PDF must be written from its original bytes whatever
    // format is configured; encoding its text again could change them.
    if (EhPdf(retorno)) {
        GravarTexto(nome, retorno, FPath, BytesDoRetorno(retorno));
        return;
    }
    if (formato != TFormatoArq::tfaXml) {
        // When the provider's query returns a PDF, the text is kept untouched instead of having an
        // XML declaration removed.
        const bool pdf = donoNFSe_ && donoNFSe_->ConsultaNFSeRetornaPDF();
        GravarTexto(nome, pdf ? retorno : dfe::util::RemoverDeclaracaoXML(retorno), FPath);
        return;
    }
    FPDFeOwner->Gravar(nome, retorno, FPath);
}

// Receives the extracted result, not the raw reply, and follows Geral().Salvar. Its name lacks the
// "-soap" part, which keeps it apart from the file of SalvarRetornoWebService.
void TFxNFSeXWebservice::SalvarRetornoDadosMsg(const QString& retorno) {
    if (FPArqResp.isEmpty() || !FPConfiguracoes->Geral().Salvar)
        return;
    const TFormatoArq formato = ConfigGeral().FormatoArqRetorno;
    const QString nome =
        GerarPrefixoArquivo() + QLatin1Char('-') + FPArqResp + ExtensaoFormatoArq(formato);
    if (EhPdf(retorno)) {
        GravarTexto(nome, retorno, FPath, BytesDoRetorno(retorno));
        return;
    }
    if (formato != TFormatoArq::tfaXml) {
        GravarTexto(nome, dfe::util::RemoverDeclaracaoXML(retorno), FPath);
        return;
    }
    FPDFeOwner->Gravar(nome, retorno, FPath);
}

// Gives the original bytes only if the text still stands for the whole reply. For text that was
// cut out or changed it returns null, and GravarTexto then encodes the text itself. The pointer
// refers to a member and holds until the next attempt clears it.
const QByteArray* TFxNFSeXWebservice::BytesDoRetorno(const QString& texto) const {
    if (retornoBytes_.isEmpty())
        return nullptr;
    // A variant may hand a PDF on as one character per byte.
    return texto == FPRetorno || texto == QString::fromLatin1(retornoBytes_) ? &retornoBytes_
                                                                             : nullptr;
}

// The client belongs to the owner's SSL object and is not owned here. It is cleared on being
// taken, so set headers on it after this call, not before.
dfe::TDFeSSLHttpClass& TFxNFSeXWebservice::TomarHttpClient() {
    FPHttpClient = &FPDFeOwner->SSL().SSLHttpClass();
    FPHttpClient->Clear();
    return *FPHttpClient;
}

// ---- services not offered by the base ----

void TFxNFSeXWebservice::NaoImplementado(const char* servico) {
    // The service names contain accents, hence fromUtf8 rather than fromLatin1.
    throw EFxDFeException(QStringLiteral("Serviço %1 não implementado para este provedor.")
                              .arg(QString::fromUtf8(servico)));
}

// The generated bodies have no return statement and rely on NaoImplementado throwing; if it ever
// returned, they would run off the end of a function that must give a QString.
#define NFSE_SERVICO_BASE(nome, exibido)                                                       \
    QString TFxNFSeXWebservice::nome(const QString& /*ACabecalho*/, const QString& /*AMSG*/) { \
        NaoImplementado(exibido);                                                              \
    }
// The second argument is the text shown to the user: calling ConsultarLote throws "Serviço
// Consultar Lote não implementado para este provedor."
NFSE_SERVICO_BASE(Recepcionar, "Recepcionar")
NFSE_SERVICO_BASE(ConsultarLote, "Consultar Lote")
NFSE_SERVICO_BASE(ConsultarSituacao, "Consultar Situação")
NFSE_SERVICO_BASE(ConsultarNFSePorRps, "Consultar NFSe Por RPS")
NFSE_SERVICO_BASE(ConsultarNFSe, "Consultar NFSe")
NFSE_SERVICO_BASE(ConsultarNFSePorChave, "Consultar NFSe Por Chave")
NFSE_SERVICO_BASE(ConsultarNFSePorFaixa, "Consultar NFSe Por Faixa")
NFSE_SERVICO_BASE(ConsultarNFSeServicoPrestado, "Consultar Serviço Prestado NFSe")
NFSE_SERVICO_BASE(ConsultarNFSeServicoTomado, "Consultar Serviço Tomado NFSe")
NFSE_SERVICO_BASE(ConsultarLinkNFSe, "Consultar Link NFSe")
NFSE_SERVICO_BASE(Cancelar, "Cancelar")
NFSE_SERVICO_BASE(GerarNFSe, "Gerar NFSe")
NFSE_SERVICO_BASE(RecepcionarSincrono, "Recepcionar Síncrono")
NFSE_SERVICO_BASE(SubstituirNFSe, "Substituir NFSe")
NFSE_SERVICO_BASE(GerarToken, "Gerar Token")
NFSE_SERVICO_BASE(AbrirSessao, "Abrir Sessão")
NFSE_SERVICO_BASE(FecharSessao, "Fechar Sessão")
NFSE_SERVICO_BASE(TesteEnvio, "Teste Envio")
NFSE_SERVICO_BASE(EnviarEvento, "Enviar Evento")
NFSE_SERVICO_BASE(ConsultarEvento, "Consultar Evento")
NFSE_SERVICO_BASE(ConsultarDFe, "Consultar DFe")
NFSE_SERVICO_BASE(ConsultarParam, "Consultar Parâmetro")
NFSE_SERVICO_BASE(ConsultarSeqRps, "Consultar Sequencial RPS")
NFSE_SERVICO_BASE(ObterDANFSE, "Obter DANFSE")
#undef NFSE_SERVICO_BASE

}  // namespace nfse::library
