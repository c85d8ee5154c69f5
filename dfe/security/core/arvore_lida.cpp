#include "dfe/security/core/arvore_lida.h"

#include <libxml/tree.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace dfe {

namespace {

// True when the bytes are UTF-8 of characters XML 1.0 allows.
bool TextoPermitido(const char* dados, size_t tamanho) {
    const auto* p = reinterpret_cast<const unsigned char*>(dados);
    const unsigned char* fim = p + tamanho;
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

bool TextoPermitido(const std::string& s) {
    return TextoPermitido(s.data(), s.size());
}

// A text of white space (or of characters a pattern might count as such) with a line break:
// the signer takes it for formatting between tags and removes it from the text.
bool FormatacaoEntreTags(const char* dados, size_t tamanho) {
    bool quebra = false;
    for (size_t i = 0; i < tamanho; ++i) {
        const auto c = static_cast<unsigned char>(dados[i]);
        if (c == '\n')
            quebra = true;
        else if (c < 0x80 && c != ' ' && c != '\t' && c != '\r' && c != '\f' && c != '\v')
            return false;
    }
    return quebra;
}

bool FormatacaoEntreTags(const std::string& s) {
    return FormatacaoEntreTags(s.data(), s.size());
}

// An NCName; ASCII letters, digits and "_-." (the names fiscal writers use) are told at once.
bool NCName(const xmlChar* nome) {
    if (!nome)
        return false;
    const auto letra = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    const xmlChar* p = nome;
    if (letra(*p)) {
        for (++p; letra(*p) || (*p >= '0' && *p <= '9') || *p == '-' || *p == '.'; ++p) {
        }
        if (!*p)
            return true;
    }
    return xmlValidateNCName(nome, 0) == 0;
}

// TextoPermitido and not FormatacaoEntreTags, in one pass over ASCII texts.
bool TextoAceito(const char* texto) {
    const auto* p = reinterpret_cast<const unsigned char*>(texto);
    bool quebra = false, conteudo = false;
    for (; *p; ++p) {
        const unsigned char c = *p;
        if (c >= 0x80) {
            const size_t tamanho = std::strlen(texto);
            return TextoPermitido(texto, tamanho) && !FormatacaoEntreTags(texto, tamanho);
        }
        if (c < 0x20) {
            if (c == '\n')
                quebra = true;
            else if (c != '\t' && c != '\r')
                return false;
        } else if (c != ' ') {
            conteudo = true;
        }
    }
    return conteudo || !quebra;
}

// True for a name the copy and the adjustment take: an NCName not in a prefixed namespace.
bool NomeSimples(const xmlNode* e) {
    return NCName(e->name) && !(e->ns && e->ns->prefix);
}

// True for an attribute the copy and the adjustment take as it is: no namespace, an NCName
// other than "xmlns", its value of texts only.
bool AtributoSimples(const xmlAttr* a) {
    const char* nome = reinterpret_cast<const char*>(a->name);
    if (a->type != XML_ATTRIBUTE_NODE || a->ns || !NCName(a->name) ||
        std::strcmp(nome, "xmlns") == 0)
        return false;
    for (const xmlNode* t = a->children; t; t = t->next)
        if (t->type != XML_TEXT_NODE)
            return false;
    return true;
}

// A text written without escaping ("textnoenc") is no plain text.
bool TextoSemEscape(const xmlNode* t) {
    return t->name && std::strcmp(reinterpret_cast<const char*>(t->name), "textnoenc") == 0;
}

// The element's own default namespace declaration (null for none); false when it declares
// anything else (a prefix, an empty or forbidden URI, more than one).
bool DeclaracaoSimples(const xmlNode* e, xmlNsPtr& declarado) {
    declarado = nullptr;
    for (xmlNsPtr d = e->nsDef; d; d = d->next) {
        if (d->prefix || !d->href || !*d->href || d != e->nsDef)
            return false;
        if (!TextoPermitido(reinterpret_cast<const char*>(d->href),
                            std::strlen(reinterpret_cast<const char*>(d->href))))
            return false;
        declarado = d;
    }
    return true;
}

class Copia {
public:
    explicit Copia(xmlDocPtr doc) : doc_(doc) {}

    // The copy of the element, appended to pai (or made the root); false to give up.
    bool Elemento(const xmlNode* o, xmlNodePtr pai, xmlNsPtr padrao) {
        xmlNsPtr declarado = nullptr;
        if (!NomeSimples(o) || !DeclaracaoSimples(o, declarado))
            return false;
        xmlNodePtr e = xmlNewDocNode(doc_, nullptr, o->name, nullptr);
        if (!e)
            return false;
        if (pai)
            xmlAddChild(pai, e);
        else
            xmlDocSetRootElement(doc_, e);
        if (declarado) {
            padrao = xmlNewNs(e, declarado->href, nullptr);
            if (!padrao)
                return false;
        }
        if (padrao)
            xmlSetNs(e, padrao);
        for (const xmlAttr* a = o->properties; a; a = a->next) {
            if (!AtributoSimples(a))
                return false;
            std::string valor;
            for (const xmlNode* t = a->children; t; t = t->next)
                if (t->content)
                    valor += reinterpret_cast<const char*>(t->content);
            if (!TextoPermitido(valor))
                return false;
            if (!xmlNewProp(e, a->name, reinterpret_cast<const xmlChar*>(valor.c_str())))
                return false;
        }
        std::string texto;
        for (const xmlNode* c = o->children; c; c = c->next) {
            switch (c->type) {
                case XML_TEXT_NODE:
                    if (TextoSemEscape(c))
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

// Walks the tree setting each element's namespace; gives up (the caller undoes) on the first
// thing the read shape would have otherwise.
class AjusteNoLugar {
public:
    explicit AjusteNoLugar(TAjusteComoLida& ajuste) : mudados_(ajuste.namespaces_) {}

    TResultadoAjuste Elemento(xmlNodePtr e, xmlNsPtr padrao) {
        xmlNsPtr declarado = nullptr;
        if (!NomeSimples(e) || !DeclaracaoSimples(e, declarado))
            return TResultadoAjuste::Nenhum;
        if (declarado)
            padrao = declarado;
        if (e->ns != padrao) {
            mudados_.emplace_back(e, e->ns);
            e->ns = padrao;
        }
        for (const xmlAttr* a = e->properties; a; a = a->next) {
            if (!AtributoSimples(a))
                return TResultadoAjuste::Nenhum;
            // A value in several texts is checked whole by the copy.
            const xmlNode* t = a->children;
            if (t && t->next)
                return TResultadoAjuste::SomenteCopia;
            if (t && t->content &&
                !TextoPermitido(reinterpret_cast<const char*>(t->content),
                                std::strlen(reinterpret_cast<const char*>(t->content))))
                return TResultadoAjuste::Nenhum;
        }
        bool textoAntes = false;
        for (xmlNodePtr c = e->children; c; c = c->next) {
            switch (c->type) {
                case XML_TEXT_NODE: {
                    if (TextoSemEscape(c))
                        return TResultadoAjuste::Nenhum;
                    if (textoAntes || !c->content || !*c->content)
                        return TResultadoAjuste::SomenteCopia;
                    if (!TextoAceito(reinterpret_cast<const char*>(c->content)))
                        return TResultadoAjuste::Nenhum;
                    textoAntes = true;
                    break;
                }
                case XML_ELEMENT_NODE: {
                    const TResultadoAjuste r = Elemento(c, padrao);
                    if (r != TResultadoAjuste::Ajustada)
                        return r;
                    textoAntes = false;
                    break;
                }
                default:
                    return TResultadoAjuste::Nenhum;
            }
        }
        return TResultadoAjuste::Ajustada;
    }

private:
    std::vector<std::pair<xmlNodePtr, xmlNsPtr>>& mudados_;
};

void TAjusteComoLida::Desfazer() {
    for (auto it = namespaces_.rbegin(); it != namespaces_.rend(); ++it)
        it->first->ns = it->second;
    namespaces_.clear();
}

TResultadoAjuste AjustarComoLida(xmlDoc* doc, TAjusteComoLida& ajuste) {
    if (!doc)
        return TResultadoAjuste::Nenhum;
    xmlNodePtr raiz = nullptr;
    for (xmlNodePtr c = doc->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE || raiz)
            return TResultadoAjuste::Nenhum;
        raiz = c;
    }
    if (!raiz)
        return TResultadoAjuste::Nenhum;
    const TResultadoAjuste r = AjusteNoLugar(ajuste).Elemento(raiz, nullptr);
    if (r != TResultadoAjuste::Ajustada)
        ajuste.Desfazer();
    return r;
}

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
