/*
 * Builds the request body for each way a city's web service may want it: a SOAP 1.1 or 1.2
 * envelope, the bare message, JSON with credentials, or multipart form data. Each class fixes its
 * MIME type in the constructor where one is defined here, and its DefinirMsgEnvio then takes the
 * HTTP client, sets FPEnvioUTF8 and returns the body. Multipart classes draw their boundary once,
 * at construction, because the header and the body must carry the same one. Where the password
 * goes into the body, FPEnvioSalvar gets a twin with kSegredoOculto in its place.
 */
#include "nfse/library/transport/core/webservice_variantes.h"

#include <QRandomGenerator>

#include <functional>

#include "dfe/security/core/ssl_classes.h"
#include "nfse/library/config/core/configuracoes_nfse.h"

namespace nfse::library {

namespace {

const QString kSoap11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kSoap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
// The Misto classes compare their MIME type with this exactly, so application/json with a charset
// after it does not count as JSON.
const QString kJson = QStringLiteral("application/json");
const QString kCrLf = QStringLiteral("\r\n");

// Everything is inserted as given, without escaping: mensagem and cabecalho must be well-formed
// XML, and each namespaces entry a whole attribute such as xmlns:a="urn:x". An empty cabecalho
// still leaves an empty Header element.
QString Envelope(const QString& ns, const QString& mensagem, const QString& cabecalho,
                 const QStringList& namespaces) {
    QString env = QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"") + ns + QLatin1Char('"');
    for (const QString& n : namespaces)
        env += QLatin1Char(' ') + n;
    env += QLatin1Char('>');
    if (cabecalho.isEmpty())
        env += QStringLiteral("<soapenv:Header/>");
    else
        env += QStringLiteral("<soapenv:Header>") + cabecalho + QStringLiteral("</soapenv:Header>");
    return env + QStringLiteral("<soapenv:Body>") + mensagem +
           QStringLiteral("</soapenv:Body></soapenv:Envelope>");
}

// Eight uppercase hexadecimal digits. The bound is exclusive, so the number runs from 0 to
// 7FFFFFFE, and 255 gives 000000FF.
QString Hex8() {
    const quint32 n = QRandomGenerator::global()->bounded(0x7FFFFFFFu);
    return QStringLiteral("%1").arg(n, 8, 16, QLatin1Char('0')).toUpper();
}

// For example 000000FF_Synapse_boundary.
QString BoundSynapse() {
    return Hex8() + QStringLiteral("_Synapse_boundary");
}

// For example ----=_Part_3_000000FF. In the body two more hyphens go in front of it.
QString BoundPart3() {
    return QStringLiteral("----=_Part_3_") + Hex8();
}

QString TipoMultipart(const QString& bound) {
    // The quotes are required: the boundary of BoundPart3 has an equals sign, which MIME does not
    // allow in an unquoted parameter value.
    return QStringLiteral("multipart/form-data; boundary=\"") + bound + QLatin1Char('"');
}

// Adds the quotes only; a double quote inside the text is not escaped.
QString Aspas(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// A JSON string value: backslash and double quote escaped, so that any text keeps the object
// valid.
QString ValorJson(const QString& s) {
    QString r = s;
    // Backslashes go first. The other way round, the backslash put before a quote would itself be
    // doubled and the quote would end the string early.
    r.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    r.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return r;
}

}  // namespace

namespace {

// The trimmed user and password of the issuer; an empty one is reported through gerar (which
// raises unless the log marks the report handled; then the empty value goes on).
struct Credenciais {
    QString usuario, senha;
};

// Both values are trimmed, so one made only of spaces counts as missing. When gerar returns
// instead of raising, the second check still runs, so a missing user and a missing password are
// reported one after the other.
Credenciais LerCredenciais(TConfiguracoesNFSe& c,
                           const std::function<void(const QString&)>& gerar) {
    Credenciais r{c.Geral().Emitente.WSUser.trimmed(), c.Geral().Emitente.WSSenha.trimmed()};
    const QString provedor = QStringLiteral("O provedor ") + c.Geral().xProvedor();
    if (r.usuario.isEmpty())
        gerar(provedor + QStringLiteral(" necessita que a propriedade: "
                                        "Configuracoes.Geral.Emitente.WSUser seja informada."));
    if (r.senha.isEmpty())
        gerar(provedor + QStringLiteral(" necessita que a propriedade: "
                                        "Configuracoes.Geral.Emitente.WSSenha seja informada."));
    return r;
}

// Three parts in fixed order: login, senha and the file f1. Each opens with two hyphens and the
// boundary, and a blank line parts its headers from its content. The last boundary has two more
// hyphens after it, which ends the body. MIME asks for CRLF line ends here, not a bare line feed.
QString Multi1(const QString& b, const QString& usuario, const QString& senha,
               const QString& nomeArquivo, const QString& mensagem) {
    const QString d = QStringLiteral("--");
    return d + b + kCrLf + QStringLiteral("Content-Disposition: form-data; name=") +
           Aspas(QStringLiteral("login")) + kCrLf + kCrLf + usuario + kCrLf + d + b + kCrLf +
           QStringLiteral("Content-Disposition: form-data; name=") +
           Aspas(QStringLiteral("senha")) + kCrLf + kCrLf + senha + kCrLf + d + b + kCrLf +
           QStringLiteral("Content-Disposition: form-data; name=") + Aspas(QStringLiteral("f1")) +
           QStringLiteral("; filename=") + Aspas(nomeArquivo) + kCrLf +
           QStringLiteral("Content-Type: text/xml") + kCrLf + kCrLf + mensagem + kCrLf + d + b + d +
           kCrLf;
}

// A single file part with no credentials, framed as in Multi1. The file name is unquoted in
// Content-Type but quoted in Content-Disposition. The part declares Cp1252, and both classes that
// use it set FPEnvioUTF8 to false.
QString Multi2(const QString& b, const QString& nomeArquivo, const QString& mensagem) {
    const QString d = QStringLiteral("--");
    return d + b + kCrLf + QStringLiteral("Content-Type: text/xml; charset=Cp1252; name=") +
           nomeArquivo + kCrLf + QStringLiteral("Content-Transfer-Encoding: binary") + kCrLf +
           QStringLiteral("Content-Disposition: form-data; name=") + Aspas(nomeArquivo) +
           QStringLiteral("; filename=") + Aspas(nomeArquivo) + kCrLf + kCrLf + mensagem + kCrLf +
           d + b + d + kCrLf;
}

}  // namespace

// LerCredenciais is a free function, so it gets the member GerarException wrapped in a lambda. The
// macro expands to a capture of this and works only inside member functions.
#define NFSE_GERAR [this](const QString& m) { GerarException(m); }

// ---- Soap11 ----

TFxNFSeXWebserviceSoap11::TFxNFSeXWebserviceSoap11(dfe::TFxDFe& owner, TMetodo metodo,
                                                   const QString& url, const QString& method,
                                                   const QString& mimeType)
    : TFxNFSeXWebservice(owner, metodo, url, method) {
    FPMimeType = mimeType;
}

QString TFxNFSeXWebserviceSoap11::DefinirMsgEnvio(const QString& mensagem,
                                                  const QString& soapAction,
                                                  const QString& cabecalhoSoap,
                                                  const QStringList& namespaces) {
    // SOAP 1.1 carries the action in an HTTP header of its own, so it goes to the client and the
    // MIME type stays as the constructor set it.
    TomarHttpClient().SoapAction = soapAction;
    FPEnvioUTF8 = true;
    return Envelope(kSoap11, mensagem, cabecalhoSoap, namespaces);
}

// ---- Soap12 ----

TFxNFSeXWebserviceSoap12::TFxNFSeXWebserviceSoap12(dfe::TFxDFe& owner, TMetodo metodo,
                                                   const QString& url, const QString& method,
                                                   const QString& mimeType)
    : TFxNFSeXWebservice(owner, metodo, url, method) {
    FPMimeType = mimeType;
}

QString TFxNFSeXWebserviceSoap12::DefinirMsgEnvio(const QString& mensagem,
                                                  const QString& soapAction,
                                                  const QString& cabecalhoSoap,
                                                  const QStringList& namespaces) {
    // Called for its effect alone: SOAP 1.2 has no SOAPAction header, so nothing is set on the
    // client returned.
    TomarHttpClient();
    // SOAP 1.2 carries the action as a parameter of the content type: application/soap+xml with
    // action urn:x becomes application/soap+xml;action="urn:x". The text is appended, so one
    // object should prepare one message only; a second call would add a second action.
    FPMimeType += QStringLiteral(";action=") + Aspas(soapAction);
    FPEnvioUTF8 = true;
    return Envelope(kSoap12, mensagem, cabecalhoSoap, namespaces);
}

// ---- NoSoap and Rest ----

TFxNFSeXWebserviceNoSoap::TFxNFSeXWebserviceNoSoap(dfe::TFxDFe& owner, TMetodo metodo,
                                                   const QString& url, const QString& method,
                                                   const QString& mimeType)
    : TFxNFSeXWebservice(owner, metodo, url, method) {
    FPMimeType = mimeType;
}

// The message goes out without an envelope but still with a SOAPAction; the SOAP header and the
// namespaces have no place in it and are ignored.
QString TFxNFSeXWebserviceNoSoap::DefinirMsgEnvio(const QString& mensagem,
                                                  const QString& soapAction,
                                                  const QString& /*cabecalhoSoap*/,
                                                  const QStringList& /*namespaces*/) {
    TomarHttpClient().SoapAction = soapAction;
    FPEnvioUTF8 = true;
    return mensagem;
}

// Differs from NoSoap in two ways: the action is ignored as well, and FPEnvioUTF8 is false.
QString TFxNFSeXWebserviceRest::DefinirMsgEnvio(const QString& mensagem,
                                                const QString& /*soapAction*/,
                                                const QString& /*cabecalhoSoap*/,
                                                const QStringList& /*namespaces*/) {
    TomarHttpClient();
    FPEnvioUTF8 = false;
    return mensagem;
}

// ---- Rest2 ----

QString TFxNFSeXWebserviceRest2::DefinirMsgEnvio(const QString& mensagem,
                                                 const QString& /*soapAction*/,
                                                 const QString& /*cabecalhoSoap*/,
                                                 const QStringList& /*namespaces*/) {
    TomarHttpClient();
    FPEnvioUTF8 = false;
    const Credenciais c = LerCredenciais(Configuracoes(), NFSE_GERAR);
    QString xml = mensagem;
    // A JSON string may not hold raw line breaks, and ValorJson escapes only backslashes and
    // quotes, so they are taken out of the XML first.
    xml.remove(QLatin1Char('\r'));
    xml.remove(QLatin1Char('\n'));
    const QString formato =
        QStringLiteral("{\"xml\": \"%1\", \"usuario\": \"%2\", \"senha\": \"%3\"}");
    const QString corpoXml = ValorJson(xml);
    // The twin differs from the body returned only in the password. An empty password leaves
    // nothing to hide, and FPEnvioSalvar is then left empty. That case arises only when the
    // missing password was reported without raising.
    FPEnvioSalvar = c.senha.isEmpty() ? QString()
                                      : formato.arg(corpoXml, ValorJson(c.usuario),
                                                    QLatin1String(kSegredoOculto));
    // All three values go into one arg call, which replaces the markers in a single pass. With
    // chained calls, a %2 or %3 inside the XML would be taken for a marker.
    return formato.arg(corpoXml, ValorJson(c.usuario), ValorJson(c.senha));
}

// ---- Multi1 and Multi2 ----

TFxNFSeXWebserviceMulti1::TFxNFSeXWebserviceMulti1(dfe::TFxDFe& owner, TMetodo metodo,
                                                   const QString& url, const QString& method,
                                                   const QString& /*mimeType*/)
    : TFxNFSeXWebserviceNoSoap(owner, metodo, url, method, QString()), FPBound(BoundSynapse()) {
    FPMimeType = TipoMultipart(FPBound);
}

QString TFxNFSeXWebserviceMulti1::DefinirMsgEnvio(const QString& mensagem,
                                                  const QString& /*soapAction*/,
                                                  const QString& /*cabecalhoSoap*/,
                                                  const QStringList& /*namespaces*/) {
    TomarHttpClient();
    FPEnvioUTF8 = false;
    const Credenciais c = LerCredenciais(Configuracoes(), NFSE_GERAR);
    // The file name joins the prefix and FPArqEnv with a hyphen: prefix 12 and env give
    // 12-env.xml.
    const QString nome =
        GerarPrefixoArquivo() + QLatin1Char('-') + FPArqEnv + QStringLiteral(".xml");
    // Built with the same boundary and file name as the body returned, so the two differ only in
    // the senha part.
    FPEnvioSalvar = c.senha.isEmpty()
                        ? QString()
                        : Multi1(FPBound, c.usuario, QLatin1String(kSegredoOculto), nome, mensagem);
    return Multi1(FPBound, c.usuario, c.senha, nome, mensagem);
}

// Ignores mimeType as Multi1 does, but draws the other form of boundary, the one with an equals
// sign.
TFxNFSeXWebserviceMulti2::TFxNFSeXWebserviceMulti2(dfe::TFxDFe& owner, TMetodo metodo,
                                                   const QString& url, const QString& method,
                                                   const QString& /*mimeType*/)
    : TFxNFSeXWebserviceNoSoap(owner, metodo, url, method, QString()), FPBound(BoundPart3()) {
    FPMimeType = TipoMultipart(FPBound);
}

// Sends the file part alone. No credentials are read, so none can be reported missing, and
// FPEnvioSalvar is not touched because the body holds no password.
QString TFxNFSeXWebserviceMulti2::DefinirMsgEnvio(const QString& mensagem,
                                                  const QString& /*soapAction*/,
                                                  const QString& /*cabecalhoSoap*/,
                                                  const QStringList& /*namespaces*/) {
    TomarHttpClient();
    FPEnvioUTF8 = false;
    const QString nome =
        GerarPrefixoArquivo() + QLatin1Char('-') + FPArqEnv + QStringLiteral(".xml");
    return Multi2(FPBound, nome, mensagem);
}

// ---- Misto1, Misto3, Misto4 ----

TFxNFSeXWebserviceMisto1::TFxNFSeXWebserviceMisto1(dfe::TFxDFe& owner, TMetodo metodo,
                                                   const QString& url, const QString& method,
                                                   const QString& mimeType)
    : TFxNFSeXWebservice(owner, metodo, url, method) {
    FPMimeType = mimeType;
}

// The MIME type given at construction decides the form: exactly application/json sends the message
// bare and sets no SOAPAction, while any other type gives the same envelope, action and
// FPEnvioUTF8 as Soap11.
QString TFxNFSeXWebserviceMisto1::DefinirMsgEnvio(const QString& mensagem,
                                                  const QString& soapAction,
                                                  const QString& cabecalhoSoap,
                                                  const QStringList& namespaces) {
    dfe::TDFeSSLHttpClass& http = TomarHttpClient();
    if (FPMimeType == kJson) {
        FPEnvioUTF8 = false;
        return mensagem;
    }
    http.SoapAction = soapAction;
    FPEnvioUTF8 = true;
    return Envelope(kSoap11, mensagem, cabecalhoSoap, namespaces);
}

TFxNFSeXWebserviceMisto3::TFxNFSeXWebserviceMisto3(dfe::TFxDFe& owner, TMetodo metodo,
                                                   const QString& url, const QString& method,
                                                   const QString& mimeType)
    : TFxNFSeXWebserviceNoSoap(owner, metodo, url, method, mimeType), FPBound(BoundSynapse()) {
    // Any type other than exactly application/json is replaced by multipart, text/xml included.
    // This overrides what the base constructor stored. The boundary is drawn in both cases but
    // used only for multipart.
    FPMimeType = mimeType == kJson ? kJson : TipoMultipart(FPBound);
}

QString TFxNFSeXWebserviceMisto3::DefinirMsgEnvio(const QString& mensagem,
                                                  const QString& /*soapAction*/,
                                                  const QString& /*cabecalhoSoap*/,
                                                  const QStringList& /*namespaces*/) {
    TomarHttpClient();
    FPEnvioUTF8 = false;
    // The JSON form returns before the credentials are read, so an issuer without user or password
    // is reported only when the body is multipart.
    if (FPMimeType == kJson)
        return mensagem;
    const Credenciais c = LerCredenciais(Configuracoes(), NFSE_GERAR);
    const QString nome =
        GerarPrefixoArquivo() + QLatin1Char('-') + FPArqEnv + QStringLiteral(".xml");
    FPEnvioSalvar = c.senha.isEmpty()
                        ? QString()
                        : Multi1(FPBound, c.usuario, QLatin1String(kSegredoOculto), nome, mensagem);
    // From here on the body is that of the Multi1 class: login, senha and the file, under the
    // boundary announced in FPMimeType.
    return Multi1(FPBound, c.usuario, c.senha, nome, mensagem);
}

TFxNFSeXWebserviceMisto4::TFxNFSeXWebserviceMisto4(dfe::TFxDFe& owner, TMetodo metodo,
                                                   const QString& url, const QString& method,
                                                   const QString& mimeType)
    : TFxNFSeXWebserviceNoSoap(owner, metodo, url, method, mimeType), FPBound(BoundPart3()) {
    // The same choice as in Misto3, with the boundary form of Multi2.
    FPMimeType = mimeType == kJson ? kJson : TipoMultipart(FPBound);
}

// JSON goes out bare; otherwise the message becomes the single file part of Multi2. Neither form
// carries credentials, so nothing is read from the configuration here and FPEnvioSalvar is left
// alone.
QString TFxNFSeXWebserviceMisto4::DefinirMsgEnvio(const QString& mensagem,
                                                  const QString& /*soapAction*/,
                                                  const QString& /*cabecalhoSoap*/,
                                                  const QStringList& /*namespaces*/) {
    TomarHttpClient();
    FPEnvioUTF8 = false;
    if (FPMimeType == kJson)
        return mensagem;
    const QString nome =
        GerarPrefixoArquivo() + QLatin1Char('-') + FPArqEnv + QStringLiteral(".xml");
    return Multi2(FPBound, nome, mensagem);
}

#undef NFSE_GERAR

}  // namespace nfse::library
