#include "dfe/xml/core/xml_document.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <QFile>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>

#include "dfe/xml/core/xml_conversoes.h"

namespace dfe {

namespace {

const xmlChar* X(const QByteArray& b) {
    return reinterpret_cast<const xmlChar*>(b.constData());
}

QByteArray U(const QString& s) {
    return s.toUtf8();
}

// The UTF-8 of a text, written on the stack when it is short and ASCII (element names and
// most field contents), so that a writer's many small texts need no allocation.
class Utf8Curto {
public:
    explicit Utf8Curto(const QString& s) {
        const qsizetype n = s.size();
        if (n < static_cast<qsizetype>(sizeof buf_)) {
            const QChar* p = s.constData();
            qsizetype i = 0;
            for (; i < n && p[i].unicode() < 0x80; ++i)
                buf_[i] = static_cast<char>(p[i].unicode());
            if (i == n) {
                buf_[n] = '\0';
                dados_ = buf_;
                tamanho_ = static_cast<int>(n);
                return;
            }
        }
        longo_ = s.toUtf8();
        dados_ = longo_.constData();
        tamanho_ = static_cast<int>(longo_.size());
    }
    Utf8Curto(const Utf8Curto&) = delete;
    Utf8Curto& operator=(const Utf8Curto&) = delete;
    const xmlChar* Dados() const { return reinterpret_cast<const xmlChar*>(dados_); }
    int Tamanho() const { return tamanho_; }

private:
    char buf_[256];
    QByteArray longo_;
    const char* dados_ = nullptr;
    int tamanho_ = 0;
};

// Text read from libxml2: UTF-8, or Latin-1 when the bytes are not valid UTF-8.
QString FromXml(const xmlChar* s) {
    if (!s)
        return QString();
    const QByteArray bytes(reinterpret_cast<const char*>(s));
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

QString TakeXml(xmlChar* s) {
    QString text = FromXml(s);
    if (s)
        xmlFree(s);
    return text;
}

QString LastError() {
    const xmlError* err = xmlGetLastError();
    if (!err || !err->message)
        return QString();
    return QString::fromUtf8(err->message).trimmed();
}

void EnsureLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

// Clears every reference to a namespace declaration below (and at) a node before the
// declaration is freed, so that no node keeps a dangling pointer.
void ForgetNsInSubtree(xmlNodePtr node, xmlNsPtr ns) {
    if (node->type == XML_ELEMENT_NODE) {
        if (node->ns == ns)
            node->ns = nullptr;
        for (xmlAttrPtr a = node->properties; a; a = a->next) {
            if (a->ns == ns)
                a->ns = nullptr;
        }
    }
    if (node->type == XML_ENTITY_REF_NODE)
        return;
    for (xmlNodePtr c = node->children; c; c = c->next)
        ForgetNsInSubtree(c, ns);
}

void UnlinkNsDef(xmlNodePtr node, xmlNsPtr ns) {
    xmlNsPtr* link = &node->nsDef;
    while (*link) {
        if (*link == ns) {
            *link = ns->next;
            ns->next = nullptr;
            return;
        }
        link = &(*link)->next;
    }
}

QByteArray Dump(xmlNodePtr node) {
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        return QByteArray();
    QByteArray out;
    xmlSaveCtxtPtr ctxt =
        xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_EMPTY | XML_SAVE_NO_DECL | XML_SAVE_AS_XML);
    if (ctxt) {
        xmlSaveTree(ctxt, node);
        xmlSaveClose(ctxt);
        out = QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                         xmlBufferLength(buffer));
    }
    xmlBufferFree(buffer);
    return out;
}

// The serialisation libxml2's save gives a document without declaration, formatting or HTML
// output, in UTF-8, written in one pass into one buffer (the save goes through an encoder and
// a character-by-character escape). It writes elements, namespace declarations, attributes,
// texts and CDATA sections; any other node, an href that needs quoting or a tree deeper than
// the parser allows answers false, and the caller asks libxml2.
class EscritaDireta {
public:
    explicit EscritaDireta(xmlDocPtr doc) : doc_(doc) {}

    bool Documento(QByteArray& out) {
        if (doc_->type != XML_DOCUMENT_NODE || doc_->intSubset || doc_->extSubset)
            return false;
        buf_.resize(32768);
        p_ = buf_.data();
        fim_ = p_ + buf_.size();
        for (xmlNodePtr c = doc_->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE || !Elemento(c, 0))
                return false;
            Put('\n');
        }
        buf_.resize(p_ - buf_.data());
        out = std::move(buf_);
        return true;
    }

private:
    void Reservar(size_t n) {
        if (static_cast<size_t>(fim_ - p_) >= n)
            return;
        const qsizetype usado = p_ - buf_.data();
        buf_.resize(std::max<qsizetype>(buf_.size() * 2, usado + static_cast<qsizetype>(n)));
        p_ = buf_.data() + usado;
        fim_ = buf_.data() + buf_.size();
    }
    void Put(char c) {
        Reservar(1);
        *p_++ = c;
    }
    void Put(const char* s, size_t n) {
        Reservar(n);
        std::memcpy(p_, s, n);
        p_ += n;
    }
    void Put(const xmlChar* s) {
        const char* p = reinterpret_cast<const char*>(s);
        Put(p, std::strlen(p));
    }
    template <size_t N>
    void Lit(const char (&s)[N]) {
        Put(s, N - 1);
    }

    // The qualified name; its length is measured once for the start and the end tag.
    void Nome(xmlNodePtr n, const char* nome, size_t tamanho) {
        if (n->ns && n->ns->prefix) {
            Put(n->ns->prefix);
            Put(':');
        }
        Put(nome, tamanho);
    }

    // Text content: < > & and carriage returns as references, every other byte as it is.
    // Attribute values also turn quotes, line feeds and tabs into references.
    void Escapado(const xmlChar* s, bool atributo) {
        const char* p = reinterpret_cast<const char*>(s);
        const char* inicio = p;
        for (; *p; ++p) {
            const char* ref;
            size_t n;
            switch (*p) {
                case '<':
                    ref = "&lt;", n = 4;
                    break;
                case '>':
                    ref = "&gt;", n = 4;
                    break;
                case '&':
                    ref = "&amp;", n = 5;
                    break;
                case '\r':
                    ref = "&#13;", n = 5;
                    break;
                case '"':
                    if (!atributo)
                        continue;
                    ref = "&quot;", n = 6;
                    break;
                case '\n':
                    if (!atributo)
                        continue;
                    ref = "&#10;", n = 5;
                    break;
                case '\t':
                    if (!atributo)
                        continue;
                    ref = "&#9;", n = 4;
                    break;
                default:
                    continue;
            }
            Put(inicio, static_cast<size_t>(p - inicio));
            Put(ref, n);
            inicio = p + 1;
        }
        Put(inicio, static_cast<size_t>(p - inicio));
    }

    bool Elemento(xmlNodePtr n, int profundidade) {
        if (profundidade > 256)
            return false;
        const char* nome = reinterpret_cast<const char*>(n->name);
        const size_t tamanho = std::strlen(nome);
        Put('<');
        Nome(n, nome, tamanho);
        for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
            if (ns->type != XML_LOCAL_NAMESPACE || !ns->href)
                continue;
            if (ns->prefix && std::strcmp(reinterpret_cast<const char*>(ns->prefix), "xml") == 0)
                continue;
            if (std::strchr(reinterpret_cast<const char*>(ns->href), '"'))
                return false;
            if (ns->prefix) {
                Lit(" xmlns:");
                Put(ns->prefix);
            } else {
                Lit(" xmlns");
            }
            Lit("=\"");
            Put(ns->href);
            Put('"');
        }
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            if (a->doc != doc_)
                return false;  // libxml2 writes references for its non-ASCII characters
            Put(' ');
            if (a->ns && a->ns->prefix) {
                Put(a->ns->prefix);
                Put(':');
            }
            Put(a->name);
            Lit("=\"");
            for (xmlNodePtr t = a->children; t; t = t->next) {
                if (t->type != XML_TEXT_NODE)
                    return false;
                if (t->content)
                    Escapado(t->content, true);
            }
            Put('"');
        }
        Put('>');
        for (xmlNodePtr c = n->children; c; c = c->next) {
            switch (c->type) {
                case XML_ELEMENT_NODE:
                    if (!Elemento(c, profundidade + 1))
                        return false;
                    break;
                case XML_TEXT_NODE:
                    if (c->name == xmlStringTextNoenc)
                        return false;  // written unescaped by libxml2
                    if (c->content)
                        Escapado(c->content, false);
                    break;
                case XML_CDATA_SECTION_NODE:
                    if (c->content && std::strstr(reinterpret_cast<const char*>(c->content), "]]>"))
                        return false;
                    Lit("<![CDATA[");
                    if (c->content)
                        Put(c->content);
                    Lit("]]>");
                    break;
                default:
                    return false;
            }
        }
        Lit("</");
        Nome(n, nome, tamanho);
        Put('>');
        return true;
    }

    xmlDocPtr doc_;
    QByteArray buf_;
    char* p_ = nullptr;
    char* fim_ = nullptr;
};

// A document type declaration stops the parser before its internal subset is read: no fiscal
// document, answer or event carries one, and entities declared there would be expanded on
// every read of the text that references them.
struct EstadoLeitura {
    bool temDTD = false;
    bool somentePrimeiro = false;  // stop where the root element ends
    qsizetype fim = -1;            // the byte after the root's end tag
};

void RecusarDTD(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    static_cast<EstadoLeitura*>(ctxt->_private)->temDTD = true;
    xmlStopParser(ctxt);
}

// The end of the root element ends the first document of a text that holds several.
void FimDoElemento(void* ctx, const xmlChar* nome, const xmlChar* prefixo, const xmlChar* uri) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    xmlSAX2EndElementNs(ctx, nome, prefixo, uri);
    auto* estado = static_cast<EstadoLeitura*>(ctxt->_private);
    if (estado->somentePrimeiro && ctxt->nodeNr == 0) {
        estado->fim = static_cast<qsizetype>(xmlByteConsumed(ctxt));
        xmlStopParser(ctxt);
    }
}

void RecusarEntidade(void* ctx, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
    RecusarDTD(ctx, nullptr, nullptr, nullptr);
}

}  // namespace

const char* const kMensagemDTDRecusado =
    "Documento XML recusado: DOCTYPE e declarações de entidade não são aceitos";

namespace {

xmlDocPtr Ler(const QByteArray& xml, QString& erro, qsizetype* fim) {
    EnsureLibrary();
    erro.clear();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        erro = QStringLiteral("Não foi possível carregar a biblioteca LibXml2.");
        return nullptr;
    }
    EstadoLeitura estado;
    estado.somentePrimeiro = fim != nullptr;
    bool& temDTD = estado.temDTD;
    ctxt->_private = &estado;
    ctxt->sax->internalSubset = RecusarDTD;
    ctxt->sax->externalSubset = RecusarDTD;
    ctxt->sax->entityDecl = RecusarEntidade;
    if (fim)
        ctxt->sax->endElementNs = FimDoElemento;
    // Options per call: no network, no DTD loading or validation, no entity substitution,
    // and the parser's messages kept off stderr.
    const int options =
        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, xml.constData(), xml.size(), nullptr, nullptr, options);
    if (temDTD) {
        erro = QString::fromUtf8(kMensagemDTDRecusado);
        if (doc)
            xmlFreeDoc(doc);
        doc = nullptr;
    } else if (!doc || !ctxt->wellFormed) {
        const xmlError* err = xmlCtxtGetLastError(ctxt);
        erro = err && err->message ? QString::fromUtf8(err->message).trimmed() : LastError();
        if (doc)
            xmlFreeDoc(doc);
        doc = nullptr;
    }
    if (fim)
        *fim = doc ? (estado.fim >= 0 ? estado.fim : xml.size()) : -1;
    xmlFreeParserCtxt(ctxt);
    return doc;
}

}  // namespace

xmlDocPtr ParseXmlSeguro(const QByteArray& xml, QString& erro) {
    return Ler(xml, erro, nullptr);
}

xmlDocPtr ParseXmlSeguroPrimeiro(const QByteArray& xml, qsizetype& fim, QString& erro) {
    return Ler(xml, erro, &fim);
}

// ---- lists ----

namespace {

// The name as Latin-1 bytes when it is all ASCII (the names of every fiscal layout), else
// nothing: a node's decoded name equals an ASCII name exactly when its bytes do, so the lists
// compare those bytes instead of decoding every node's name.
std::optional<QByteArray> NomeAscii(const QString& nome) {
    for (const QChar c : nome) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
    }
    return nome.toLatin1();
}

// Whether the node's Name() (or LocalName(), with local) equals the ASCII name.
bool MesmoNome(const xmlNode* no, const QByteArray& nome, bool local) {
    if (!no)
        return nome.isEmpty();
    const std::string_view proprio =
        no->name ? std::string_view(reinterpret_cast<const char*>(no->name)) : std::string_view();
    const bool prefixado = no->type == XML_ELEMENT_NODE && no->ns && no->ns->prefix;
    const std::string_view alvo(nome.constData(), static_cast<size_t>(nome.size()));
    if (local) {
        if (prefixado)
            return proprio == alvo;
        const size_t doisPontos = proprio.find(':');
        return (doisPontos == std::string_view::npos ? proprio : proprio.substr(doisPontos + 1)) ==
               alvo;
    }
    if (!prefixado)
        return proprio == alvo;
    const std::string_view prefixo(reinterpret_cast<const char*>(no->ns->prefix));
    return alvo.size() == prefixo.size() + 1 + proprio.size() && alvo.starts_with(prefixo) &&
           alvo[prefixo.size()] == ':' && alvo.ends_with(proprio);
}

bool Confere(const TFxXmlNode& item, const QString& nome, const std::optional<QByteArray>& ascii,
             bool local) {
    if (ascii)
        return MesmoNome(item.XmlNode(), *ascii, local);
    return (local ? item.LocalName() : item.Name()) == nome;
}

}  // namespace

TFxXmlNode* TFxXMLNodeList::Find(const QString& name) const {
    const auto ascii = NomeAscii(name);
    for (const auto& item : items_) {
        if (Confere(*item, name, ascii, false))
            return item.get();
    }
    return nullptr;
}

TFxXmlNodeArray TFxXMLNodeList::FindAll(const QString& name) const {
    const auto ascii = NomeAscii(name);
    TFxXmlNodeArray result;
    for (const auto& item : items_) {
        if (Confere(*item, name, ascii, false))
            result.push_back(item.get());
    }
    return result;
}

TFxXmlNode* TFxXMLNodeList::FindAnyNs(const QString& name) const {
    const auto ascii = NomeAscii(name);
    for (const auto& item : items_) {
        if (Confere(*item, name, ascii, true))
            return item.get();
    }
    return nullptr;
}

TFxXmlNodeArray TFxXMLNodeList::FindAllAnyNs(const QString& name) const {
    const auto ascii = NomeAscii(name);
    TFxXmlNodeArray result;
    for (const auto& item : items_) {
        if (Confere(*item, name, ascii, true))
            result.push_back(item.get());
    }
    return result;
}

void TFxXMLNodeList::Remove(TFxXmlNode* item) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->get() == item) {
            items_.erase(it);
            return;
        }
    }
    throw EFxXmlException(QStringLiteral("Item não se encontra na lista."));
}

TFxXmlAttribute* TFxXMLAttributeList::Item(const QString& name) const {
    for (const auto& item : items_) {
        if (item->Name() == name)
            return item.get();
    }
    return nullptr;
}

void TFxXMLAttributeList::Remove(TFxXmlAttribute* item) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->get() == item) {
            if (item->attr_)
                xmlRemoveProp(item->attr_);
            items_.erase(it);
            return;
        }
    }
    throw EFxXmlException(QStringLiteral("Item não se encontra na lista."));
}

TFxXmlNamespace* TFxXMLNamespaceList::Add(const QString& ns, const QString& prefix) {
    const QByteArray href = U(ns);
    const QByteArray pre = U(prefix.trimmed());
    xmlNsPtr decl = xmlNewNs(parent_->XmlNode(), X(href), pre.isEmpty() ? nullptr : X(pre));
    if (!decl)
        throw EFxXmlException(QStringLiteral("Erro ao adicionar namespace"));
    xmlSetNs(parent_->XmlNode(), decl);
    items_.push_back(std::make_unique<TFxXmlNamespace>(parent_, decl));
    return items_.back().get();
}

void TFxXMLNamespaceList::Remove(TFxXmlNamespace* item) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->get() == item) {
            xmlNodePtr node = parent_->XmlNode();
            UnlinkNsDef(node, item->ns_);
            ForgetNsInSubtree(node, item->ns_);
            xmlFreeNs(item->ns_);
            items_.erase(it);
            return;
        }
    }
    throw EFxXmlException(QStringLiteral("Item não se encontra na lista."));
}

// ---- attribute and namespace ----

QString TFxXmlAttribute::Name() const {
    if (!attr_)
        return QString();
    QString name = FromXml(attr_->name);
    if (attr_->ns && attr_->ns->prefix)
        name = FromXml(attr_->ns->prefix) + QLatin1Char(':') + name;
    return name;
}

void TFxXmlAttribute::SetName(const QString& name) {
    if (name.isEmpty())
        throw EFxXmlException(QStringLiteral("O nome do atributo não pode ser vazio."));
    const QByteArray value = U(Content());
    xmlNodePtr element = parent_->XmlNode();
    xmlRemoveProp(attr_);
    attr_ = xmlSetProp(element, X(U(name)), X(value));
}

QString TFxXmlAttribute::Content() const {
    return attr_ ? TakeXml(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attr_))) : QString();
}

void TFxXmlAttribute::SetContent(const QString& content) {
    if (!attr_)
        return;
    xmlNodePtr element = parent_->XmlNode();
    attr_ = attr_->ns ? xmlSetNsProp(element, attr_->ns, attr_->name, X(U(content)))
                      : xmlSetProp(element, attr_->name, X(U(content)));
}

QString TFxXmlNamespace::Prefixo() const {
    return FromXml(ns_->prefix);
}

void TFxXmlNamespace::SetPrefixo(const QString& prefix) {
    if (ns_->prefix)
        xmlFree(const_cast<xmlChar*>(ns_->prefix));
    const QByteArray p = U(prefix.trimmed());
    ns_->prefix = p.isEmpty() ? nullptr : xmlStrdup(X(p));
}

QString TFxXmlNamespace::Content() const {
    return FromXml(ns_->href);
}

void TFxXmlNamespace::SetContent(const QString& uri) {
    if (ns_->href)
        xmlFree(const_cast<xmlChar*>(ns_->href));
    ns_->href = xmlStrdup(X(U(uri)));
}

// ---- node ----

namespace {

// The thread's free wrappers, linked through their own memory. The pointers are trivially
// destroyed, so a wrapper freed after the thread's guard is gone (a static document at exit)
// still finds them; it then goes straight back to the allocator.
struct NoLivre {
    NoLivre* proximo;
};
thread_local NoLivre* nosLivres = nullptr;
thread_local int quantosLivres = 0;
thread_local bool reservaEncerrada = false;
constexpr int kMaxLivres = 8192;

struct GuardaReserva {
    bool registrada = false;
    ~GuardaReserva() {
        reservaEncerrada = true;
        while (nosLivres) {
            NoLivre* n = nosLivres;
            nosLivres = n->proximo;
            ::operator delete(n);
        }
        quantosLivres = 0;
    }
};
thread_local GuardaReserva guardaReserva;

}  // namespace

void* TFxXmlNode::operator new(std::size_t size) {
    if (size == sizeof(TFxXmlNode) && nosLivres) {
        NoLivre* n = nosLivres;
        nosLivres = n->proximo;
        --quantosLivres;
        return n;
    }
    return ::operator new(size);
}

void TFxXmlNode::operator delete(void* p, std::size_t size) noexcept {
    if (!p)
        return;
    if (size == sizeof(TFxXmlNode) && quantosLivres < kMaxLivres && !reservaEncerrada) {
        guardaReserva.registrada = true;  // its first use registers the cleanup of the thread
        auto* n = static_cast<NoLivre*>(p);
        n->proximo = nosLivres;
        nosLivres = n;
        ++quantosLivres;
        return;
    }
    ::operator delete(p);
}

TFxXmlNode::TFxXmlNode(TFxXmlDocument* xmlDoc, xmlNodePtr xmlNode)
    : node_(xmlNode),
      doc_(xmlDoc),
      namespaces_(this),
      children_(this),
      attributes_(this),
      nsEnum_(&namespaces_),
      childEnum_(&children_),
      attrEnum_(&attributes_) {
    if (!xmlDoc)
        throw EFxXmlException(QStringLiteral("XmlDocument não pode ser nulo."));
    if (!xmlNode)
        throw EFxXmlException(QStringLiteral("XmlNode não pode ser nulo."));
}

TFxXMLNodeList& TFxXmlNode::SyncedChildren() const {
    if (!childrenSynced_) {
        childrenSynced_ = true;
        // The children of an entity reference belong to the entity declaration.
        if (node_ && node_->type != XML_ENTITY_REF_NODE && node_->type != XML_ATTRIBUTE_NODE)
            SyncChildren();
    }
    return children_;
}

TFxXMLAttributeList& TFxXmlNode::SyncedAttributes() const {
    if (!attributesSynced_) {
        attributesSynced_ = true;
        if (node_ && node_->type == XML_ELEMENT_NODE) {
            auto* self = const_cast<TFxXmlNode*>(this);
            for (xmlAttrPtr a = node_->properties; a; a = a->next) {
                if (a->type == XML_ATTRIBUTE_NODE)
                    attributes_.items_.push_back(std::make_unique<TFxXmlAttribute>(self, a));
            }
        }
    }
    return attributes_;
}

TFxXMLNamespaceList& TFxXmlNode::SyncedNamespaces() const {
    if (!namespacesSynced_) {
        namespacesSynced_ = true;
        if (node_ && node_->type == XML_ELEMENT_NODE) {
            auto* self = const_cast<TFxXmlNode*>(this);
            for (xmlNsPtr ns = node_->nsDef; ns; ns = ns->next)
                namespaces_.items_.push_back(std::make_unique<TFxXmlNamespace>(self, ns));
        }
    }
    return namespaces_;
}

void TFxXmlNode::SyncChildren() const {
    if (node_->type == XML_ENTITY_REF_NODE)
        return;
    std::vector<std::unique_ptr<TFxXmlNode>> old;
    old.swap(children_.items_);
    children_.items_.reserve(old.size());
    // The wrappers kept are in document order: the search goes on from the last one found.
    size_t proximo = 0;
    const auto retirar = [&](xmlNodePtr c, size_t de, size_t ate) {
        for (size_t k = de; k < ate; ++k) {
            if (old[k] && old[k]->node_ == c) {
                proximo = k + 1;
                return std::move(old[k]);
            }
        }
        return std::unique_ptr<TFxXmlNode>();
    };
    for (xmlNodePtr c = node_->children; c; c = c->next) {
        const size_t inicio = proximo;
        std::unique_ptr<TFxXmlNode> wrapper = retirar(c, inicio, old.size());
        if (!wrapper)
            wrapper = retirar(c, 0, inicio);
        if (!wrapper)
            wrapper = std::make_unique<TFxXmlNode>(doc_, c);
        children_.items_.push_back(std::move(wrapper));
    }
    // Wrappers whose node libxml2 merged away no longer own anything.
    for (auto& w : old) {
        if (w)
            w->Release();
    }
}

xmlNodePtr TFxXmlNode::Release() {
    xmlNodePtr n = node_;
    for (auto& c : children_.items_)
        c->Release();
    children_.items_.clear();
    for (auto& a : attributes_.items_)
        a->attr_ = nullptr;
    attributes_.items_.clear();
    namespaces_.items_.clear();
    node_ = nullptr;
    return n;
}

TFxXmlNode::~TFxXmlNode() {
    if (!node_)
        return;
    // The wrappers below go first without touching libxml2; the node then frees its whole
    // subtree (attributes and declarations included) in one pass.
    xmlNodePtr n = Release();
    xmlUnlinkNode(n);
    xmlFreeNode(n);
}

QString TFxXmlNode::Name() const {
    if (!node_)
        return QString();
    QString name = FromXml(node_->name);
    if (node_->type == XML_ELEMENT_NODE && node_->ns && node_->ns->prefix)
        name = FromXml(node_->ns->prefix) + QLatin1Char(':') + name;
    return name;
}

void TFxXmlNode::SetName(const QString& name) {
    if (name.isEmpty())
        throw EFxXmlException(QStringLiteral("O nome do nó não pode ser vazio."));
    xmlNodeSetName(node_, X(U(name)));
}

QString TFxXmlNode::LocalName() const {
    const QString name = Name();
    const int colon = name.indexOf(QLatin1Char(':'));
    return colon >= 0 ? name.mid(colon + 1) : name;
}

TFxXmlNodeType TFxXmlNode::NodeType() const {
    const int t = node_ ? static_cast<int>(node_->type) : 0;
    return t >= 1 && t <= 21 ? static_cast<TFxXmlNodeType>(t) : TFxXmlNodeType::ntUnknown;
}

QString TFxXmlNode::Content() const {
    return TakeXml(xmlNodeGetContent(node_));
}

void TFxXmlNode::SetContent(const QString& content) {
    const int start = content.indexOf(QLatin1String("<![CDATA["));
    if (start >= 0) {
        const int from = start + 9;
        int end = content.indexOf(QLatin1String("]]>"), from);
        if (end < 0)
            end = content.size();
        AppendChild(doc_->CreateCDATA(content.mid(from, end - from)));
        return;
    }
    const Utf8Curto bytes(content);
    if (bytes.Tamanho() == 0)
        return;
    if (node_->type == XML_ELEMENT_NODE && !node_->children) {
        // The usual case of a writer: the first text of a new element, with nothing to merge.
        xmlNodePtr text = xmlNewDocTextLen(node_->doc, bytes.Dados(), bytes.Tamanho());
        if (!text || xmlAddChild(node_, text) != text)
            throw EFxXmlException(LastError());
        if (childrenSynced_)
            children_.items_.push_back(std::make_unique<TFxXmlNode>(doc_, text));
        return;
    }
    // libxml2 merges the text into a last text child or frees the new one, never one that
    // has a wrapper.
    xmlNodeAddContent(node_, bytes.Dados());
    if (childrenSynced_)
        SyncChildren();
}

void TFxXmlNode::SetText(const QString& content) {
    for (auto& c : SyncedChildren().items_) {
        if (c->node_ && c->node_->type == XML_TEXT_NODE) {
            children_.Remove(c.get());
            break;
        }
    }
    xmlNodePtr text = xmlNewDocText(doc_->XmlDoc(), X(U(content)));
    AppendChild(std::make_unique<TFxXmlNode>(doc_, text));
}

QByteArray TFxXmlNode::OuterXmlBytes() const {
    return Dump(node_);
}

QString TFxXmlNode::OuterXml() const {
    return QString::fromUtf8(Dump(node_));
}

QString TFxXmlNode::InnerXml() const {
    QByteArray out;
    for (const auto& c : SyncedChildren().items_)
        out += Dump(c->node_);
    return QString::fromUtf8(out);
}

TFxXmlNode* TFxXmlNode::AddChild(const QString& name, const QString& ns, const QString& prefix) {
    return AppendChild(doc_->CreateElement(name, ns, prefix));
}

TFxXmlNode* TFxXmlNode::AppendChild(std::unique_ptr<TFxXmlNode> node) {
    if (!node || !node->node_)
        return nullptr;
    xmlNodePtr original = node->node_;
    xmlNodePtr added = xmlAddChild(node_, original);
    if (!added)
        return nullptr;
    if (added != original) {
        // libxml2 merged a text node into the last child and freed the given one.
        node->Release();
        if (childrenSynced_)
            SyncChildren();
        for (auto& c : SyncedChildren().items_) {
            if (c->node_ == added)
                return c.get();
        }
        return nullptr;
    }
    node->doc_ = doc_;
    auto& filhos = children_.items_;
    if (filhos.capacity() == 0)
        filhos.reserve(8);  // a parent the writer builds mostly holds several elements
    filhos.push_back(std::move(node));
    return filhos.back().get();
}

void TFxXmlNode::ImportXml(const QString& xml) {
    if (xml.isEmpty())
        return;
    QString erro;
    xmlDocPtr temp = ParseXmlSeguro("<a>" + xml.toUtf8() + "</a>", erro);
    if (!temp)
        throw EFxXmlException(erro);
    xmlNodePtr wrapper = xmlDocGetRootElement(temp);
    for (xmlNodePtr c = wrapper ? wrapper->children : nullptr; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        xmlNodePtr copy = xmlDocCopyNode(c, doc_->XmlDoc(), 1);
        if (copy)
            AppendChild(std::make_unique<TFxXmlNode>(doc_, copy));
    }
    xmlFreeDoc(temp);
}

void TFxXmlNode::SetAttribute(const QString& name, const QString& content) {
    xmlAttrPtr attr = xmlSetProp(node_, X(U(name)), X(U(content)));
    if (!attr)
        throw EFxXmlException(QStringLiteral("Erro ao adicionar atributo"));
    if (!attributesSynced_)
        return;
    for (const auto& a : attributes_.items_) {
        if (a->attr_ == attr)
            return;
    }
    attributes_.items_.push_back(std::make_unique<TFxXmlAttribute>(this, attr));
}

void TFxXmlNode::SetNamespace(const QString& href, const QString& prefix) {
    if (href.trimmed().isEmpty())
        throw EFxXmlException(QStringLiteral("Erro Namespace não pode ser vazio ou nulo"));
    const QByteArray pre = U(prefix.trimmed());
    xmlNsPtr ns = xmlNewNs(node_, X(U(href)), pre.isEmpty() ? nullptr : X(pre));
    if (!ns)
        throw EFxXmlException(QStringLiteral("Erro ao adicionar namespace"));
    if (namespacesSynced_)
        namespaces_.items_.push_back(std::make_unique<TFxXmlNamespace>(this, ns));
}

bool TFxXmlNode::GetNextChild(TFxXmlNode*& item) {
    SyncedChildren();
    const bool ok = childEnum_.MoveNext();
    item = ok ? childEnum_.GetCurrent() : nullptr;
    return ok;
}

bool TFxXmlNode::GetNextAttribute(TFxXmlAttribute*& item) {
    SyncedAttributes();
    const bool ok = attrEnum_.MoveNext();
    item = ok ? attrEnum_.GetCurrent() : nullptr;
    return ok;
}

bool TFxXmlNode::GetNextNamespace(TFxXmlNamespace*& item) {
    SyncedNamespaces();
    const bool ok = nsEnum_.MoveNext();
    item = ok ? nsEnum_.GetCurrent() : nullptr;
    return ok;
}

int TFxXmlNode::AsInteger() const {
    const QString text = Content();
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw EFxException(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return v;
}

double TFxXmlNode::AsDouble() const {
    const QString text = Content();
    const auto v = TextoParaDoublePonto(text);
    if (!v)
        throw EFxException(
            QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(text));
    return *v;
}

QDateTime TFxXmlNode::AsDateTime(const QString& format) const {
    return StringToDateTimeFx(Content(), format);
}

QDate TFxXmlNode::AsDate(const QString& format) const {
    return AsDateTime(format).date();
}

QTime TFxXmlNode::AsTime(const QString& format) const {
    return AsDateTime(format).time();
}

// ---- document ----

TFxXmlDocument::TFxXmlDocument(const QString& name, const QString& ns, const QString& prefix)
    : saveOptions_(TSaveOption::xmlsoFormat | TSaveOption::xmlsoAsXML) {
    EnsureLibrary();
    doc_ = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (!name.isEmpty()) {
        auto root = CreateElement(name);
        if (!ns.isEmpty())
            root->SetNamespace(ns, prefix);
        SetRoot(std::move(root));
    }
}

TFxXmlDocument::~TFxXmlDocument() {
    root_.reset();
    if (doc_)
        xmlFreeDoc(doc_);
}

QString TFxXmlDocument::Name() const {
    return doc_ ? QString::fromUtf8(doc_->name) : QString();
}

void TFxXmlDocument::SetRoot(std::unique_ptr<TFxXmlNode> root) {
    root_.reset();
    if (!root)
        return;
    root->doc_ = this;
    xmlDocSetRootElement(doc_, root->node_);
    root_ = std::move(root);
}

std::unique_ptr<TFxXmlNode> TFxXmlDocument::CreateElement(const QString& name, const QString& ns,
                                                          const QString& prefix) {
    if (name.isEmpty())
        throw EFxXmlException(QStringLiteral("O nome do nó não pode ser vazio."));
    const Utf8Curto nome(name);
    xmlNodePtr node = xmlNewDocNode(doc_, nullptr, nome.Dados(), nullptr);
    auto element = std::make_unique<TFxXmlNode>(this, node);
    if (!ns.isEmpty())
        element->SetNamespace(ns, prefix);
    return element;
}

std::unique_ptr<TFxXmlNode> TFxXmlDocument::CreateElementUtf8(const char* name) {
    if (!name || !*name)
        throw EFxXmlException(QStringLiteral("O nome do nó não pode ser vazio."));
    return std::make_unique<TFxXmlNode>(
        this, xmlNewDocNode(doc_, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr));
}

std::unique_ptr<TFxXmlNode> TFxXmlDocument::CreateCDATA(const QString& content) {
    const QByteArray bytes = U(content);
    xmlNodePtr node = xmlNewCDataBlock(doc_, X(bytes), bytes.size());
    return std::make_unique<TFxXmlNode>(this, node);
}

void TFxXmlDocument::Clear() {
    root_.reset();
}

QByteArray TFxXmlDocument::Xml() const {
    const int direto = static_cast<int>(TSaveOption::xmlsoNoDecl | TSaveOption::xmlsoNoEmpty |
                                        TSaveOption::xmlsoAsXML | TSaveOption::xmlsoNoXHTML);
    const int opcoes = static_cast<int>(saveOptions_);
    if ((opcoes & ~direto) == 0 && (opcoes & static_cast<int>(TSaveOption::xmlsoNoDecl))) {
        QByteArray out;
        EscritaDireta escrita(doc_);
        if (escrita.Documento(out))
            return out;
    }
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        throw EFxXmlException(LastError());
    const int options = static_cast<int>(saveOptions_) | XML_SAVE_NO_EMPTY;
    xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(buffer, "UTF-8", options);
    if (!ctxt) {
        xmlBufferFree(buffer);
        throw EFxXmlException(LastError());
    }
    const long saved = xmlSaveDoc(ctxt, doc_);
    const int closed = xmlSaveClose(ctxt);
    QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                   xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    if (saved < 0 || closed < 0)
        throw EFxXmlException(LastError());
    return out;
}

void TFxXmlDocument::SaveToFile(const QString& fileName) const {
    const QByteArray bytes = Xml();
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw EFxXmlException(file.errorString());
}

void TFxXmlDocument::SaveToStream(QIODevice& stream) const {
    stream.write(Xml());
}

void TFxXmlDocument::LoadFromXml(const QByteArray& xml) {
    QString erro;
    xmlDocPtr parsed = ParseXmlSeguro(xml, erro);
    if (!parsed)
        throw EFxXmlException(erro);
    root_.reset();
    xmlFreeDoc(doc_);
    doc_ = parsed;
    xmlNodePtr rootNode = xmlDocGetRootElement(doc_);
    if (!rootNode)
        throw EFxXmlException(LastError());
    root_ = std::make_unique<TFxXmlNode>(this, rootNode);
}

void TFxXmlDocument::LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFxXmlException(file.errorString());
    LoadFromXml(file.readAll());
}

void TFxXmlDocument::LoadFromStream(QIODevice& stream) {
    LoadFromXml(stream.readAll());
}

}  // namespace dfe
