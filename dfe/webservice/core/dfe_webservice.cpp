/*
 * Builds a SOAP request, sends it and reads the answer, with the whole sequence driven by
 * Executar. The steps pass their work along in shared strings: the address, service and action
 * first, then the message (FPDadosMsg), the envelope around it (FPEnvelopeSoap), the raw answer
 * (FPRetornoWS) and the part a concrete service picks out of it (FPRetWS). Each step relies on the
 * ones before it, so the order matters. Sending goes through a bounded retry loop that consults
 * the transmit hooks, and the helpers at the end pull one element out of a SOAP answer.
 */
#include "dfe/webservice/core/dfe_webservice.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/config/core/configuracoes.h"
#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/xml/core/xml_writer_options.h"

namespace dfe {

namespace {

// Transmitir compares the internal error code of the last attempt with this value and, on a match,
// raises the time-out exception in place of the original failure.
constexpr int kErroTimeOut = 10060;

// Prefers the QString message of the library's own exceptions, which needs no conversion; for
// other exceptions the bytes of what() are read in the system's local encoding.
QString MensagemDe(const std::exception& e) {
    if (const auto* fx = dynamic_cast<const EFxException*>(&e))
        return fx->Mensagem();
    return QString::fromLocal8Bit(e.what());
}

bool ContemAssinatura(const QString& texto) {
    return texto.contains(QLatin1String("<signature"), Qt::CaseInsensitive);
}

// The first 50 characters declare UTF-8: "encoding" stands there before "utf-8".
bool DeclaraUTF8(const QString& texto) {
    // In <?xml version="1.0" encoding="UTF-8"?> "encoding" is found at 20 and "utf-8" at 30, so
    // the answer is true. Lower-casing first lets either spelling of UTF-8 match.
    const QString inicio = texto.left(50).toLower();
    const int enc = inicio.indexOf(QLatin1String("encoding"));
    return enc >= 0 && inicio.indexOf(QLatin1String("utf-8"), enc) > enc;
}

}  // namespace

QString DecodificarRespostaWS(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the bytes count as an error. A stateful
    // decoder would hold it back for a next call, and the Latin-1 fallback below would be missed.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    // Latin-1 maps each byte to one character, so this second reading can't fail. A lone byte E7
    // followed by "o" is invalid UTF-8 and comes out as "ço".
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return texto;
}

bool EnviarComReenvios(int& tentativas, const std::function<void()>& enviar,
                       const std::function<void(bool& retentar, bool& tratado)>& aoFalhar,
                       const std::function<void()>& semTratamento) {
    tentativas = 0;
    for (;;) {
        // Counted before the attempt, so the number is right even when enviar throws.
        ++tentativas;
        try {
            enviar();
            return true;
        } catch (const std::exception&) {
            // Fresh flags for each failure: a decision the hook took on an earlier attempt does
            // not carry over.
            bool retentar = false;
            bool tratado = false;
            if (aoFalhar)
                aoFalhar(retentar, tratado);
            // A hook that always asks again would never let the call end.
            if (retentar) {
                // With kMaxReenvios = 3, failures 1 to 3 go round again and the fourth is raised,
                // so there are at most four attempts. retentar is looked at before tratado and
                // wins when the hook sets both.
                if (tentativas > TDFeWebService::kMaxReenvios)
                    throw;
                continue;
            }
            if (tratado)
                return false;
            if (semTratamento)
                semTratamento();
            // Rethrows the caught exception with its own type. It is reached when semTratamento is
            // absent or returns without throwing.
            throw;
        }
    }
}

// A null owner is accepted: FPConfiguracoes then stays null, and the methods that read settings
// test for it.
TDFeWebService::TDFeWebService(TFxDFe* owner) : FPDFeOwner(owner) {
    if (owner)
        FPConfiguracoes = &owner->Configuracoes();
    FPSoapVersion = QStringLiteral("soap12");
    FPHeaderElement = QStringLiteral("nfeCabecMsg");
    FPBodyElement = QStringLiteral("nfeDadosMsg");
    FPSoapEnvelopeAtributtes = QStringLiteral(
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"");
    FPValidateReturnCode = true;
    // While the base is being constructed a virtual call would not reach a derived Clear, so the
    // base version is named outright. Derived classes set up their own state.
    TDFeWebService::Clear();
}

TDFeWebService::~TDFeWebService() = default;

// Leaves the envelope, the address and the result codes as they are; the envelope stays readable
// until DefinirEnvelopeSoap replaces it in the next run.
void TDFeWebService::Clear() {
    FPDadosMsg.clear();
    FPRetornoWS.clear();
    FPRetWS.clear();
    FPMsg.clear();
}

void TDFeWebService::NaoImplementado(const char* passo) {
    GerarException(QString::fromLatin1(passo) + QStringLiteral(" não implementado para: ") +
                   ClassName());
}

// Empty text is dropped, so a service that keeps the default GerarMsgLog adds no line to the log.
// The owner's tratado answer is ignored here, while Executar heeds it for errors.
void TDFeWebService::FazerLog(const QString& msg, bool /*exibir*/) {
    // Showing the message is the window layer's business; here it only reaches the log.
    if (msg.isEmpty() || !FPDFeOwner)
        return;
    bool tratado = false;
    FPDFeOwner->FazerLog(msg, tratado);
}

// With an owner the raising is left to it. Without one, the cause is added under the message after
// a line break, or stands alone when the message is empty.
void TDFeWebService::GerarException(const QString& msg, const std::exception* e) {
    if (FPDFeOwner) {
        FPDFeOwner->GerarException(msg, e);
        return;
    }
    throw EFxDFeException(e ? (msg.isEmpty() ? MensagemDe(*e) : msg + "\r\n" + MensagemDe(*e))
                            : msg);
}

// Runs the address and service steps and stops at the first value left empty, before any message
// is built. It starts from Clear, so an earlier answer can't be taken for this one's.
void TDFeWebService::InicializarServico() {
    Clear();
    DefinirURL();
    if (FPURL.isEmpty())
        GerarException(QStringLiteral("URL não definida para: ") + ClassName());
    DefinirServicoEAction();
    if (FPServico.isEmpty())
        GerarException(QStringLiteral("Servico não definido para: ") + ClassName());
    if (FPSoapAction.isEmpty())
        GerarException(QStringLiteral("SoapAction não definido para: ") + ClassName());
    // An empty action counts as not defined above, so a service that really wants none says "*".
    // The swap has to follow that check.
    if (FPSoapAction == QLatin1String("*"))
        FPSoapAction.clear();
}

void TDFeWebService::DefinirServicoEAction() {
    FPServico.clear();
    FPSoapAction.clear();
    NaoImplementado("DefinirServicoEAction");
}

void TDFeWebService::DefinirURL() {
    NaoImplementado("DefinirURL");
}

void TDFeWebService::DefinirDadosMsg() {
    FPDadosMsg.clear();
    NaoImplementado("DefinirDadosMsg");
}

bool TDFeWebService::TratarResposta() {
    NaoImplementado("TratarResposta");
    return false;
}

QString TDFeWebService::GerarVersaoDadosSoap() {
    NaoImplementado("GerarVersaoDadosSoap");
    return QString();
}

QString TDFeWebService::GerarCabecalhoSoap() {
    return GerarVersaoDadosSoap() + GerarUFSoap();
}

// The state code comes from the settings; without settings the element is still written, with 0.
QString TDFeWebService::GerarUFSoap() {
    const int uf = FPConfiguracoes ? FPConfiguracoes->WebServices().UFCodigo() : 0;
    return QStringLiteral("<cUF>") + QString::number(uf) + QStringLiteral("</cUF>");
}

// Fourteen digits, to the second. The save methods take it once per call, so the message file and
// its -soap companion share one prefix.
QString TDFeWebService::GerarPrefixoArquivo() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString TDFeWebService::GerarNameSpaceWsdl() {
    return (FPDFeOwner ? FPDFeOwner->GetNameSpaceURI() : QString()) + QStringLiteral("/wsdl/");
}

// Joins the parts as they stand, without escaping, so the header content and FPDadosMsg must
// already be well-formed XML. FPServico serves as the namespace of both the header and the body
// element. An empty FPHeaderElement leaves the whole Header out, and GerarCabecalhoSoap is then
// not called.
void TDFeWebService::DefinirEnvelopeSoap() {
    const QString v = FPSoapVersion;
    QString texto = QLatin1Char('<') + v + QStringLiteral(":Envelope ") + FPSoapEnvelopeAtributtes +
                    QLatin1Char('>');
    if (!FPHeaderElement.isEmpty()) {
        texto += QLatin1Char('<') + v + QStringLiteral(":Header>");
        texto += QLatin1Char('<') + FPHeaderElement + QStringLiteral(" xmlns=\"") + FPServico +
                 QStringLiteral("\">");
        texto += GerarCabecalhoSoap();
        texto += QStringLiteral("</") + FPHeaderElement + QLatin1Char('>');
        texto += QStringLiteral("</") + v + QStringLiteral(":Header>");
    }
    texto += QLatin1Char('<') + v + QStringLiteral(":Body>");
    texto += QLatin1Char('<') + FPBodyElement + QStringLiteral(" xmlns=\"") + FPServico +
             QStringLiteral("\">");
    texto += FPDadosMsg;
    texto += QStringLiteral("</") + FPBodyElement + QLatin1Char('>');
    texto += QStringLiteral("</") + v + QStringLiteral(":Body>");
    texto += QStringLiteral("</") + v + QStringLiteral(":Envelope>");
    FPEnvelopeSoap = texto;
}

// Runs before the transfer, so the files are there even when sending fails. The two switches are
// independent: one saves the bare message, the other the envelope. An empty FPArqEnv turns both
// off.
void TDFeWebService::SalvarEnvio() {
    if (FPArqEnv.isEmpty() || !FPDFeOwner || !FPConfiguracoes)
        return;
    const QString prefixo = GerarPrefixoArquivo();
    if (FPConfiguracoes->Geral().Salvar)
        FPDFeOwner->Gravar(prefixo + QLatin1Char('-') + FPArqEnv + QStringLiteral(".xml"),
                           FPDadosMsg, QString(), ContemAssinatura(FPDadosMsg));
    if (FPConfiguracoes->WebServices().Salvar)
        FPDFeOwner->Gravar(prefixo + QLatin1Char('-') + FPArqEnv + QStringLiteral("-soap.xml"),
                           FPEnvelopeSoap, QString(), ContemAssinatura(FPEnvelopeSoap));
}

// Executar also calls this when reading the answer failed; FPRetWS may then be empty while
// FPRetornoWS still holds what arrived.
void TDFeWebService::SalvarResposta() {
    if (FPArqResp.isEmpty() || !FPDFeOwner || !FPConfiguracoes)
        return;
    const QString prefixo = GerarPrefixoArquivo();
    if (FPConfiguracoes->Geral().Salvar)
        FPDFeOwner->Gravar(prefixo + QLatin1Char('-') + FPArqResp + QStringLiteral(".xml"), FPRetWS,
                           QString(), true);
    if (FPConfiguracoes->WebServices().Salvar)
        FPDFeOwner->Gravar(prefixo + QLatin1Char('-') + FPArqResp + QStringLiteral("-soap.xml"),
                           FPRetornoWS, QString(), true);
}

void TDFeWebService::EnviarDados() {
    FPRetWS.clear();
    FPRetornoWS.clear();
    tentativas_ = 0;

    if (FPConfiguracoes && FPDFeOwner) {
        const TCertificadosConf& cert = FPConfiguracoes->Certificados();
        const bool temCertificado = !cert.NumeroSerie().isEmpty() || !cert.DadosPFX().isEmpty() ||
                                    !cert.ArquivoPFX().isEmpty();
        if (temCertificado && cert.VerificarValidade) {
            const QDateTime vencimento = FPDFeOwner->SSL().CertDataVenc();
            // An expiry date that can't be read does not stop the request. The check stands
            // outside the retry loop, so an expired certificate is not offered to OnTransmitError
            // and the attempt count stays 0.
            if (vencimento.isValid() && QDateTime::currentDateTime() > vencimento)
                throw EFxDFeException(
                    QStringLiteral("Data de Validade do Certificado já expirou: ") +
                    vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        }
    }

    const bool assinado = ContemAssinatura(FPEnvelopeSoap);
    // A signed envelope is sent exactly as built. An empty content type counts as XML here.
    if ((FPMimeType.isEmpty() || FPMimeType.contains(QLatin1String("xml"), Qt::CaseInsensitive)) &&
        !FPEnvelopeSoap.isEmpty() && !assinado && !DeclaraUTF8(FPEnvelopeSoap)) {
        static const QRegularExpression declaracao(QStringLiteral("<\\?xml[^>]*\\?>"));
        const QRegularExpressionMatch m = declaracao.match(FPEnvelopeSoap);
        // A declaration naming another encoding is taken out first: XML allows a single one, at
        // the very start, and it must agree with the UTF-8 bytes sent.
        if (m.hasMatch())
            FPEnvelopeSoap.remove(m.capturedStart(0), m.capturedLength(0));
        FPEnvelopeSoap.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    }
    // The facade sends the text's characters as bytes: hand it the UTF-8 bytes.
    Transmitir(QString::fromLatin1(FPEnvelopeSoap.toUtf8()));
}

// Without OnTransmit the transfer goes through the owner's SSL facade, so an owner is then
// required. The three lambdas share the members: one makes an attempt, one puts its failure to the
// hook, one recognises the time-out.
void TDFeWebService::Transmitir(const QString& bytesEnvio) {
    tentativas_ = 0;
    // The facade takes the text to send by reference.
    QString envio = bytesEnvio;
    const auto tentar = [&] {
        // Cleared per attempt, so neither the text nor the codes of a failed attempt are mistaken
        // for those of the next.
        FPRetWS.clear();
        FPRetornoWS.clear();
        httpResultCode_ = 0;
        internalErrorCode_ = 0;
        if (OnTransmit) {
            QString resposta;
            // The hook receives the envelope as text, not as UTF-8 bytes, and its answer is stored
            // without decoding. It signals failure through a non-zero internal code; the HTTP
            // status alone doesn't fail the attempt.
            OnTransmit(FPEnvelopeSoap, FPURL, FPSoapAction, FPMimeType, resposta, httpResultCode_,
                       internalErrorCode_);
            FPRetornoWS = resposta;
            if (internalErrorCode_ != 0)
                throw EFxDFeException(QStringLiteral("Erro ao Transmitir"));
            return;
        }
        TDFeSSL& ssl = FPDFeOwner->SSL();
        QString resposta;
        try {
            resposta = ssl.Enviar(envio, FPURL, FPSoapAction, FPMimeType, FPAuthorizationHeader,
                                  FPValidateReturnCode);
        } catch (...) {
            // The codes are copied before the exception leaves, because OnTransmitError and the
            // time-out test read them from the members.
            httpResultCode_ = ssl.HTTPResultCode();
            internalErrorCode_ = ssl.InternalErrorCode();
            throw;
        }
        httpResultCode_ = ssl.HTTPResultCode();
        internalErrorCode_ = ssl.InternalErrorCode();
        // The facade hands the body over as one character per byte; going back to bytes first lets
        // the decoder see the real encoding.
        FPRetornoWS = DecodificarRespostaWS(resposta.toLatin1());
    };
    const auto aoFalhar = [&](bool& retentar, bool& tratado) {
        if (OnTransmitError)
            OnTransmitError(httpResultCode_, internalErrorCode_, FPURL, FPEnvelopeSoap,
                            FPSoapAction, retentar, tratado);
    };
    const auto semTratamento = [&] {
        if (internalErrorCode_ == kErroTimeOut)
            throw EFxDFeExceptionTimeOut(QStringLiteral("Connection Time Out"));
    };
    // A failure the hook handled leaves no answer.
    if (!EnviarComReenvios(tentativas_, tentar, aoFalhar, semTratamento))
        FPRetornoWS.clear();
}

// Tests the extracted part, not the raw answer: a reply that lacks the expected element is an
// error too, and its full text is then added to the message. Call it after FPRetWS has been
// filled.
void TDFeWebService::VerificarSemResposta() {
    if (!FPRetWS.isEmpty())
        return;
    QString texto = QStringLiteral("Erro ao obter resposta do webservice.");
    if (!FPRetornoWS.isEmpty())
        texto += QStringLiteral("\r\n") + FPRetornoWS;
    throw EFxDFeException(texto);
}

// The signed text becomes FPDadosMsg; when signing throws, the assignment doesn't happen. The
// cause is already joined to the message, so it isn't passed on as a second argument. Needs an
// owner.
void TDFeWebService::AssinarXML(const QString& xml, const QString& docElement,
                                const QString& infElement, const QString& signatureNode,
                                const QString& selectionNamespaces, const QString& idSignature,
                                const QString& msgErro) {
    try {
        FPDadosMsg = FPDFeOwner->SSL().Assinar(xml, docElement, infElement, signatureNode,
                                               selectionNamespaces, idSignature);
    } catch (const std::exception& e) {
        GerarException((msgErro.isEmpty() ? QString() : msgErro + QStringLiteral("\r\n")) +
                       MensagemDe(e));
    }
}

void TDFeWebService::AjustarOpcoes(TFxXmlWriterOptions& opcoes) const {
    if (!FPConfiguracoes)
        return;
    const TGeralConf& geral = FPConfiguracoes->Geral();
    opcoes.FormatoAlerta = geral.FormatoAlerta;
    opcoes.RetirarAcentos = geral.RetirarAcentos;
    opcoes.RetirarEspacos = geral.RetirarEspacos;
    opcoes.IdentarXML = geral.IdentarXML;
    opcoes.QuebraLinha = FPConfiguracoes->WebServices().QuebradeLinha;
}

// Here a true result from Executar means the receipt is still in process. With Tentativas at 5
// there are up to six requests: one after the first wait and five more. The first wait is used as
// configured; only the interval is raised to 1000 ms.
void TDFeWebService::ExecutarComTentativas(const TWebServicesConf& ws,
                                           const std::function<void(unsigned)>& aguardar) {
    const unsigned intervalo = std::max(ws.IntervaloTentativas(), 1000u);
    aguardar(ws.AguardarConsultaRet);
    bool processando = TDFeWebService::Executar();
    for (int repeticoes = 0; processando && repeticoes < ws.Tentativas(); ++repeticoes) {
        aguardar(intervalo);
        processando = TDFeWebService::Executar();
    }
}

bool TDFeWebService::Executar() {
    FazerLog(QStringLiteral("Inicio ") + ClassName(), false);
    // Stands outside the try, so a failure here leaves without FinalizarServico. From the try on,
    // that step runs on success and on failure.
    InicializarServico();
    bool resultado = false;
    try {
        DefinirDadosMsg();
        if (UsaIntegrador())
            DefinirDadosIntegrador();
        DefinirEnvelopeSoap();
        SalvarEnvio();
        try {
            EnviarDados();
            // The answer is logged and saved whether or not it could be read, so a reply that
            // fails to parse is still kept. An exception from OnTransmitted takes the same path.
            try {
                resultado = TratarResposta();
                if (OnTransmitted)
                    OnTransmitted(FPEnvelopeSoap.toUtf8(), httpResultCode_);
            } catch (...) {
                FazerLog(GerarMsgLog(), true);
                SalvarResposta();
                throw;
            }
            FazerLog(GerarMsgLog(), true);
            SalvarResposta();
        } catch (const EFxDFeException& e) {
            bool tratado = false;
            if (FPDFeOwner)
                FPDFeOwner->FazerLog(QStringLiteral("ERRO: ") + e.Mensagem(), tratado);
            // The owner's log handler can mark the error as handled, and Executar then returns
            // normally instead of throwing.
            if (!tratado)
                throw;
        } catch (const std::exception& e) {
            resultado = false;
            // Other exceptions are raised again through GerarException, with the service's own
            // text from GerarMsgErro and the cause.
            GerarException(GerarMsgErro(e), &e);
        }
    } catch (...) {
        FinalizarServico();
        throw;
    }
    FinalizarServico();
    return resultado;
}

}  // namespace dfe

#include "dfe/xml/core/xml_document.h"

namespace dfe {

namespace {
// Tests the node itself before its children, so an outer match wins over a nested one. LocalName
// ignores the prefix. The result points into the document and is valid while that lives.
const TFxXmlNode* Procurar(const TFxXmlNode* no, const QString& nome) {
    if (!no)
        return nullptr;
    if (no->NodeType() == TFxXmlNodeType::ntElement && no->LocalName() == nome)
        return no;
    for (int i = 0; i < no->Childrens().Count(); ++i) {
        if (const TFxXmlNode* achado = Procurar(no->Childrens()[i], nome))
            return achado;
    }
    return nullptr;
}
}  // namespace

QString ExtrairConteudoResposta(const QString& retornoWS, const QString& nomeElemento) {
    // A blank answer yields an empty result without reaching the parser; VerificarSemResposta then
    // reports it as no answer.
    if (retornoWS.trimmed().isEmpty())
        return QString();
    TFxXmlDocument doc;
    doc.LoadFromXml(retornoWS);
    const TFxXmlNode* no = Procurar(doc.Root(), nomeElemento);
    return no ? no->InnerXml().trimmed() : QString();
}

}  // namespace dfe
