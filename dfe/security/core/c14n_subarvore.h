#pragma once

#include <QByteArray>
#include <optional>

struct _xmlDoc;
struct _xmlNode;

namespace dfe {

// Canonical XML 1.0 (inclusive, without comments) of one element and its descendants, less an
// excluded descendant (the enveloped signature), written in one pass. It covers the plain shape
// of the fiscal documents: elements and text only, every element in the one default namespace
// in scope at the element (or in none), attributes without a namespace and no xml:* attribute
// on the ancestors. Anything else answers nullopt, and the caller canonicalises through
// libxml2, whose output this equals byte for byte on the shapes it takes.
//
// When comoSalvo is given it tells whether the same bytes, less the namespace declaration the
// canonical form writes on the top element, are what libxml2's serialiser writes for the
// subtree as it sits in its document: nothing excluded, no declaration below the top, no
// comment, attributes already in canonical order and texts and values whose escaping the two
// write alike (no carriage return in a text; in a value none of & < > " tab, line break,
// carriage return or a character outside ASCII).
struct TC14NComoSalvo {
    bool igual = false;
    qsizetype inicioDeclaracao = 0;  // the declaration's bytes in the canonical form
    qsizetype tamanhoDeclaracao = 0;
};
std::optional<QByteArray> CanonizarSubarvoreSimples(_xmlNode* topo, _xmlNode* excluido,
                                                    TC14NComoSalvo* comoSalvo = nullptr);

}  // namespace dfe
