/*
 * Wraps a libxml2 tree in C++ objects that read, change, search and write its nodes, attributes
 * and namespace declarations. The Synced methods mirror a libxml2 list the first time it is asked
 * for, and later changes made here update libxml2 and the mirror together. A child appended before
 * that is kept at once, and SyncChildren later fits the same object among the others. A node
 * wrapper owns its libxml2 node, so destroying it frees the subtree, while Release detaches
 * wrappers without touching libxml2. Freed node wrappers are kept for reuse in a list of each
 * thread.
 */
#include "dfe/xml/core/xml_document.h"

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "dfe/xml/core/xml_conversoes.h"
#include "dfe/xml/core/xml_document_interno.h"

// The nodes of the XML document: their lists, attributes and namespaces.
namespace dfe {

using namespace xml_interno;

namespace {

// Clears every reference to a namespace declaration below (and at) a node before the
// declaration is freed, so that no node keeps a dangling pointer.
void ForgetNsInSubtree(xmlNodePtr node, xmlNsPtr ns) {
    // Attributes hold their own ns pointer, so clearing the element's is not enough: an element
    // p:a with an attribute p:k refers to the declaration twice.
    if (node->type == XML_ELEMENT_NODE) {
        if (node->ns == ns)
            node->ns = nullptr;
        for (xmlAttrPtr a = node->properties; a; a = a->next) {
            if (a->ns == ns)
                a->ns = nullptr;
        }
    }
    // Going down here would leave the subtree and walk the shared content of the entity's
    // declaration.
    if (node->type == XML_ENTITY_REF_NODE)
        return;
    for (xmlNodePtr c = node->children; c; c = c->next)
        ForgetNsInSubtree(c, ns);
}

// link points at the pointer that leads to the current entry, first nsDef and then a next field,
// so the first, a middle and the last declaration come out by the same assignment.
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

// Writes the node and its subtree as UTF-8 with no XML declaration and with separate start and end
// tags for empty elements. Gives an empty array when libxml2 cannot create the buffer or the save
// context.
QByteArray Dump(xmlNodePtr node) {
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        return QByteArray();
    QByteArray out;
    xmlSaveCtxtPtr ctxt =
        xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_EMPTY | XML_SAVE_NO_DECL | XML_SAVE_AS_XML);
    if (ctxt) {
        xmlSaveTree(ctxt, node);
        // Closing flushes what the context still holds, so the buffer is complete only after this
        // call.
        xmlSaveClose(ctxt);
        out = QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                         xmlBufferLength(buffer));
    }
    xmlBufferFree(buffer);
    return out;
}

}  // namespace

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
    // A wrapper without a node has the empty name, as in Name().
    if (!no)
        return nome.isEmpty();
    const std::string_view proprio =
        no->name ? std::string_view(reinterpret_cast<const char*>(no->name)) : std::string_view();
    // libxml2 keeps the prefix in ns, apart from the name: p:a is the name a plus a namespace with
    // prefix p.
    const bool prefixado = no->type == XML_ELEMENT_NODE && no->ns && no->ns->prefix;
    const std::string_view alvo(nome.constData(), static_cast<size_t>(nome.size()));
    if (local) {
        if (prefixado)
            return proprio == alvo;
        // The name itself can hold a colon when it was set whole. LocalName() cuts at the first
        // one, so ds:Signature matches Signature here too.
        const size_t doisPontos = proprio.find(':');
        return (doisPontos == std::string_view::npos ? proprio : proprio.substr(doisPontos + 1)) ==
               alvo;
    }
    if (!prefixado)
        return proprio == alvo;
    const std::string_view prefixo(reinterpret_cast<const char*>(no->ns->prefix));
    // The length test makes prefix, colon and name cover the target exactly and keeps the index in
    // range. Prefix q with name ab needs 1 + 1 + 2 = 4 characters, so the target q:a, with 3,
    // fails at once.
    return alvo.size() == prefixo.size() + 1 + proprio.size() && alvo.starts_with(prefixo) &&
           alvo[prefixo.size()] == ':' && alvo.ends_with(proprio);
}

// The caller converts the name once for the whole list. A name outside ASCII is compared with the
// decoded one, which also covers node names that FromXml read as Latin-1.
bool Confere(const TFxXmlNode& item, const QString& nome, const std::optional<QByteArray>& ascii,
             bool local) {
    if (ascii)
        return MesmoNome(item.XmlNode(), *ascii, local);
    return (local ? item.LocalName() : item.Name()) == nome;
}

}  // namespace

// Gives the first match in list order, or null. The prefix counts: with children p:a and a,
// searching for a gives the second. The list keeps ownership of the result.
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

// Ignores the node's prefix, not one in the name asked for: a finds p:a or a, whichever comes
// first, but q:ab does not find the element q:ab.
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

// Erasing the entry destroys the wrapper, whose destructor unlinks and frees the libxml2 node with
// its subtree, so item dangles afterwards. Null or an item of another list throws and changes
// nothing.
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
            // Frees the libxml2 attribute, so it must run before erase destroys the wrapper that
            // holds the pointer.
            if (item->attr_)
                xmlRemoveProp(item->attr_);
            items_.erase(it);
            return;
        }
    }
    throw EFxXmlException(QStringLiteral("Item não se encontra na lista."));
}

// Declares the namespace on the parent and also moves the parent into it, which the node's
// SetNamespace does not do. A blank prefix makes it the default namespace.
TFxXmlNamespace* TFxXMLNamespaceList::Add(const QString& ns, const QString& prefix) {
    const QByteArray href = U(ns);
    const QByteArray pre = U(prefix.trimmed());
    // Null also comes back when the element already declares this prefix, so a repeated prefix
    // throws.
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
            // The order matters: the declaration leaves the element's list, the references below
            // are cleared, and then it is freed. The entry goes last because item is read until
            // then.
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
    // xmlRemoveProp frees the attribute, so the value is copied first. The new attribute goes to
    // the end of the element's order: renaming k1 to k3 in k1, k2 gives k2, k3.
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
    // A namespaced attribute must be set through its namespace; with the bare name xmlSetProp
    // would look for one without a namespace and add it beside the old one.
    attr_ = attr_->ns ? xmlSetNsProp(element, attr_->ns, attr_->name, X(U(content)))
                      : xmlSetProp(element, attr_->name, X(U(content)));
}

QString TFxXmlNamespace::Prefixo() const {
    return FromXml(ns_->prefix);
}

// The xmlNs owns its strings and releases them with libxml2's allocator, hence xmlFree and
// xmlStrdup. Nodes share the xmlNs, so those that use it show the new prefix at once. A blank
// prefix becomes null, the default namespace.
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
    // Occupies the first bytes of the block while no wrapper lives there.
    NoLivre* proximo;
};
thread_local NoLivre* nosLivres = nullptr;
thread_local int quantosLivres = 0;
thread_local bool reservaEncerrada = false;
// Limit of the list in each thread; a wrapper freed when it is full goes back to the allocator.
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

// Reuses a block only for exactly this class's size; a derived class of another size, or an empty
// list, goes to the global allocator.
void* TFxXmlNode::operator new(std::size_t size) {
    if (size == sizeof(TFxXmlNode) && nosLivres) {
        NoLivre* n = nosLivres;
        nosLivres = n->proximo;
        --quantosLivres;
        return n;
    }
    return ::operator new(size);
}

// The block joins the list of the thread that frees it, even if another thread allocated it. This
// works because the blocks all come from the global operator new, and thread-local lists need no
// lock.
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

// Takes over xmlNode, which the destructor unlinks and frees unless Release came first.
TFxXmlNode::TFxXmlNode(TFxXmlDocument* xmlDoc, xmlNodePtr xmlNode)
    : node_(xmlNode),
      doc_(xmlDoc),
      namespaces_(this),
      children_(this),
      attributes_(this),
      nsEnum_(&namespaces_),
      childEnum_(&children_),
      attrEnum_(&attributes_) {
    // A constructor that throws runs no destructor, so a node passed with a null document is not
    // freed and stays with its owner.
    if (!xmlDoc)
        throw EFxXmlException(QStringLiteral("XmlDocument não pode ser nulo."));
    if (!xmlNode)
        throw EFxXmlException(QStringLiteral("XmlNode não pode ser nulo."));
}

TFxXMLNodeList& TFxXmlNode::SyncedChildren() const {
    // Before the first sync children_ can already hold wrappers from AppendChild, in document
    // order but without nodes that came otherwise, such as texts from SetContent.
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
    // Mirrors the declarations made on this element itself; one inherited from an ancestor is not
    // in nsDef and does not show.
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

// Rebuilds the list from libxml2's children and reuses the wrapper of a node that has one, so
// pointers already handed out stay valid.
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
    // With nodes t1, a, t2, b, t3 and wrappers kept for a and b, t1 gets a new wrapper, a is found
    // at 0 and proximo becomes 1, t2 gets a new one, b is found at 1, and t3 gets a new one.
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

// Must not read the libxml2 node, which may already be freed, as after a text merge. It leaves
// node_ null, so the destructor then does nothing.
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
    // xmlFreeNode does not unlink; without this the parent and siblings would keep pointers to
    // freed memory.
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
    // The name is stored whole and ns stays: setting b on an element with prefix p makes Name()
    // give p:b.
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
    // libxml2 joins the text of the whole subtree in a string of its own, which TakeXml frees.
    return TakeXml(xmlNodeGetContent(node_));
}

// Adds to the content, where SetText replaces. The text is taken raw and escaped on writing. If it
// holds a CDATA section, only the inside of the first is kept, as a CDATA node, and the text
// around it is dropped.
void TFxXmlNode::SetContent(const QString& content) {
    const int start = content.indexOf(QLatin1String("<![CDATA["));
    if (start >= 0) {
        // 9 is the length of the opening mark. With one character before the mark and ab inside,
        // start is 1, from 10 and end 12, so mid takes 2 characters. Without a closing mark
        // everything to the end is taken.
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
        // Before the first sync the text needs no wrapper, since SyncChildren will find the node.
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
            // Remove changes the vector being walked, so the loop must stop right after it. Just
            // the first text child goes.
            children_.Remove(c.get());
            break;
        }
    }
    // The new text goes last: a text followed by an element b becomes b followed by the text.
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

// Takes ownership of the wrapper and returns a pointer the child list owns. If libxml2 refuses the
// node, the wrapper still owns it and frees it on return.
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
        // The caller gets the wrapper of the node that received the text; the one passed in is
        // destroyed on return.
        for (auto& c : SyncedChildren().items_) {
            if (c->node_ == added)
                return c.get();
        }
        return nullptr;
    }
    node->doc_ = doc_;
    // Kept even before the first sync, because nothing else would own the wrapper. xmlAddChild put
    // the node last, so push_back keeps document order.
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
    // The a element supplies the single root a document needs, so a fragment may hold several
    // elements side by side.
    xmlDocPtr temp = ParseXmlSeguro("<a>" + xml.toUtf8() + "</a>", erro);
    if (!temp)
        throw EFxXmlException(erro);
    xmlNodePtr wrapper = xmlDocGetRootElement(temp);
    for (xmlNodePtr c = wrapper ? wrapper->children : nullptr; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        // The parsed nodes belong to temp, freed below, so each element is copied with its subtree
        // into this document.
        xmlNodePtr copy = xmlDocCopyNode(c, doc_->XmlDoc(), 1);
        if (copy)
            AppendChild(std::make_unique<TFxXmlNode>(doc_, copy));
    }
    xmlFreeDoc(temp);
}

void TFxXmlNode::SetAttribute(const QString& name, const QString& content) {
    // For a name already present xmlSetProp changes the value and returns the same attribute, so
    // the loop below looks for its wrapper before adding one.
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

// Declares the namespace without moving the element into it. A prefix this element already
// declares makes xmlNewNs give null, and that throws.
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
    // The list must be complete before the enumerator moves. The position is kept in this node, so
    // nested loops over the same node would share it.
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
    // Spaces around the number are accepted; empty text, decimals and values outside int throw,
    // with the untrimmed text in the message.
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

}  // namespace dfe
