/*
 * Cuts fiscal elements out of XML text as standalone strings and joins a note with its protocol.
 * Text enters through CarregarXML, which limits its size before parsing and returns the owner of
 * the libxml2 tree. Nodes found in that tree are borrowed, so the extraction functions turn them
 * into text while the owner is still in scope. Elements are matched by local name and namespace,
 * whatever their prefix. ConteudoInfNFe alone works on the raw text, with regular expressions.
 */
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"

#include "dfe/xml/core/xml_document.h"
#include "tools/xmlexport/base/core/erro_exportador.h"

#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <QRegularExpression>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace tools::xmlexport {

const char* const kNamespaceNFe = "http://www.portalfiscal.inf.br/nfe";

namespace {

const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

QString Texto(const xmlChar* s) {
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

// The element as libxml2 writes it: UTF-8, no declaration, an element without content as
// "<name/>".
QByteArray Serializar(const xmlNode* no) {
    xmlBufferPtr buffer = xmlBufferCreate();
    // A failed allocation ends as an empty array, which XMLComNamespaces then rejects for having
    // no '>'.
    if (!buffer) {
        return QByteArray();
    }
    QByteArray saida;
    xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_AS_XML);
    if (ctxt) {
        xmlSaveTree(ctxt, const_cast<xmlNode*>(no));
        // Closing the context flushes pending output into the buffer, so the content is read after
        // it and copied before the buffer is freed.
        xmlSaveClose(ctxt);
        saida = QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                           xmlBufferLength(buffer));
    }
    xmlBufferFree(buffer);
    return saida;
}

// Depth-first matches below the node's children; a match's content is not searched.
void Coletar(xmlNode* no, const char* nome, std::vector<xmlNode*>& achados) {
    // The node itself is not tested, so both callers check it before they come here.
    for (xmlNode* c = no->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) {
            continue;
        }
        if (ElementoFiscal(c, nome)) {
            achados.push_back(c);
        } else {
            Coletar(c, nome, achados);
        }
    }
}

// The namespaces the element and its content are in (names and attributes).
void NamespacesUsados(const xmlNode* no, std::set<const xmlNs*>& usados) {
    // Pointers are collected, not URIs: libxml2 links a name to the declaration it resolved to, so
    // XMLComNamespaces can recognise the nsDef entries in use by address, even where two share a
    // prefix.
    if (no->ns) {
        usados.insert(no->ns);
    }
    for (const xmlAttr* a = no->properties; a; a = a->next) {
        if (a->ns) {
            usados.insert(a->ns);
        }
    }
    for (const xmlNode* c = no->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            NamespacesUsados(c, usados);
        }
    }
}

QString EscaparAtributo(QString valor) {
    // The ampersand goes first; in the other order the one in a fresh &quot; would be escaped
    // again.
    valor.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    valor.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return valor;
}

}  // namespace

TDocumentoXML::~TDocumentoXML() {
    if (doc_) {
        xmlFreeDoc(doc_);
    }
}

_xmlNode* TDocumentoXML::Raiz() const {
    return doc_ ? xmlDocGetRootElement(doc_) : nullptr;
}

std::unique_ptr<TDocumentoXML> CarregarXML(const QString& texto) {
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty()) {
        throw EExportadorXML(QStringLiteral("Resposta XML vazia."));
    }
    // A UTF-16 text of more than 8 Mi characters is above the limit in any encoding.
    if (limpo.size() > kTamanhoMaximoXML) {
        throw EExportadorXML(QStringLiteral("XML acima do tamanho permitido."));
    }
    const QByteArray bytes = limpo.toUtf8();
    // Characters outside ASCII take two bytes or more, so a text below the limit in characters can
    // still exceed it here: 5 Mi of U+00E7 make 10 MiB.
    if (bytes.size() > kTamanhoMaximoXML) {
        throw EExportadorXML(QStringLiteral("XML acima do tamanho permitido."));
    }
    QString erro;
    xmlDocPtr doc = dfe::ParseXmlSeguro(bytes, erro);
    if (!doc) {
        throw EExportadorXML(erro);
    }
    // The wrapper takes the tree over before the root check, so the throw below frees it too.
    auto documento = std::make_unique<TDocumentoXML>(doc);
    if (!documento->Raiz()) {
        throw EExportadorXML(QStringLiteral("XML sem elemento raiz."));
    }
    return documento;
}

bool ElementoFiscal(const _xmlNode* no, const char* nomeLocal) {
    // Both comparisons are exact: nfe does not match NFe, and an element in no namespace does not
    // match at all.
    return no && no->type == XML_ELEMENT_NODE && no->name &&
           std::strcmp(reinterpret_cast<const char*>(no->name), nomeLocal) == 0 && no->ns &&
           no->ns->href && xmlStrEqual(no->ns->href, X(kNamespaceNFe));
}

_xmlNode* FilhoFiscal(const _xmlNode* no, const char* nomeLocal) {
    if (!no) {
        return nullptr;
    }
    xmlNode* achado = nullptr;
    for (xmlNode* c = no->children; c; c = c->next) {
        if (!ElementoFiscal(c, nomeLocal)) {
            continue;
        }
        // The scan goes on after the first match so that a second one is reported instead of
        // silently ignored.
        if (achado) {
            throw EExportadorXML(QStringLiteral("Elemento fiscal duplicado: ") +
                                 QString::fromLatin1(nomeLocal));
        }
        achado = c;
    }
    return achado;
}

QString TextoNo(const _xmlNode* no) {
    if (!no) {
        return QString();
    }
    // libxml2 returns a new string with the text of all descendants joined; Texto copies it, so it
    // can be freed before returning.
    xmlChar* conteudo = xmlNodeGetContent(no);
    const QString r = Texto(conteudo).trimmed();
    xmlFree(conteudo);
    return r;
}

QString TextoFilhoFiscal(const _xmlNode* no, const char* nomeLocal) {
    return TextoNo(FilhoFiscal(no, nomeLocal));
}

_xmlNode* LocalizarElementoFiscal(_xmlNode* no, const char* nomeLocal) {
    if (!no) {
        return nullptr;
    }
    if (ElementoFiscal(no, nomeLocal)) {
        return no;
    }
    std::vector<xmlNode*> achados;
    Coletar(no, nomeLocal, achados);
    // Two matches fail even when their content is identical, so the caller does not get an
    // arbitrary one.
    if (achados.size() > 1) {
        throw EExportadorXML(QStringLiteral("Envelope com multiplos elementos fiscais: ") +
                             QString::fromLatin1(nomeLocal));
    }
    return achados.empty() ? nullptr : achados.front();
}

QString XMLComNamespaces(const _xmlNode* no) {
    if (!no) {
        return QString();
    }
    QString texto = QString::fromUtf8(Serializar(no));
    // libxml2 writes a '>' inside an attribute value as &gt;, so the first raw one is taken as the
    // end of the opening tag.
    qsizetype fim = texto.indexOf(QLatin1Char('>'));
    if (fim < 0) {
        throw EExportadorXML(QStringLiteral("Elemento fiscal sem abertura."));
    }
    const QString abertura = texto.left(fim + 1);
    // The declarations in scope that the element or its content refer to, nearer elements
    // first. Declarations the element does not use stay behind: inclusive canonicalisation
    // takes every declaration in scope, so an envelope's own prefixes carried along would
    // break the signature of the element cut out.
    std::set<const xmlNs*> usados;
    NamespacesUsados(no, usados);
    QList<std::pair<QString, QString>> declaracoes;
    // The walk climbs from the element to the root and ends at the document node, whose type
    // differs. Declarations made on descendants are not visited, as they are already in the
    // serialized text.
    for (const xmlNode* atual = no; atual && atual->type == XML_ELEMENT_NODE;
         atual = atual->parent) {
        for (const xmlNs* ns = atual->nsDef; ns; ns = ns->next) {
            if (!usados.count(ns)) {
                continue;
            }
            const QString nome =
                ns->prefix ? QStringLiteral("xmlns:") + Texto(ns->prefix) : QStringLiteral("xmlns");
            bool jaTem = false;
            for (const auto& d : declaracoes) {
                if (d.first == nome) {
                    jaTem = true;
                    break;
                }
            }
            if (!jaTem) {
                declaracoes.append({nome, Texto(ns->href)});
            }
        }
    }
    for (const auto& [nome, valor] : declaracoes) {
        // A declaration the tag already carries must not be written twice, since a repeated
        // attribute makes the XML malformed. The '=' keeps xmlns from matching xmlns:x, and
        // xmlns:a from matching xmlns:ab.
        if (abertura.contains(nome + QLatin1Char('='))) {
            continue;
        }
        const QString atributo = QLatin1Char(' ') + nome + QStringLiteral("=\"") +
                                 EscaparAtributo(valor) + QLatin1Char('"');
        // Each insertion moves the end of the tag, so it is looked up again. In a self-closed
        // <protNFe/> the attribute goes before the slash.
        fim = texto.indexOf(QLatin1Char('>'));
        const qsizetype posicao = fim > 0 && texto.at(fim - 1) == QLatin1Char('/') ? fim - 1 : fim;
        texto.insert(posicao, atributo);
    }
    return texto;
}

QStringList ExtrairElementosFiscais(const QString& xml, const char* nomeLocal) {
    const auto documento = CarregarXML(xml);
    xmlNode* raiz = documento->Raiz();
    std::vector<xmlNode*> achados;
    if (ElementoFiscal(raiz, nomeLocal)) {
        achados.push_back(raiz);
    } else {
        Coletar(raiz, nomeLocal, achados);
    }
    QStringList textos;
    for (const xmlNode* no : achados) {
        textos << XMLComNamespaces(no);
    }
    return textos;
}

QString ExtrairElementoFiscal(const QString& xml, const char* nomeLocal) {
    const auto documento = CarregarXML(xml);
    return XMLComNamespaces(LocalizarElementoFiscal(documento->Raiz(), nomeLocal));
}

QString MontarNFeProc(const QString& nota, const QString& protocolo) {
    // Either input may be the bare element or an envelope around it. Each part comes out with the
    // declarations it uses, and an empty string means no match.
    const QString nfe = ExtrairElementoFiscal(nota, "NFe");
    const QString protNFe = ExtrairElementoFiscal(protocolo, "protNFe");
    if (nfe.isEmpty() || protNFe.isEmpty()) {
        throw EExportadorXML(QStringLiteral("Nota ou protocolo completo ausente."));
    }
    // The parts are joined as text and not parsed again, so the extracted content enters the
    // wrapper unchanged.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"") +
           QString::fromLatin1(kNamespaceNFe) + QStringLiteral("\" versao=\"4.00\">") + nfe +
           protNFe + QStringLiteral("</nfeProc>");
}

QString ConteudoInfNFe(const QString& xml) {
    // The word boundary rejects longer names such as infNFeSupl, and the lazy .*? stops at the
    // first closing tag, so a later group is not swallowed.
    static const QRegularExpression grupo(
        QStringLiteral(R"re(<(?:[\w.-]+:)?infNFe\b[^>]*>.*?</(?:[\w.-]+:)?infNFe>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression entreTags(QStringLiteral(R"re(>\s+<)re"));
    const auto m = grupo.match(xml);
    if (!m.hasMatch()) {
        throw EExportadorXML(QStringLiteral("XML sem grupo infNFe."));
    }
    // White space goes where it fills the whole gap between two tags: <x> a </x> keeps its spaces,
    // while <x> </x> becomes <x></x>.
    return m.captured(0).replace(entreTags, QStringLiteral("><"));
}

}  // namespace tools::xmlexport
