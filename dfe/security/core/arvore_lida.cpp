#include "dfe/security/core/arvore_lida.h"

#include <libxml/tree.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace dfe {

namespace {

// True when the bytes are UTF-8 of characters XML 1.0 allows.
bool TextoPermitido(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const unsigned char* fim = p + s.size();
    while (p < fim) {
        const unsigned char c = *p;
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            ++p;
            continue;
        }
        int n = 0;
        std::uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            n = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (fim - p < n)
            return false;
        for (int i = 1; i < n; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        const std::uint32_t minimo = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
        if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE ||
            cp == 0xFFFF)
            return false;
        p += n;
    }
    return true;
}

// A text of white space (or of characters a pattern might count as such) with a line break:
// the signer takes it for formatting between tags and removes it from the text.
bool FormatacaoEntreTags(const std::string& s) {
    if (s.find('\n') == std::string::npos)
        return false;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80 && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v')
            return false;
    }
    return true;
}

class Copia {
public:
    explicit Copia(xmlDocPtr doc) : doc_(doc) {}

    // The copy of the element, appended to pai (or made the root); false to give up.
    bool Elemento(const xmlNode* o, xmlNodePtr pai, xmlNsPtr padrao) {
        if (!o->name || xmlValidateNCName(o->name, 0) != 0)
            return false;
        if (o->ns && o->ns->prefix)
            return false;
        xmlNodePtr e = xmlNewDocNode(doc_, nullptr, o->name, nullptr);
        if (!e)
            return false;
        if (pai)
            xmlAddChild(pai, e);
        else
            xmlDocSetRootElement(doc_, e);
        for (const xmlNs* d = o->nsDef; d; d = d->next) {
            if (d->prefix || !d->href || !*d->href || d != o->nsDef)
                return false;
            const std::string href(reinterpret_cast<const char*>(d->href));
            if (!TextoPermitido(href))
                return false;
            padrao = xmlNewNs(e, d->href, nullptr);
            if (!padrao)
                return false;
        }
        if (padrao)
            xmlSetNs(e, padrao);
        for (const xmlAttr* a = o->properties; a; a = a->next) {
            const char* nome = reinterpret_cast<const char*>(a->name);
            if (a->type != XML_ATTRIBUTE_NODE || a->ns || !nome ||
                xmlValidateNCName(a->name, 0) != 0 || std::strcmp(nome, "xmlns") == 0)
                return false;
            std::string valor;
            for (const xmlNode* t = a->children; t; t = t->next) {
                if (t->type != XML_TEXT_NODE)
                    return false;
                if (t->content)
                    valor += reinterpret_cast<const char*>(t->content);
            }
            if (!TextoPermitido(valor))
                return false;
            if (!xmlNewProp(e, a->name, reinterpret_cast<const xmlChar*>(valor.c_str())))
                return false;
        }
        std::string texto;
        for (const xmlNode* c = o->children; c; c = c->next) {
            switch (c->type) {
                case XML_TEXT_NODE:
                    // A text written without escaping ("textnoenc") is no plain text.
                    if (c->name &&
                        std::strcmp(reinterpret_cast<const char*>(c->name), "textnoenc") == 0)
                        return false;
                    if (c->content)
                        texto += reinterpret_cast<const char*>(c->content);
                    break;
                case XML_ELEMENT_NODE:
                    if (!Texto(texto, e) || !Elemento(c, e, padrao))
                        return false;
                    break;
                default:
                    return false;
            }
        }
        return Texto(texto, e);
    }

private:
    // Appends the text gathered so far as one node and empties it.
    bool Texto(std::string& texto, xmlNodePtr e) {
        if (texto.empty())
            return true;
        if (!TextoPermitido(texto) || FormatacaoEntreTags(texto))
            return false;
        xmlNodePtr t = xmlNewDocTextLen(doc_, reinterpret_cast<const xmlChar*>(texto.data()),
                                        static_cast<int>(texto.size()));
        if (!t)
            return false;
        xmlAddChild(e, t);
        texto.clear();
        return true;
    }

    xmlDocPtr doc_;
};

}  // namespace

xmlDocPtr CopiarComoLida(const xmlDoc* origem) {
    if (!origem)
        return nullptr;
    const xmlNode* raiz = nullptr;
    for (const xmlNode* c = origem->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE || raiz)
            return nullptr;
        raiz = c;
    }
    if (!raiz)
        return nullptr;
    xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (!doc)
        return nullptr;
    doc->dict = xmlDictCreate();
    Copia copia(doc);
    if (!doc->dict || !copia.Elemento(raiz, nullptr, nullptr)) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    return doc;
}

}  // namespace dfe
