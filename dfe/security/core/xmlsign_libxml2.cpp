#include "dfe/security/core/xmlsign_libxml2.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <QRegularExpression>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/arvore_lida.h"
#include "dfe/security/core/c14n_subarvore.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/xmlsign_libxml2_interno.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/xml_document.h"

namespace dfe {

namespace xmlsign_interno {

namespace {

bool NomeIgual(xmlNodePtr n, const QByteArray& local) {
    return n && n->type == XML_ELEMENT_NODE && n->name &&
           local == reinterpret_cast<const char*>(n->name);
}

// Depth-first in document order from (and including) the node.
xmlNodePtr Procurar(xmlNodePtr n, const QByteArray& local) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (NomeIgual(n, local))
            return n;
        if (xmlNodePtr f = Procurar(n->children, local))
            return f;
    }
    return nullptr;
}

}  // namespace

// The element by local name: the root first, then its descendants.
xmlNodePtr LocalizarElemento(xmlDocPtr doc, const QString& nome) {
    xmlNodePtr root = xmlDocGetRootElement(doc);
    if (!root || nome.isEmpty())
        return nullptr;
    const QByteArray local = NomeLocal(nome).toUtf8();
    if (NomeIgual(root, local))
        return root;
    return Procurar(root->children, local);
}

namespace {

// The first element, depth-first, whose attribute holds the value.
xmlNodePtr PorId(xmlNodePtr n, const QByteArray& attr, const QByteArray& valor) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(attr.constData()));
        const bool igual = v && valor == reinterpret_cast<const char*>(v);
        xmlFree(v);
        if (igual)
            return n;
        if (xmlNodePtr f = PorId(n->children, attr, valor))
            return f;
    }
    return nullptr;
}

}  // namespace

xmlNodePtr FilhoDSig(xmlNodePtr pai, const char* nome) {
    return pai ? Procurar(pai->children, QByteArray(nome)) : nullptr;
}

namespace {

bool EhAssinatura(xmlNodePtr n, const QString& nome, const QString& ns) {
    return n && n->type == XML_ELEMENT_NODE && n->ns && n->ns->href &&
           NomeIgual(n, nome.toUtf8()) &&
           ns == QString::fromUtf8(reinterpret_cast<const char*>(n->ns->href));
}

}  // namespace

QString Atributo(xmlNodePtr n, const char* nome) {
    if (!n)
        return QString();
    xmlChar* v = xmlGetProp(n, X(nome));
    const QString s = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
    xmlFree(v);
    return s;
}

QByteArray Conteudo(xmlNodePtr n) {
    if (!n)
        return QByteArray();
    xmlChar* v = xmlNodeGetContent(n);
    const QByteArray s = v ? QByteArray(reinterpret_cast<const char*>(v)) : QByteArray();
    xmlFree(v);
    return s;
}

namespace {

// The node set of a same-document reference: the element with its descendants, attributes
// and in-scope namespaces, less the enveloped signature.
struct Subconjunto {
    xmlNodePtr topo = nullptr;  // null: the whole document
    xmlNodePtr excluido = nullptr;
};

int Visivel(void* dados, xmlNodePtr node, xmlNodePtr parent) {
    const auto* s = static_cast<const Subconjunto*>(dados);
    xmlNodePtr n = node;
    if (node->type == XML_NAMESPACE_DECL || node->type == XML_ATTRIBUTE_NODE)
        n = parent;
    bool dentro = s->topo == nullptr;
    for (xmlNodePtr a = n; a; a = a->parent) {
        if (a == s->excluido)
            return 0;
        if (a == s->topo) {
            dentro = true;
            break;
        }
    }
    return dentro ? 1 : 0;
}

}  // namespace

QByteArray Canonizar(xmlDocPtr doc, xmlNodePtr topo, xmlNodePtr excluido, bool exclusivo,
                     TC14NComoSalvo* comoSalvo) {
    if (comoSalvo)
        *comoSalvo = TC14NComoSalvo{};
    // The plain shape of a fiscal document is written in one pass; libxml2 takes the rest.
    if (!exclusivo && topo) {
        if (std::optional<QByteArray> simples =
                CanonizarSubarvoreSimples(topo, excluido, comoSalvo))
            return *std::move(simples);
    }
    Subconjunto s{topo, excluido};
    xmlOutputBufferPtr buf = xmlAllocOutputBuffer(nullptr);
    if (!buf)
        throw EFxDFeException(QStringLiteral("Erro ao selecionar os elementos do XML."));
    const int r = xmlC14NExecute(
        doc, Visivel, &s, exclusivo ? XML_C14N_EXCLUSIVE_1_0 : XML_C14N_1_0, nullptr, 0, buf);
    QByteArray out;
    if (r >= 0)
        out = QByteArray(reinterpret_cast<const char*>(xmlOutputBufferGetContent(buf)),
                         static_cast<int>(xmlOutputBufferGetSize(buf)));
    xmlOutputBufferClose(buf);
    if (r < 0 || out.isEmpty())
        throw EFxDFeException(QStringLiteral("Erro ao aplicar transformação C14N"));
    return out;
}

// Every element named "Signature" in the XML Signature namespace, in document order.
void ColetarAssinaturas(xmlNodePtr n, const QString& nome, const QString& ns,
                        std::vector<xmlNodePtr>& saida) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (EhAssinatura(n, nome, ns))
            saida.push_back(n);
        ColetarAssinaturas(n->children, nome, ns, saida);
    }
}

namespace {

// A line break before the last tag; the one a serialiser leaves at the end is not between tags.
bool TemQuebraEntreTags(const QString& xml) {
    qsizetype fim = xml.size();
    while (fim > 0 && xml.at(fim - 1).isSpace())
        --fim;
    const QStringView corpo = QStringView(xml).left(fim);
    return corpo.contains(QLatin1Char('\n')) || corpo.contains(QLatin1Char('\r'));
}

constexpr int kOpcoesSalvar = XML_SAVE_NO_EMPTY | XML_SAVE_NO_DECL;

// The node as libxml2's serialiser writes it inside its document.
void AnexarSalvo(QByteArray& out, xmlNodePtr no) {
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr save = buf ? xmlSaveToBuffer(buf, "UTF-8", kOpcoesSalvar) : nullptr;
    const bool ok = save && xmlSaveTree(save, no) >= 0;
    if (save)
        xmlSaveClose(save);
    if (ok)
        out.append(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    if (buf)
        xmlBufferFree(buf);
    if (!ok)
        throw EFxDFeException(QStringLiteral("Erro ao gravar o XML assinado"));
}

// The signed document as xmlSaveDoc writes it without a declaration, where the signed element
// is a child of the root (the signature's parent) whose canonical form, taken before the
// signature went in, doubles as its serialised text: the root's
// start tag (a lone default namespace declaration, no attribute), the signed element from its
// canonical bytes less the inherited declaration, the other children through the serialiser.
// nullopt for any other shape.
std::optional<QByteArray> SalvarComC14N(xmlDocPtr doc, xmlNodePtr alvo, xmlNodePtr destino,
                                        const QByteArray& c14n, const TC14NComoSalvo& comoSalvo) {
    xmlNodePtr raiz = xmlDocGetRootElement(doc);
    if (!comoSalvo.igual || !alvo || !raiz || alvo->parent != raiz || destino != raiz ||
        doc->children != raiz || raiz->next || raiz->prev || raiz->properties ||
        (raiz->ns && raiz->ns->prefix) || !raiz->nsDef || raiz->nsDef->next ||
        raiz->nsDef->prefix || !raiz->nsDef->href ||
        std::strchr(reinterpret_cast<const char*>(raiz->nsDef->href), '"'))
        return std::nullopt;
    const char* nome = reinterpret_cast<const char*>(raiz->name);
    QByteArray out;
    out.reserve(c14n.size() + 8192);
    out.append('<').append(nome).append(" xmlns=\"");
    out.append(reinterpret_cast<const char*>(raiz->nsDef->href)).append("\">");
    for (xmlNodePtr c = raiz->children; c; c = c->next) {
        if (c != alvo) {
            AnexarSalvo(out, c);
            continue;
        }
        out.append(c14n.constData(), comoSalvo.inicioDeclaracao);
        const qsizetype depois = comoSalvo.inicioDeclaracao + comoSalvo.tamanhoDeclaracao;
        out.append(c14n.constData() + depois, c14n.size() - depois);
    }
    out.append("</").append(nome).append('>');
    return out;
}

bool DeclaraUTF8(const QString& xml) {
    const QString inicio = xml.left(60).toLower();
    if (!inicio.startsWith(QLatin1String("<?xml")))
        return false;
    const int fim = inicio.indexOf(QLatin1String("?>"));
    const QString decl = fim > 0 ? inicio.left(fim) : inicio;
    return decl.contains(QLatin1String("encoding=\"utf-8\"")) ||
           decl.contains(QLatin1String("encoding='utf-8'"));
}

}  // namespace

// The text without its XML declaration, as UTF-8 bytes (the parser reads them as such).
QByteArray SemDeclaracao(const QString& xml) {
    QString s = xml;
    if (s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    if (s.startsWith(QLatin1String("<?xml"))) {
        const int fim = s.indexOf(QLatin1String("?>"));
        if (fim > 0)
            s.remove(0, fim + 2);
    }
    return s.toUtf8();
}

xmlDocPtr Interpretar(const QByteArray& bytes, QString& erro) {
    QString msg;
    xmlDocPtr doc = ParseXmlSeguro(bytes, msg);
    if (!doc)
        erro = QStringLiteral("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> ") + msg;
    return doc;
}

}  // namespace xmlsign_interno

using namespace xmlsign_interno;

TDFeSSLXmlSignLibXml2::TDFeSSLXmlSignLibXml2(TDFeSSL* owner) : TDFeSSLXmlSignClass(owner) {}

void TDFeSSLXmlSignLibXml2::Inicializar() {
    if (inicializada_)
        return;
    // The process-wide parser defaults are left alone: every parse passes its own options.
    xmlInitParser();
    inicializada_ = true;
}

void TDFeSSLXmlSignLibXml2::VerificarValoresPadrao(QString& signatureNode,
                                                   QString& selectionNamespace) {
    signatureNode = QStringLiteral("Signature");
    selectionNamespace = QString::fromLatin1(kNsDSig);
}

namespace xmlsign_interno {

xmlNodePtr ProcurarAssinatura(TDFeSSLXmlSignLibXml2& self, xmlDocPtr doc,
                              const QString& infElement) {
    QString nome, ns;
    self.VerificarValoresPadrao(nome, ns);
    xmlNodePtr root = xmlDocGetRootElement(doc);
    xmlNodePtr inf = infElement.isEmpty() ? nullptr : LocalizarElemento(doc, infElement);
    if (inf && inf->parent && inf->parent->name) {
        for (xmlNodePtr c = inf->parent->last; c && c != inf; c = c->prev)
            if (EhAssinatura(c, nome, ns))
                return c;
    }
    if (inf) {
        for (xmlNodePtr c = inf->next; c; c = c->next)
            if (EhAssinatura(c, nome, ns))
                return c;
        return nullptr;
    }
    if (root) {
        // Formatting text between tags is skipped: the root's last element child.
        xmlNodePtr ultimo = root->last;
        while (ultimo && ultimo->type != XML_ELEMENT_NODE)
            ultimo = ultimo->prev;
        if (EhAssinatura(ultimo, nome, ns))
            return ultimo;
        for (xmlNodePtr c = root->next; c; c = c->next)
            if (EhAssinatura(c, nome, ns))
                return c;
        // A document holding one signature anywhere (an NF-e inside nfeProc, say).
        std::vector<xmlNodePtr> todas;
        ColetarAssinaturas(root, nome, ns, todas);
        if (todas.size() == 1)
            return todas.front();
    }
    return nullptr;
}

}  // namespace xmlsign_interno

namespace {

// What the text search for the signed element's Id (util::ExtrairURI with the "Id" attribute)
// finds in the serialised text of the tree: the first "Id=" after "<docElement". Answered only
// where the start tags of the root (named docElement) and of its first child hold nothing else
// that reads "Id=" and the value needs no escaping; nullopt otherwise.
std::optional<QString> UriDaArvore(const xmlDoc* doc, const QString& docElement) {
    const xmlNode* raiz = xmlDocGetRootElement(const_cast<xmlDocPtr>(doc));
    if (!raiz ||
        (!docElement.isEmpty() && docElement.toUtf8() != reinterpret_cast<const char*>(raiz->name)))
        return std::nullopt;
    const auto procurar = [](const xmlNode* e) -> std::optional<QString> {
        for (const xmlNs* d = e->nsDef; d; d = d->next) {
            if ((d->href && std::strstr(reinterpret_cast<const char*>(d->href), "Id=")) ||
                d->prefix)
                return std::nullopt;
        }
        for (const xmlAttr* a = e->properties; a; a = a->next) {
            const char* nome = reinterpret_cast<const char*>(a->name);
            const QByteArray valor =
                Conteudo(reinterpret_cast<xmlNodePtr>(const_cast<xmlAttr*>(a)));
            const size_t n = std::strlen(nome);
            if (n >= 2 && std::strcmp(nome + n - 2, "Id") == 0) {
                if (n != 2 || valor.isEmpty() || valor.contains('&') || valor.contains('<') ||
                    valor.contains('>') || valor.contains('"') || valor.contains('\t') ||
                    valor.contains('\n') || valor.contains('\r'))
                    return std::nullopt;
                return QString::fromUtf8(valor);
            }
            if (valor.contains("Id="))
                return std::nullopt;
        }
        return QString();
    };
    std::optional<QString> uri = procurar(raiz);
    if (!uri || !uri->isEmpty())
        return uri;
    const xmlNode* filho = raiz->children;
    if (!filho || filho->type != XML_ELEMENT_NODE)
        return std::nullopt;
    uri = procurar(filho);
    if (!uri || uri->isEmpty())
        return std::nullopt;
    return uri;
}

}  // namespace

QString TDFeSSLXmlSignLibXml2::Assinar(const QString& conteudoXML, const QString& docElement,
                                       const QString& infElement, const QString&, const QString&,
                                       const QString& idSignature, const QString& idAttr,
                                       const QString& idSignatureValue) {
    Inicializar();
    const bool declaravaUTF8 = DeclaraUTF8(conteudoXML);
    // Line breaks and indentation between tags are formatting only; those inside text are
    // content, are signed and stay.
    static const QRegularExpression formatacao(QStringLiteral(">[ \\t]*[\\r\\n][\\s]*<"));
    QString xml = conteudoXML;
    if (TemQuebraEntreTags(xml))
        xml.replace(formatacao, QStringLiteral("><"));
    const QString uri = util::ExtrairURI(xml, docElement, idAttr);

    QString erro;
    DocGuard g;
    g.doc = Interpretar(SemDeclaracao(xml), erro);
    if (!g.doc)
        throw EFxDFeException(erro);
    return QString::fromUtf8(AssinarLido(g.doc, declaravaUTF8, uri, docElement, infElement,
                                         idSignature, idSignatureValue));
}

namespace {

// A writer's tree lent to the signature: what was changed in it, to give it back as it was
// (namespaces set, the old signature taken out, the new one added).
struct Emprestimo {
    TAjusteComoLida ajuste;
    xmlNodePtr antiga = nullptr;  // the old signature, unlinked, and where it stood
    xmlNodePtr antigaPai = nullptr;
    xmlNodePtr antigaAnterior = nullptr;
    xmlNodePtr destino = nullptr;      // the element the new signature goes into...
    xmlNodePtr ultimoAntes = nullptr;  // ...after this child
    bool devolvido = false;

    void Devolver() {
        if (devolvido)
            return;
        devolvido = true;
        while (destino && destino->last && destino->last != ultimoAntes) {
            xmlNodePtr nova = destino->last;
            xmlUnlinkNode(nova);
            xmlFreeNode(nova);
        }
        if (antiga) {
            if (antigaAnterior)
                xmlAddNextSibling(antigaAnterior, antiga);
            else if (antigaPai->children)
                xmlAddPrevSibling(antigaPai->children, antiga);
            else
                xmlAddChild(antigaPai, antiga);
        }
        ajuste.Desfazer();
    }
};

}  // namespace

bool TDFeSSLXmlSignLibXml2::AssinarArvore(_xmlDoc* origem, const QString& docElement,
                                          const QString& infElement, QString& xmlAssinado,
                                          TXmlDocCompartilhado& assinado) {
    Inicializar();
    const std::optional<QString> uri = UriDaArvore(origem, docElement);
    if (!uri)
        return false;
    // The tree itself where it reads as its text would once each element has its namespace;
    // a copy in the read shape otherwise.
    auto emprestimo = std::make_shared<Emprestimo>();
    const TResultadoAjuste ajuste = AjustarComoLida(origem, emprestimo->ajuste);
    if (ajuste == TResultadoAjuste::Nenhum)
        return false;
    if (ajuste == TResultadoAjuste::Ajustada) {
        emprestimo->destino = LocalizarElemento(origem, docElement);
        try {
            if (xmlNodePtr antiga = ProcurarAssinatura(*this, origem, infElement)) {
                emprestimo->antiga = antiga;
                emprestimo->antigaPai = antiga->parent;
                emprestimo->antigaAnterior = antiga->prev;
                xmlUnlinkNode(antiga);
            }
            if (emprestimo->destino)
                emprestimo->ultimoAntes = emprestimo->destino->last;
            xmlAssinado = QString::fromUtf8(AssinarLido(origem, false, *uri, docElement, infElement,
                                                        QString(), QString(), false));
        } catch (...) {
            emprestimo->Devolver();
            throw;
        }
        assinado =
            TXmlDocCompartilhado(origem, [emprestimo](xmlDocPtr) { emprestimo->Devolver(); });
        return true;
    }
    TXmlDocCompartilhado copia(CopiarComoLida(origem), xmlFreeDoc);
    if (!copia)
        return false;
    xmlAssinado = QString::fromUtf8(
        AssinarLido(copia.get(), false, *uri, docElement, infElement, QString(), QString()));
    assinado = std::move(copia);
    return true;
}

QByteArray TDFeSSLXmlSignLibXml2::AssinarLido(xmlDocPtr doc, bool declaravaUTF8, const QString& uri,
                                              const QString& docElement, const QString& infElement,
                                              const QString& idSignature,
                                              const QString& idSignatureValue, bool retirarAntiga) {
    if (!xmlDocGetRootElement(doc))
        throw EFxDFeException(QStringLiteral("Erro: Falha ao localizar o nó Raiz"));

    if (xmlNodePtr antiga = retirarAntiga ? ProcurarAssinatura(*this, doc, infElement) : nullptr) {
        xmlUnlinkNode(antiga);
        xmlFreeNode(antiga);
    }

    const bool exclusivo = owner_->SSLC14NMode == TSSLC14NMode::cmC14N_EXCLUSIVE;
    xmlNodePtr alvo = xmlDocGetRootElement(doc);
    if (!uri.isEmpty()) {
        alvo = LocalizarElemento(doc, infElement);
        if (!alvo)
            throw EFxDFeException(QStringLiteral("Erro: Falha ao localizar o nó de Assinatura"));
    }
    TC14NComoSalvo comoSalvo;
    const QByteArray entradaDigest =
        Canonizar(doc, uri.isEmpty() ? nullptr : alvo, nullptr, exclusivo, &comoSalvo);

    const QString modelo = util::GerarSignatureElement(uri, true, idSignature, owner_->SSLC14NMode,
                                                       idSignatureValue, owner_->SSLDgst);
    QString msg;
    DocGuard tmp;
    tmp.doc = ParseXmlSeguro(QByteArray("<a>") + modelo.toUtf8() + QByteArray("</a>"), msg);
    if (!tmp.doc)
        throw EFxDFeException(QStringLiteral("Erro ao selecionar os elementos do XML."));
    xmlNodePtr destino = LocalizarElemento(doc, docElement);
    if (!destino)
        throw EFxDFeException(QStringLiteral("Nenhum elemento encontrado"));
    xmlNodePtr assinatura = xmlDocCopyNode(xmlDocGetRootElement(tmp.doc)->children, doc, 1);
    if (!assinatura)
        throw EFxDFeException(QStringLiteral("Erro ao selecionar os elementos do XML."));
    xmlAddChild(destino, assinatura);

    xmlNodePtr digestValue = FilhoDSig(assinatura, "DigestValue");
    if (!digestValue)
        throw EFxDFeException(QStringLiteral("Node DigestValue não encontrado"));
    const QByteArray digest =
        owner_->CalcHash(entradaDigest, owner_->SSLDgst, TSSLHashOutput::outBinary, false);
    xmlNodeSetContent(digestValue, X(digest.toBase64().constData()));

    xmlNodePtr signedInfo = FilhoDSig(assinatura, "SignedInfo");
    if (!signedInfo)
        throw EFxDFeException(QStringLiteral("Node SignedInfo não encontrado"));
    xmlNodePtr signatureValue = FilhoDSig(assinatura, "SignatureValue");
    if (!signatureValue)
        throw EFxDFeException(QStringLiteral("Node SignatureValue não encontrado"));
    const QByteArray valor = owner_->CalcHash(Canonizar(doc, signedInfo, nullptr, exclusivo),
                                              owner_->SSLDgst, TSSLHashOutput::outBinary, true);
    xmlNodeSetContent(signatureValue, X(valor.toBase64().constData()));

    xmlNodePtr x509 = FilhoDSig(assinatura, "X509Certificate");
    if (!x509)
        throw EFxDFeException(QStringLiteral("Node X509Certificate não encontrado"));
    xmlNodeSetContent(x509, X(owner_->DadosCertificado().DERBase64.toLatin1().constData()));

    // The canonical bytes of the signed element are most of the text: they are written once.
    if (!declaravaUTF8 && !uri.isEmpty()) {
        if (std::optional<QByteArray> salvo =
                SalvarComC14N(doc, alvo, destino, entradaDigest, comoSalvo))
            return *std::move(salvo);
    }
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr save =
        xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_EMPTY | (declaravaUTF8 ? 0 : XML_SAVE_NO_DECL));
    xmlSaveDoc(save, doc);
    xmlSaveClose(save);
    QByteArray saida(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    // libxml2 ends the declaration and the document with a line break; none is content.
    if (declaravaUTF8) {
        const int fim = saida.indexOf("?>");
        if (fim > 0 && saida.mid(fim + 2, 1) == "\n")
            saida.remove(fim + 2, 1);
    }
    while (saida.endsWith('\n'))
        saida.chop(1);
    return saida;
}

}  // namespace dfe
