/*
 * Decides whether an XML signature agrees with the document around it and with the certificate it
 * carries. VerificarAssinatura parses the text, picks one signature, and makes sure its only
 * Reference leads to the element that readers will use. It then compares that element's digest
 * and, last, the RSA value over SignedInfo, so the costly steps run only on a document of accepted
 * shape. The helpers translate algorithm URIs, gather elements by Id and run the OpenSSL check.
 * The outcome is the return value; the verified element and certificate stay in members for later
 * use.
 */
#include "dfe/security/core/xmlsign_libxml2.h"

#include <libxml/tree.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <vector>

#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/xmlsign_libxml2_interno.h"
#include "dfe/xml/core/forma_assinada.h"

// The check of a signature: its references' digests and its value against the certificate it
// carries.
namespace dfe {

using namespace xmlsign_interno;

namespace {

// An unknown URI sets ok to false and still returns SHA-1 as a filler, so the caller must test ok
// before using the result. The URI is lowered before comparing, which means the literals here have
// to stay in lower case.
TSSLDgst DigestDoMetodo(const QString& algoritmo, bool& ok) {
    ok = true;
    const QString a = algoritmo.toLower();
    if (a == QLatin1String("http://www.w3.org/2000/09/xmldsig#rsa-sha1"))
        return TSSLDgst::dgstSHA1;
    if (a == QLatin1String("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"))
        return TSSLDgst::dgstSHA256;
    if (a == QLatin1String("http://www.w3.org/2001/04/xmldsig-more#rsa-sha512"))
        return TSSLDgst::dgstSHA512;
    ok = false;
    return TSSLDgst::dgstSHA1;
}

// Same contract as DigestDoMetodo, but for the Reference's own digest, whose URIs are different:
// SHA-256 is "xmlenc#sha256" here and "xmldsig-more#rsa-sha256" there. The two digests of one
// signature are read separately and may differ.
TSSLDgst DigestDoDigestMethod(const QString& algoritmo, bool& ok) {
    ok = true;
    const QString a = algoritmo.toLower();
    if (a == QLatin1String("http://www.w3.org/2000/09/xmldsig#sha1"))
        return TSSLDgst::dgstSHA1;
    if (a == QLatin1String("http://www.w3.org/2001/04/xmlenc#sha256"))
        return TSSLDgst::dgstSHA256;
    if (a == QLatin1String("http://www.w3.org/2001/04/xmlenc#sha512"))
        return TSSLDgst::dgstSHA512;
    ok = false;
    return TSSLDgst::dgstSHA1;
}

// Every element whose attribute holds the value, in document order.
void ColetarPorId(xmlNodePtr n, const QByteArray& attr, const QByteArray& valor,
                  std::vector<xmlNodePtr>& saida) {
    // Siblings are walked by the loop and children by recursion, so the stack grows with the
    // nesting depth of the document and not with its number of elements.
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        // xmlGetProp returns a copy that must be freed on each turn, or null when the attribute is
        // missing. The values are compared byte for byte, so case matters.
        xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(attr.constData()));
        if (v && valor == reinterpret_cast<const char*>(v))
            saida.push_back(n);
        xmlFree(v);
        ColetarPorId(n->children, attr, valor, saida);
    }
}

// Counts direct children only and by local name, whatever their namespace. A null parent counts as
// zero.
int ContarFilhos(xmlNodePtr pai, const xmlChar* nome) {
    int n = 0;
    for (xmlNodePtr c = pai ? pai->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, nome))
            ++n;
    return n;
}

// RSA check of the signature value with the key of the certificate the signature carries. The
// facade's own certificate is neither used nor replaced, so it stays loaded for signing.
bool ValorConfere(const QByteArray& der, TSSLDgst digest, const QByteArray& dados,
                  const QByteArray& valor, bool& certificadoValido) {
    // d2i_X509 moves the pointer it is given past the bytes it read, hence the local p.
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    X509* cert = d2i_X509(nullptr, &p, der.size());
    // Reports only that the DER could be read, which lets the caller tell an unreadable
    // certificate from a value that does not match. Dates and chain play no part in it.
    certificadoValido = cert != nullptr;
    if (!cert)
        return false;
    // Any digest other than SHA-512 and SHA-256 ends up as SHA-1 here, so an unknown algorithm has
    // to be refused before this call.
    const EVP_MD* md = digest == TSSLDgst::dgstSHA512   ? EVP_sha512()
                       : digest == TSSLDgst::dgstSHA256 ? EVP_sha256()
                                                        : EVP_sha1();
    // The get0 call lends the key without passing ownership: it is not freed here, and cert must
    // live until the verification is over.
    EVP_PKEY* pub = X509_get0_pubkey(cert);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // The order guards the later calls against a null key or context. The comparison with 1
    // matters because OpenSSL may return a negative number on error, which a plain truth test
    // would take as a match.
    const bool ok = pub && ctx && EVP_DigestVerifyInit(ctx, nullptr, md, nullptr, pub) == 1 &&
                    EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(valor.constData()),
                                     static_cast<size_t>(valor.size()),
                                     reinterpret_cast<const unsigned char*>(dados.constData()),
                                     static_cast<size_t>(dados.size())) == 1;
    EVP_MD_CTX_free(ctx);
    X509_free(cert);
    // A failed verification leaves entries in the thread's OpenSSL error queue; they are dropped
    // so that a later, unrelated call does not report them.
    ERR_clear_error();
    return ok;
}

}  // namespace

const char* const kAssinaturaSomenteIntegridade =
    "Assinatura íntegra: o conteúdo confere com o certificado da assinatura; a confiança "
    "nesse certificado (cadeia e validade) não foi verificada";

// An empty infElement leaves the choice of the signed element to the root's layout, and an empty
// idAttr means "Id". The three unnamed parameters are ignored.
bool TDFeSSLXmlSignLibXml2::VerificarAssinatura(const QString& conteudoXML, QString& msgErro,
                                                const QString& infElement, const QString&,
                                                const QString&, const QString&,
                                                const QString& idAttr) {
    Inicializar();
    msgErro.clear();
    // Results of an earlier call must not survive a refusal. elementoVerificado_ is filled before
    // the digest is compared, because the error text uses it, so it counts only when the call
    // returns true.
    elementoVerificado_.clear();
    certificadoVerificado_.clear();

    DocGuard g;
    g.doc = Interpretar(SemDeclaracao(conteudoXML), msgErro);
    if (!g.doc)
        return false;
    xmlDocPtr doc = g.doc;
    xmlNodePtr root = xmlDocGetRootElement(doc);
    if (!root) {
        msgErro = QStringLiteral("Erro: Falha ao localizar o nó Raiz");
        return false;
    }
    // A document of a known layout is read at the place the layout gives its signed element:
    // that element and the signature beside it are the only ones checked, and any other shape
    // is refused before anything is digested.
    const QString rootNs = root->ns && root->ns->href
                               ? QString::fromUtf8(reinterpret_cast<const char*>(root->ns->href))
                               : QString();
    const TFormaAssinada* forma = infElement.isEmpty() ? FormaDaRaiz(root) : nullptr;
    if (!infElement.isEmpty()) {
        // Layouts that sign an element of the same name under several documents (infCte of the
        // CT-e, CT-e OS, GTV-e and simplified CT-e) are told apart by the root.
        forma = FormaDaRaiz(root);
        if (forma && NomeLocal(infElement) != QLatin1String(forma->elemento))
            forma = nullptr;
        // The search goes from narrow to wide: the root's layout if it signs the requested name,
        // then that name under the root's namespace, then the name with no namespace. The last try
        // needs a non-empty rootNs, since otherwise it would repeat the one before. If all fail,
        // forma stays null and the signature is searched for without a layout.
        if (!forma)
            forma = FormaAssinada(NomeLocal(infElement), rootNs);
        if (!forma && !rootNs.isEmpty())
            forma = FormaAssinada(NomeLocal(infElement), QString());
    }
    TLocalAssinado local;
    if (forma && !LocalizarAssinado(root, *forma, local, msgErro))
        return false;
    xmlNodePtr assinatura = forma ? local.assinatura : ProcurarAssinatura(*this, doc, infElement);
    if (!assinatura) {
        // The signatures are gathered only to choose the message: with no element named and, say,
        // 2 signatures found, the caller is told to name one; otherwise the signature is reported
        // as not found.
        std::vector<xmlNodePtr> todas;
        QString nome, ns;
        VerificarValoresPadrao(nome, ns);
        ColetarAssinaturas(root, nome, ns, todas);
        msgErro = infElement.isEmpty() && todas.size() > 1
                      ? QStringLiteral(
                            "Erro: o documento tem %1 assinaturas; informe o elemento "
                            "assinado")
                            .arg(todas.size())
                      : QStringLiteral("Erro: Falha ao localizar o nó de Assinatura");
        return false;
    }
    xmlNodePtr signedInfo = FilhoDSig(assinatura, "SignedInfo");
    if (!signedInfo) {
        msgErro = QStringLiteral("Node SignedInfo não encontrado");
        return false;
    }
    // Only one Reference is digested below, so a second one would be accepted without its content
    // ever being compared.
    if (ContarFilhos(signedInfo, X("Reference")) != 1) {
        msgErro =
            QStringLiteral("Assinatura recusada: SignedInfo deve ter exatamente uma Reference");
        return false;
    }
    xmlNodePtr reference = FilhoDSig(signedInfo, "Reference");
    bool ok = false;
    const TSSLDgst metodo =
        DigestDoMetodo(Atributo(FilhoDSig(signedInfo, "SignatureMethod"), "Algorithm"), ok);
    if (!ok) {
        msgErro = QStringLiteral("Não foi possivel recuperar o \"Digest Algorithm\" do XML");
        return false;
    }
    const TSSLDgst digestRef =
        DigestDoDigestMethod(Atributo(FilhoDSig(reference, "DigestMethod"), "Algorithm"), ok);
    if (!ok) {
        msgErro = QStringLiteral("Não foi possivel recuperar o \"Digest Algorithm\" do XML");
        return false;
    }
    // Compared with case, unlike the digest URIs. The same choice serves both the signed element
    // and SignedInfo.
    const bool exclusivo = Atributo(FilhoDSig(signedInfo, "CanonicalizationMethod"), "Algorithm") ==
                           QLatin1String(kAlgExcC14N);

    // The signed element: the one element whose Id the Reference names. It must be the element
    // a reader finds (the first of its name, alone among its siblings) and sit where the
    // signature envelopes it (the signature's sibling or ancestor), so that no unsigned copy
    // can stand where the readers look.
    QString uri = Atributo(reference, "URI");
    xmlNodePtr alvo = nullptr;
    // An empty URI refers to the whole document and leaves alvo null. A known layout signs a
    // specific element, so it is refused there and accepted only when no layout applies.
    if (uri.isEmpty() && forma) {
        msgErro = QStringLiteral(
                      "Assinatura recusada: a Reference não aponta para o <%1> do "
                      "documento")
                      .arg(QString::fromLatin1(forma->elemento));
        return false;
    }
    if (uri.isEmpty()) {
        elementoVerificado_ = QString::fromUtf8(reinterpret_cast<const char*>(root->name));
    } else {
        // Only references inside the document are followed: "#abc" goes on as "abc", while a lone
        // "#" or a URI without the leading "#" is refused.
        if (!uri.startsWith(QLatin1Char('#')) || uri.size() < 2) {
            msgErro = QStringLiteral(
                          "Assinatura recusada: a Reference \"%1\" não aponta para um "
                          "elemento do documento")
                          .arg(uri);
            return false;
        }
        uri.remove(0, 1);
        const QByteArray attr = (idAttr.isEmpty() ? QStringLiteral("Id") : idAttr).toUtf8();
        std::vector<xmlNodePtr> comId;
        ColetarPorId(root, attr, uri.toUtf8(), comId);
        if (comId.empty()) {
            msgErro = QStringLiteral(
                          "Elemento referenciado pela assinatura não encontrado: "
                          "nenhum elemento com %1=\"%2\"")
                          .arg(QString::fromUtf8(attr), uri);
            return false;
        }
        // With a repeated Id the digest could cover one element while a reader takes the other, so
        // neither is chosen.
        if (comId.size() > 1) {
            msgErro = QStringLiteral("Assinatura recusada: mais de um elemento com %1=\"%2\"")
                          .arg(QString::fromUtf8(attr), uri);
            return false;
        }
        alvo = comId.front();
        const QString nomeAlvo = QString::fromUtf8(reinterpret_cast<const char*>(alvo->name));
        // Compares nodes, not names: another element of the same name elsewhere in the document
        // does not pass.
        if (forma && alvo != local.elemento) {
            msgErro = QStringLiteral(
                          "Assinatura recusada: a Reference aponta para \"%1\", não para o "
                          "<%2> que o documento traz no lugar do leiaute")
                          .arg(nomeAlvo, QString::fromLatin1(forma->elemento));
            return false;
        }
        if (!infElement.isEmpty() && nomeAlvo != NomeLocal(infElement)) {
            msgErro = QStringLiteral(
                          "Assinatura recusada: a Reference aponta para \"%1\", não "
                          "para \"%2\"")
                          .arg(nomeAlvo, NomeLocal(infElement));
            return false;
        }
        // Two positions pass. With infNFe and Signature both under NFe, the parents are equal and
        // the loop is skipped; with a Reference to NFe itself, the climb from the signature's
        // parent meets alvo.
        bool envelopa = alvo->parent == assinatura->parent;
        for (xmlNodePtr a = assinatura->parent; a && !envelopa; a = a->parent)
            envelopa = a == alvo;
        if (!envelopa) {
            msgErro = QStringLiteral(
                          "Assinatura recusada: o elemento \"%1\" assinado não está "
                          "junto da assinatura")
                          .arg(nomeAlvo);
            return false;
        }
        // The expected count is 1 because alvo counts itself. When alvo is the root, its parent is
        // the document node, whose children are counted the same way.
        if (ContarFilhos(alvo->parent, alvo->name) != 1 ||
            LocalizarElemento(doc, nomeAlvo) != alvo) {
            msgErro = QStringLiteral(
                          "Assinatura recusada: o documento tem mais de um elemento "
                          "\"%1\"")
                          .arg(nomeAlvo);
            return false;
        }
        elementoVerificado_ = nomeAlvo;
    }

    // A missing DigestValue ends up empty and is refused before ValidarHash sees it. fromBase64
    // skips characters outside its alphabet, so line breaks within the value do no harm.
    const QByteArray digestEsperado =
        QByteArray::fromBase64(Conteudo(FilhoDSig(reference, "DigestValue")).trimmed());
    // The signature goes along because an enveloped signature cannot be part of the content it
    // digests; SignedInfo, canonicalized further down, has none inside and passes null.
    const QByteArray entrada = Canonizar(doc, alvo, assinatura, exclusivo);
    if (digestEsperado.isEmpty() ||
        !owner_->ValidarHash(entrada, digestRef, digestEsperado, false)) {
        msgErro = QStringLiteral("DigestValue não confere. Conteúdo de \"%1\" foi alterado")
                      .arg(infElement.isEmpty() ? elementoVerificado_ : infElement);
        return false;
    }

    const QByteArray x509 = Conteudo(FilhoDSig(assinatura, "X509Certificate")).trimmed();
    if (x509.isEmpty()) {
        msgErro = QStringLiteral(
            "Certificado da assinatura ausente (X509Certificate vazio ou "
            "não encontrado)");
        return false;
    }
    const QByteArray valor =
        QByteArray::fromBase64(Conteudo(FilhoDSig(assinatura, "SignatureValue")).trimmed());
    if (valor.isEmpty()) {
        msgErro = QStringLiteral("SignatureValue ausente: a assinatura não tem valor");
        return false;
    }
    bool certificadoValido = false;
    // The RSA value covers SignedInfo, not the document. The document is bound to it through the
    // DigestValue inside SignedInfo, so neither check is enough without the other. The digest used
    // here is metodo, not digestRef.
    const bool confere =
        ValorConfere(QByteArray::fromBase64(x509), metodo,
                     Canonizar(doc, signedInfo, nullptr, exclusivo), valor, certificadoValido);
    // Tested before confere, which is false as well for an unreadable certificate; the other order
    // would blame the signature value.
    if (!certificadoValido) {
        msgErro = QStringLiteral("Certificado da assinatura inválido");
        return false;
    }
    if (!confere) {
        msgErro = QStringLiteral(
            "SignatureValue não confere: o valor da assinatura não corresponde "
            "ao SignedInfo e ao certificado da assinatura");
        return false;
    }
    // Stored as DER, and only once both the digest and the signature value have matched.
    certificadoVerificado_ = QByteArray::fromBase64(x509);
    // Success also leaves text in msgErro, so a non-empty message does not mean failure.
    msgErro = QString::fromUtf8(kAssinaturaSomenteIntegridade);
    return true;
}

}  // namespace dfe
