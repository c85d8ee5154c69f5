/*
 * Writes the canonical form of one element by walking the libxml2 tree once and appending to a
 * single string, giving up at the first node that does not fit. The entry function first climbs
 * from the top element towards the root to find the default namespace in force, then hands it to a
 * writer that recurses through the children. Along the way the writer keeps a flag that can only
 * turn from true to false, telling whether the serialiser would give the same bytes. A refusal at
 * any depth returns through every level, and the partial text is dropped.
 */
#include "dfe/security/core/c14n_subarvore.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace dfe {

namespace {

const char* C(const xmlChar* s) {
    return reinterpret_cast<const char*>(s);
}

// Null and empty compare as equal, so an element under xmlns="" matches a scope that has no
// default namespace.
bool MesmoTexto(const xmlChar* a, const xmlChar* b) {
    return std::strcmp(a ? C(a) : "", b ? C(b) : "") == 0;
}

// Copies whole runs between special characters instead of single bytes: "a<b" appends "a", then
// "&lt;", and leaves "b" to the append after the loop.
void EscaparTexto(std::string& out, const xmlChar* s) {
    if (!s)
        return;
    const char* p = C(s);
    const char* corrido = p;
    for (; *p; ++p) {
        const char* troca = nullptr;
        switch (*p) {
            case '&':
                troca = "&amp;";
                break;
            case '<':
                troca = "&lt;";
                break;
            case '>':
                troca = "&gt;";
                break;
            case '\r':
                troca = "&#xD;";
                break;
            default:
                // This continues the for loop, not the switch: an ordinary character only
                // lengthens the pending run.
                continue;
        }
        out.append(corrido, p - corrido);
        out.append(troca);
        corrido = p + 1;
    }
    out.append(corrido, p - corrido);
}

// Unlike in a text, ">" stays as it is, while the quote, tab and line break become references; a
// parser would turn a literal tab or line break in a value into a space.
void EscaparAtributo(std::string& out, const std::string& valor) {
    for (const char c : valor) {
        switch (c) {
            case '&':
                out.append("&amp;");
                break;
            case '<':
                out.append("&lt;");
                break;
            case '"':
                out.append("&quot;");
                break;
            case '\t':
                out.append("&#x9;");
                break;
            case '\n':
                out.append("&#xA;");
                break;
            case '\r':
                out.append("&#xD;");
                break;
            default:
                out.push_back(c);
        }
    }
}

// True for a value libxml2's serialiser and the canonical form both write as it is.
bool ValorSemEscape(const std::string& valor) {
    for (const char ch : valor) {
        const auto c = static_cast<unsigned char>(ch);
        // The unsigned cast matters, as a signed char would never reach 0x80. ">" is listed
        // although EscaparAtributo leaves it alone, because the serialiser escapes it.
        if (c >= 0x80 || c == '&' || c == '<' || c == '>' || c == '"' || c == '\t' || c == '\n' ||
            c == '\r')
            return false;
    }
    return true;
}

class Escritor {
public:
    Escritor(xmlNodePtr excluido, const xmlChar* padrao)
        : excluido_(excluido), padrao_(padrao), comoSalvo_(excluido == nullptr) {
        out_.reserve(64 * 1024);
    }

    // False when the subtree leaves the plain shape; the output is then incomplete.
    bool Elemento(xmlNodePtr e, bool apice) {
        if (!NamespaceDoElementoServe(e))
            return false;
        // A declaration is accepted only when it repeats the default already in force. It can then
        // be left out, since the top alone writes one.
        for (xmlNsPtr d = e->nsDef; d; d = d->next)
            if (d->prefix || !MesmoTexto(d->href, padrao_))
                return false;
        if (e->nsDef)
            comoSalvo_ = false;  // written again by the serialiser, or where it stands
        // One vector serves every level of the recursion. That works because an element's
        // attributes are written out before its children refill it.
        atributos_.clear();
        for (xmlAttrPtr a = e->properties; a; a = a->next) {
            if (a->type != XML_ATTRIBUTE_NODE || a->ns)
                return false;
            std::string valor;
            for (xmlNodePtr t = a->children; t; t = t->next) {
                if (t->type != XML_TEXT_NODE)
                    return false;
                valor.append(t->content ? C(t->content) : "");
            }
            // Looks at document order, before the sort below: b followed by a makes strcmp
            // positive and clears the flag.
            if (comoSalvo_ &&
                (!ValorSemEscape(valor) ||
                 (!atributos_.empty() && std::strcmp(atributos_.back().nome, C(a->name)) > 0)))
                comoSalvo_ = false;
            atributos_.push_back({C(a->name), valor});
        }
        // With no attribute in a namespace, canonical order is plain order by name, compared byte
        // by byte.
        std::sort(atributos_.begin(), atributos_.end(), [](const Atributo& x, const Atributo& y) {
            return std::strcmp(x.nome, y.nome) < 0;
        });
        out_.push_back('<');
        AnexarNome(e);
        if (apice && padrao_ && *padrao_) {
            inicioDeclaracao_ = out_.size();
            out_.append(" xmlns=\"");
            EscaparAtributo(out_, std::string(C(padrao_)));
            out_.push_back('"');
            // Start and length let a caller cut the declaration out again: for <inf xmlns="urn:a">
            // they are 4 and 14, the leading space included.
            tamanhoDeclaracao_ = out_.size() - inicioDeclaracao_;
        }
        for (const Atributo& a : atributos_) {
            out_.push_back(' ');
            out_.append(a.nome);
            out_.append("=\"");
            EscaparAtributo(out_, a.valor);
            out_.push_back('"');
        }
        out_.push_back('>');
        for (xmlNodePtr c = e->children; c; c = c->next) {
            switch (c->type) {
                case XML_ELEMENT_NODE:
                    // Leaves out the element with all its descendants; the texts on either side of
                    // it are still written.
                    if (c == excluido_)
                        break;
                    if (!Elemento(c, false))
                        return false;
                    break;
                case XML_TEXT_NODE:
                    // libxml2 writes a text node named "textnoenc" without escaping, whereas
                    // EscaparTexto escapes it like the others.
                    if (comoSalvo_ && ((c->content && std::strchr(C(c->content), '\r')) ||
                                       (c->name && std::strcmp(C(c->name), "textnoenc") == 0)))
                        comoSalvo_ = false;
                    EscaparTexto(out_, c->content);
                    break;
                case XML_COMMENT_NODE:
                    comoSalvo_ = false;
                    break;  // canonical XML without comments
                default:
                    return false;
            }
        }
        out_.append("</");
        AnexarNome(e);
        out_.push_back('>');
        return true;
    }

    QByteArray Saida() const {
        return QByteArray(out_.data(), static_cast<qsizetype>(out_.size()));
    }
    TC14NComoSalvo ComoSalvo() const { return {comoSalvo_, inicioDeclaracao_, tamanhoDeclaracao_}; }

private:
    struct Atributo {
        const char* nome;
        std::string valor;
    };

    // An element without a namespace fits only where no default is in force; otherwise the output
    // would read back as inside that default.
    bool NamespaceDoElementoServe(xmlNodePtr e) const {
        if (!e->ns)
            return !padrao_ || !*padrao_;
        return !e->ns->prefix && MesmoTexto(e->ns->href, padrao_);
    }

    void AnexarNome(xmlNodePtr e) { out_.append(C(e->name)); }

    xmlNodePtr excluido_;
    const xmlChar* padrao_;
    bool comoSalvo_;
    qsizetype inicioDeclaracao_ = 0;
    qsizetype tamanhoDeclaracao_ = 0;
    std::string out_;
    std::vector<Atributo> atributos_;
};

}  // namespace

std::optional<QByteArray> CanonizarSubarvoreSimples(xmlNodePtr topo, xmlNodePtr excluido,
                                                    TC14NComoSalvo* comoSalvo) {
    // Cleared first, so that a nullopt answer does not leave the result of an earlier call behind.
    if (comoSalvo)
        *comoSalvo = TC14NComoSalvo{};
    if (!topo || topo->type != XML_ELEMENT_NODE || topo == excluido)
        return std::nullopt;
    // The namespaces in scope at the top: only a default one may be there, and no ancestor may
    // carry an xml:* attribute (both would be inherited by the canonical form).
    const xmlChar* padrao = nullptr;
    // Kept apart from padrao because a null href is also an answer: the nearest declaration wins
    // even when it is xmlns="", and outer ones must not replace it.
    bool padraoVisto = false;
    for (xmlNodePtr a = topo; a && a->type == XML_ELEMENT_NODE; a = a->parent) {
        for (xmlNsPtr d = a->nsDef; d; d = d->next) {
            if (d->prefix)
                return std::nullopt;
            if (!padraoVisto) {
                padrao = d->href;
                padraoVisto = true;
            }
        }
        // The top's own attributes are left to Elemento, which also refuses those with a
        // namespace.
        if (a != topo)
            for (xmlAttrPtr at = a->properties; at; at = at->next)
                if (at->ns)
                    return std::nullopt;
    }
    Escritor escritor(excluido, padrao);
    if (!escritor.Elemento(topo, true))
        return std::nullopt;
    if (comoSalvo)
        *comoSalvo = escritor.ComoSalvo();
    return escritor.Saida();
}

}  // namespace dfe
