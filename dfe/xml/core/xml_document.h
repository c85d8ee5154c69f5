#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFlags>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

#include "dfe/base/core/dfe_exception.h"

class QIODevice;
struct _xmlDoc;
struct _xmlNode;
struct _xmlAttr;
struct _xmlNs;

// A small document model over libxml2 for every fiscal XML the system writes or reads. The
// libxml2 tree is the document; wrapper objects mirror it and own their libxml2 structures.
// A node's lists of children, attributes and namespace declarations are mirrored the first
// time they are asked for, so that a writer's texts and attributes need no wrapper of their
// own; a libxml2 node without a wrapper goes with its parent's.
// Text crosses the boundary as UTF-8 and every text is escaped by libxml2 on output.
// Parsing never reads the network, never loads a DTD and never substitutes entities;
// every serialisation writes an element without content as a start and an end tag.
namespace dfe {

class EFxXmlException : public EFxException {
public:
    using EFxException::EFxException;
};

enum class TFxXmlNodeType {
    ntUnknown,
    ntElement,
    ntAttribute,
    ntText,
    ntCData,
    ntEntityRef,
    ntEntity,
    ntProcessingInstr,
    ntComment,
    ntDocument,
    ntDocType,
    ntDocFragment,
    ntNotation,
    ntHtmlDocument,
    ntDtd,
    ntElementDeclaration,
    ntAttributeDeclaration,
    ntEntityDeclaration,
    ntNamespaceDeclaration,
    ntXIncludeStart,
    ntXIncludeEnd,
    ntDocbDocument
};

// libxml2 save flags, each with the flag's own value.
enum class TSaveOption {
    xmlsoFormat = 1,
    xmlsoNoDecl = 2,
    xmlsoNoEmpty = 4,
    xmlsoNoXHTML = 8,
    xmlsoXHTML = 16,
    xmlsoAsXML = 32,
    xmlsoAsHTML = 64,
    xmlsoWsNonSig = 128
};
Q_DECLARE_FLAGS(TSaveOptions, TSaveOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSaveOptions)

class TFxXmlDocument;
class TFxXmlNode;
class TFxXmlAttribute;
class TFxXmlNamespace;
using TFxXmlNodeArray = std::vector<TFxXmlNode*>;

// Steps over a list; at the end MoveNext answers false and starts again.
template <typename List, typename Item>
class TFxXmlListEnumerator {
public:
    explicit TFxXmlListEnumerator(const List* list) : list_(list) {}
    bool MoveNext() {
        if (index_ + 1 < list_->Count()) {
            ++index_;
            return true;
        }
        index_ = -1;
        return false;
    }
    Item* GetCurrent() const { return index_ >= 0 ? list_->ItemAt(index_) : nullptr; }

private:
    int index_ = -1;
    const List* list_;
};

class TFxXMLNodeList {
public:
    explicit TFxXMLNodeList(TFxXmlNode* parent) : parent_(parent) {}
    TFxXmlNode* Parent() const { return parent_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TFxXmlNode* ItemAt(int index) const { return items_.at(index).get(); }
    TFxXmlNode* operator[](int index) const { return ItemAt(index); }
    TFxXmlNode* Find(const QString& name) const;  // qualified name, case-sensitive
    TFxXmlNodeArray FindAll(const QString& name) const;
    TFxXmlNode* FindAnyNs(const QString& name) const;  // local name, prefix ignored
    TFxXmlNodeArray FindAllAnyNs(const QString& name) const;
    // Destroys the item (its libxml2 node is unlinked and freed).
    void Remove(TFxXmlNode* item);
    TFxXmlListEnumerator<TFxXMLNodeList, TFxXmlNode> GetEnumerator() const {
        return TFxXmlListEnumerator<TFxXMLNodeList, TFxXmlNode>(this);
    }

private:
    friend class TFxXmlNode;
    TFxXmlNode* parent_;
    std::vector<std::unique_ptr<TFxXmlNode>> items_;
};

class TFxXMLAttributeList {
public:
    explicit TFxXMLAttributeList(TFxXmlNode* parent) : parent_(parent) {}
    TFxXmlNode* Parent() const { return parent_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TFxXmlAttribute* ItemAt(int index) const { return items_.at(index).get(); }
    TFxXmlAttribute* Item(const QString& name) const;  // exact name, or none
    void Remove(TFxXmlAttribute* item);  // also removes the attribute from its element
    TFxXmlListEnumerator<TFxXMLAttributeList, TFxXmlAttribute> GetEnumerator() const {
        return TFxXmlListEnumerator<TFxXMLAttributeList, TFxXmlAttribute>(this);
    }

private:
    friend class TFxXmlNode;
    TFxXmlNode* parent_;
    std::vector<std::unique_ptr<TFxXmlAttribute>> items_;
};

class TFxXMLNamespaceList {
public:
    explicit TFxXMLNamespaceList(TFxXmlNode* parent) : parent_(parent) {}
    TFxXmlNode* Parent() const { return parent_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TFxXmlNamespace* ItemAt(int index) const { return items_.at(index).get(); }
    // Declares the namespace on the parent and makes it the parent's own namespace.
    TFxXmlNamespace* Add(const QString& ns, const QString& prefix);
    void Remove(TFxXmlNamespace* item);  // also removes the declaration
    TFxXmlListEnumerator<TFxXMLNamespaceList, TFxXmlNamespace> GetEnumerator() const {
        return TFxXmlListEnumerator<TFxXMLNamespaceList, TFxXmlNamespace>(this);
    }

private:
    friend class TFxXmlNode;
    TFxXmlNode* parent_;
    std::vector<std::unique_ptr<TFxXmlNamespace>> items_;
};

class TFxXmlAttribute {
public:
    TFxXmlAttribute(TFxXmlNode* parent, _xmlAttr* attr) : parent_(parent), attr_(attr) {}
    TFxXmlNode* Node() const { return parent_; }
    QString Name() const;  // with its prefix when it has one
    void SetName(const QString& name);
    QString Content() const;
    void SetContent(const QString& content);

private:
    friend class TFxXMLAttributeList;
    friend class TFxXmlNode;
    TFxXmlNode* parent_;
    _xmlAttr* attr_;
};

class TFxXmlNamespace {
public:
    TFxXmlNamespace(TFxXmlNode* parent, _xmlNs* ns) : parent_(parent), ns_(ns) {}
    TFxXmlNode* Node() const { return parent_; }
    QString Prefixo() const;
    void SetPrefixo(const QString& prefix);
    QString Content() const;  // the URI
    void SetContent(const QString& uri);

private:
    friend class TFxXMLNamespaceList;
    friend class TFxXmlNode;
    TFxXmlNode* parent_;
    _xmlNs* ns_;
};

class TFxXmlNode {
public:
    // Wraps an existing libxml2 node and mirrors its children, attributes and namespace
    // declarations. The wrapper owns the node.
    TFxXmlNode(TFxXmlDocument* xmlDoc, _xmlNode* xmlNode);
    ~TFxXmlNode();
    TFxXmlNode(const TFxXmlNode&) = delete;
    TFxXmlNode& operator=(const TFxXmlNode&) = delete;
    // Wrappers are recycled through a free list of the thread: a writer makes and drops
    // thousands of them for every note.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    TFxXmlDocument* Document() const { return doc_; }
    _xmlNode* XmlNode() const { return node_; }

    QString Name() const;  // qualified, with prefix
    void SetName(const QString& name);
    QString LocalName() const;  // after the first colon
    TFxXMLNamespaceList& Namespaces() { return SyncedNamespaces(); }
    TFxXMLNodeList& Childrens() { return SyncedChildren(); }
    TFxXMLAttributeList& Attributes() { return SyncedAttributes(); }
    const TFxXMLNamespaceList& Namespaces() const { return SyncedNamespaces(); }
    const TFxXMLNodeList& Childrens() const { return SyncedChildren(); }
    const TFxXMLAttributeList& Attributes() const { return SyncedAttributes(); }
    TFxXmlNodeType NodeType() const;

    // Text of the node and all its descendants.
    QString Content() const;
    // Adds the text to the node's content (escaped on output); a text holding
    // "<![CDATA[...]]>" adds a CDATA child with the part inside instead.
    void SetContent(const QString& content);
    // Replaces the first text child.
    void SetText(const QString& content);
    QString OuterXml() const;
    QString InnerXml() const;
    QByteArray OuterXmlBytes() const;

    TFxXmlNode* AddChild(const QString& name, const QString& ns = QString(),
                         const QString& prefix = QString());
    // Appends a detached node; returns the wrapper that now stands for it (null for none).
    TFxXmlNode* AppendChild(std::unique_ptr<TFxXmlNode> node);
    // Parses the elements of a fragment and appends copies of them.
    void ImportXml(const QString& xml);
    void SetAttribute(const QString& name, const QString& content);
    void SetNamespace(const QString& href, const QString& prefix = QString());

    bool FloatIsIntString() const { return floatIsIntString_; }
    void SetFloatIsIntString(bool value) { floatIsIntString_ = value; }

    bool GetNextChild(TFxXmlNode*& item);
    bool GetNextAttribute(TFxXmlAttribute*& item);
    bool GetNextNamespace(TFxXmlNamespace*& item);

    QString AsString() const { return Content(); }
    int AsInteger() const;    // strict; raises EFxException for a text that is no integer
    double AsDouble() const;  // strict, "." as the decimal separator
    QDateTime AsDateTime(const QString& format = QStringLiteral("YYYY/MM/DD")) const;
    QDate AsDate(const QString& format = QStringLiteral("YYYY/MM/DD")) const;
    QTime AsTime(const QString& format = QStringLiteral("YYYY/MM/DD")) const;

    // Gives up the libxml2 node without freeing it.
    _xmlNode* Release();

private:
    friend class TFxXmlDocument;
    friend class TFxXMLNodeList;
    // Each list is mirrored from libxml2 on first use; from then on every change keeps it
    // whole. Before that it holds only the wrappers handed out, in document order.
    TFxXMLNodeList& SyncedChildren() const;
    TFxXMLAttributeList& SyncedAttributes() const;
    TFxXMLNamespaceList& SyncedNamespaces() const;
    void SyncChildren() const;

    _xmlNode* node_;
    TFxXmlDocument* doc_;
    mutable TFxXMLNamespaceList namespaces_;
    mutable TFxXMLNodeList children_;
    mutable TFxXMLAttributeList attributes_;
    TFxXmlListEnumerator<TFxXMLNamespaceList, TFxXmlNamespace> nsEnum_;
    TFxXmlListEnumerator<TFxXMLNodeList, TFxXmlNode> childEnum_;
    TFxXmlListEnumerator<TFxXMLAttributeList, TFxXmlAttribute> attrEnum_;
    bool floatIsIntString_ = false;
    mutable bool childrenSynced_ = false;
    mutable bool attributesSynced_ = false;
    mutable bool namespacesSynced_ = false;
};

class TFxXmlDocument {
public:
    explicit TFxXmlDocument(const QString& name = QString(), const QString& ns = QString(),
                            const QString& prefix = QString());
    ~TFxXmlDocument();
    TFxXmlDocument(const TFxXmlDocument&) = delete;
    TFxXmlDocument& operator=(const TFxXmlDocument&) = delete;

    QString Name() const;
    TFxXmlNode* Root() const { return root_.get(); }
    void SetRoot(std::unique_ptr<TFxXmlNode> root);
    TSaveOptions SaveOptions() const { return saveOptions_; }
    void SetSaveOptions(TSaveOptions options) { saveOptions_ = options; }
    _xmlDoc* XmlDoc() const { return doc_; }

    std::unique_ptr<TFxXmlNode> CreateElement(const QString& name, const QString& ns = QString(),
                                              const QString& prefix = QString());
    // An element named by UTF-8 bytes, without a namespace.
    std::unique_ptr<TFxXmlNode> CreateElementUtf8(const char* name);
    std::unique_ptr<TFxXmlNode> CreateCDATA(const QString& content);
    void Clear();

    // The serialised document, UTF-8 bytes as libxml2 wrote them.
    QByteArray Xml() const;
    void SaveToFile(const QString& fileName) const;
    void SaveToStream(QIODevice& stream) const;
    void LoadFromXml(const QByteArray& xml);
    void LoadFromXml(const QString& xml) { LoadFromXml(xml.toUtf8()); }
    void LoadFromFile(const QString& fileName);
    void LoadFromStream(QIODevice& stream);

private:
    _xmlDoc* doc_ = nullptr;
    std::unique_ptr<TFxXmlNode> root_;
    TSaveOptions saveOptions_;
};

// The refusal of a document that carries a DOCTYPE or an entity declaration.
extern const char* const kMensagemDTDRecusado;
// Parses bytes with the layer's safe options (no network, no DTD, no entity substitution); a
// document with a DOCTYPE is refused before its tree is built.
// Returns null and the error message on failure. The caller frees the document.
_xmlDoc* ParseXmlSeguro(const QByteArray& xml, QString& erro);
// The same for the first document of bytes that may hold several back to back: parsing stops
// where its root element ends, and fim is the byte after that end tag.
_xmlDoc* ParseXmlSeguroPrimeiro(const QByteArray& xml, qsizetype& fim, QString& erro);

}  // namespace dfe
