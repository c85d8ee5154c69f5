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

#include "dfe/xml/core/xml_document_interno.h"

namespace dfe {

namespace xml_interno {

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

}  // namespace xml_interno

using namespace xml_interno;

namespace {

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
    QString limite;                // the first error that was a size limit of the parser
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

// The parser reports a value past its size limits first and only then, having lost its place,
// "Extra content at the end of the document": the first is what was wrong.
void RegistrarErro(void* ctx, xmlErrorPtr err) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    auto* estado = ctxt ? static_cast<EstadoLeitura*>(ctxt->_private) : nullptr;
    if (!estado || !err || !err->message || !estado->limite.isEmpty())
        return;
    const QString msg = QString::fromUtf8(err->message).trimmed();
    // The depth message also names the parser's "huge" option: it is told apart first.
    if (msg.contains(QLatin1String("depth"), Qt::CaseInsensitive))
        estado->limite = QStringLiteral(
                             "Documento XML recusado: os elementos aninhados passam da "
                             "profundidade que a leitura admite (linha %1: %2)")
                             .arg(err->line)
                             .arg(msg);
    else if (msg.contains(QLatin1String("too long"), Qt::CaseInsensitive) ||
             msg.contains(QLatin1String("huge"), Qt::CaseInsensitive))
        estado->limite = QStringLiteral(
                             "Documento XML recusado: um texto ou atributo passa do "
                             "tamanho que a leitura admite (linha %1: %2)")
                             .arg(err->line)
                             .arg(msg);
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
    ctxt->sax->serror = RegistrarErro;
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
        erro = !estado.limite.isEmpty() ? estado.limite
               : err && err->message    ? QString::fromUtf8(err->message).trimmed()
                                        : LastError();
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
