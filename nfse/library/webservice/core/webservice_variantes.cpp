/*
 * Turns a provider's message into the text of an HTTP request and settles the content type,
 * encoding and action that travel with it. One table row per variant drives the work: the
 * constructor reads it to choose the content type and draw a multipart boundary, DefinirMsgEnvio
 * to build the body, and RemoverEnvelopeSoap to decide whether the reply is unwrapped. Boundary
 * and content type are kept in the object because the body built later must use the same ones.
 * Bodies that carry a password also leave a masked copy in FPEnvioSalvar.
 */
#include "nfse/library/webservice/core/webservice_variantes.h"

#include <QRandomGenerator>

#include <functional>

#include "dfe/security/core/ssl_classes.h"
#include "nfse/library/config/core/configuracoes_nfse.h"

namespace nfse::library {

namespace {

const QString kSoap11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kSoap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
// Compared with the caller's content type as a whole, so "application/json; charset=utf-8" does
// not select the direct JSON form.
const QString kJson = QStringLiteral("application/json");
const QString kCrLf = QStringLiteral("\r\n");

// Everything is inserted unescaped: mensagem and cabecalho must already be well-formed XML, and
// each entry of namespaces a complete attribute such as xmlns:a="urn:a". No line breaks are added,
// so the envelope is a single line unless its parts bring their own.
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

// Eight uppercase hexadecimal digits, padded with zeros: 0x1A2B gives "00001A2B". The bound is
// exclusive, so the largest value is 7FFFFFFE.
QString Hex8() {
    const quint32 n = QRandomGenerator::global()->bounded(0x7FFFFFFFu);
    return QStringLiteral("%1").arg(n, 8, 16, QLatin1Char('0')).toUpper();
}

QString BoundSynapse() {
    return Hex8() + QStringLiteral("_Synapse_boundary");
}

QString BoundPart3() {
    return QStringLiteral("----=_Part_3_") + Hex8();
}

// The quotes around the boundary are needed because the Part3 form contains "=", which may not
// stand in an unquoted parameter value.
QString TipoMultipart(const QString& bound) {
    return QStringLiteral("multipart/form-data; boundary=\"") + bound + QLatin1Char('"');
}

QString Aspas(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// A JSON string value: backslash and double quote escaped, so that any text keeps the object
// valid.
QString ValorJson(const QString& s) {
    QString r = s;
    // Backslashes go first; in the other order the ones added before the quotes would be doubled
    // and the string would end early. With this order a"b becomes a\"b.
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

Credenciais LerCredenciais(TConfiguracoesNFSe& c,
                           const std::function<void(const QString&)>& gerar) {
    // Trimming comes before the checks, so a value made of blanks counts as missing.
    Credenciais r{c.Geral().Emitente.WSUser.trimmed(), c.Geral().Emitente.WSSenha.trimmed()};
    const QString provedor = QStringLiteral("O provedor ") + c.Geral().xProvedor();
    // The user is checked before the password. When gerar raises, a missing password is not
    // reported along with a missing user; when it returns, both are reported in this order.
    if (r.usuario.isEmpty())
        gerar(provedor + QStringLiteral(" necessita que a propriedade: "
                                        "Configuracoes.Geral.Emitente.WSUser seja informada."));
    if (r.senha.isEmpty())
        gerar(provedor + QStringLiteral(" necessita que a propriedade: "
                                        "Configuracoes.Geral.Emitente.WSSenha seja informada."));
    return r;
}

// Three form parts in a fixed order: login, senha and the file f1. Each part is "--" plus the
// boundary, its headers, an empty line, the content and a CRLF; the closing delimiter has "--" on
// both sides of the boundary. The values go in as they are, so none may contain the delimiter.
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

// A single part whose field name and file name are the same. The name appears unquoted in the
// part's Content-Type and quoted in its Content-Disposition.
QString Multi2(const QString& b, const QString& nomeArquivo, const QString& mensagem) {
    const QString d = QStringLiteral("--");
    return d + b + kCrLf + QStringLiteral("Content-Type: text/xml; charset=Cp1252; name=") +
           nomeArquivo + kCrLf + QStringLiteral("Content-Transfer-Encoding: binary") + kCrLf +
           QStringLiteral("Content-Disposition: form-data; name=") + Aspas(nomeArquivo) +
           QStringLiteral("; filename=") + Aspas(nomeArquivo) + kCrLf + kCrLf + mensagem + kCrLf +
           d + b + d + kCrLf;
}

}  // namespace

namespace {

// What the body of a variant is.
enum class TCorpo { Mensagem, Soap11, Soap12, Json, Multi1, Multi2 };
// The multipart boundary a variant draws at construction.
enum class TLimite { Nenhum, Synapse, Part3 };

// The recipe of one variant. When jsonDireto is set and the content type is plain JSON, the body,
// action and character set columns are passed over, but respostaCrua still applies.
struct TFormaEnvio {
    TCorpo corpo;
    bool soapAction;  // the "SOAPAction" header
    bool acaoNoTipo;  // the action in the content type (SOAP 1.2)
    bool utf8;        // else Windows-1252
    bool jsonDireto;  // "application/json": the message alone, Windows-1252
    TLimite limite;
    bool respostaCrua;  // the reply as it comes, no envelope removed
};

// One row a variant, in the order of TVarianteEnvio.
constexpr TFormaEnvio kFormas[] = {
    /* Soap11 */ {TCorpo::Soap11, true, false, true, false, TLimite::Nenhum, false},
    /* Soap12 */ {TCorpo::Soap12, false, true, true, false, TLimite::Nenhum, false},
    /* NoSoap */ {TCorpo::Mensagem, true, false, true, false, TLimite::Nenhum, true},
    /* Rest   */ {TCorpo::Mensagem, false, false, false, false, TLimite::Nenhum, true},
    /* Rest2  */ {TCorpo::Json, false, false, false, false, TLimite::Nenhum, true},
    /* Multi1 */ {TCorpo::Multi1, false, false, false, false, TLimite::Synapse, true},
    /* Multi2 */ {TCorpo::Multi2, false, false, false, false, TLimite::Part3, true},
    /* Misto1 */ {TCorpo::Soap11, true, false, true, true, TLimite::Nenhum, false},
    /* Misto3 */ {TCorpo::Multi1, false, false, false, true, TLimite::Synapse, true},
    /* Misto4 */ {TCorpo::Multi2, false, false, false, true, TLimite::Part3, true},
};

// The enumerator's value is the row index: Misto3 is 8 and picks the ninth row, a Multi1 body with
// the Synapse boundary. A new enumerator therefore needs its row at the same position.
const TFormaEnvio& Forma(TVarianteEnvio v) {
    return kFormas[static_cast<int>(v)];
}

}  // namespace

TFxNFSeXWebserviceVariante::TFxNFSeXWebserviceVariante(TVarianteEnvio variante, dfe::TFxDFe& owner,
                                                       TMetodo metodo, const QString& url,
                                                       const QString& method,
                                                       const QString& mimeType)
    : TFxNFSeXWebservice(owner, metodo, url, method), variante_(variante) {
    const TFormaEnvio& f = Forma(variante);
    // Without a boundary the caller's content type is kept. Misto1 takes this path too, and its
    // choice between JSON and SOAP waits until DefinirMsgEnvio.
    if (f.limite == TLimite::Nenhum) {
        FPMimeType = mimeType;
        return;
    }
    FPBound = f.limite == TLimite::Synapse ? BoundSynapse() : BoundPart3();
    // The multipart variants replace the caller's content type, except that Misto3 and Misto4 keep
    // plain JSON. The boundary has been drawn by then even though the JSON form does not use it.
    FPMimeType = f.jsonDireto && mimeType == kJson ? kJson : TipoMultipart(FPBound);
}

// The table alone decides, not the content type, so Misto1 has its reply unwrapped by the base
// class even after a JSON request.
QString TFxNFSeXWebserviceVariante::RemoverEnvelopeSoap(const QString& retorno) {
    return Forma(variante_).respostaCrua ? retorno
                                         : TFxNFSeXWebservice::RemoverEnvelopeSoap(retorno);
}

QString TFxNFSeXWebserviceVariante::DefinirMsgEnvio(const QString& mensagem,
                                                    const QString& soapAction,
                                                    const QString& cabecalhoSoap,
                                                    const QStringList& namespaces) {
    const TFormaEnvio& f = Forma(variante_);
    dfe::TDFeSSLHttpClass& http = TomarHttpClient();
    // Leaves before the action is set and before the credentials are read, so the direct JSON form
    // sends no action of its own and works without a user or password.
    if (f.jsonDireto && FPMimeType == kJson) {
        FPEnvioUTF8 = false;
        return mensagem;
    }
    if (f.soapAction)
        http.SoapAction = soapAction;
    // SOAP 1.2 carries the action as a parameter of the content type: "application/soap+xml"
    // becomes application/soap+xml;action="urn:A".
    if (f.acaoNoTipo)
        FPMimeType += QStringLiteral(";action=") + Aspas(soapAction);
    FPEnvioUTF8 = f.utf8;
    const auto gerar = [this](const QString& m) { GerarException(m); };
    // The file name of a multipart body.
    const auto nome = [this] {
        // With the prefix "12.345/6-7" and a batch submission this gives "1234567-env-lot.xml".
        return GerarPrefixoArquivo() + QLatin1Char('-') + FPArqEnv + QStringLiteral(".xml");
    };
    switch (f.corpo) {
        case TCorpo::Soap11:
            return Envelope(kSoap11, mensagem, cabecalhoSoap, namespaces);
        case TCorpo::Soap12:
            return Envelope(kSoap12, mensagem, cabecalhoSoap, namespaces);
        case TCorpo::Json: {
            const Credenciais c = LerCredenciais(Configuracoes(), gerar);
            QString xml = mensagem;
            // Raw line breaks are not allowed inside a JSON string, so they are dropped rather
            // than escaped; text on both sides of a break is joined.
            xml.remove(QLatin1Char('\r'));
            xml.remove(QLatin1Char('\n'));
            const QString formato =
                QStringLiteral("{\"xml\": \"%1\", \"usuario\": \"%2\", \"senha\": \"%3\"}");
            const QString corpoXml = ValorJson(xml);
            // The copy to save has the mask in place of the password and is left null when there
            // is no password to hide. The three-argument arg() replaces all the places in one
            // pass, so a "%2" inside the message is not taken for a placeholder.
            FPEnvioSalvar = c.senha.isEmpty() ? QString()
                                              : formato.arg(corpoXml, ValorJson(c.usuario),
                                                            QLatin1String(kSegredoOculto));
            return formato.arg(corpoXml, ValorJson(c.usuario), ValorJson(c.senha));
        }
        case TCorpo::Multi1: {
            const Credenciais c = LerCredenciais(Configuracoes(), gerar);
            const QString arquivo = nome();
            // Same boundary, file name and message as the text sent; the two differ in the
            // password part alone.
            FPEnvioSalvar =
                c.senha.isEmpty()
                    ? QString()
                    : Multi1(FPBound, c.usuario, QLatin1String(kSegredoOculto), arquivo, mensagem);
            return Multi1(FPBound, c.usuario, c.senha, arquivo, mensagem);
        }
        case TCorpo::Multi2:
            return Multi2(FPBound, nome(), mensagem);
        case TCorpo::Mensagem:
            break;
    }
    return mensagem;
}

}  // namespace nfse::library
