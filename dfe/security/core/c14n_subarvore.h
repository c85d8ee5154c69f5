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
std::optional<QByteArray> CanonizarSubarvoreSimples(_xmlNode* topo, _xmlNode* excluido);

}  // namespace dfe
