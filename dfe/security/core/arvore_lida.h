#pragma once

#include <utility>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
struct _xmlNs;

namespace dfe {

// A copy of a document built in memory (a writer's tree) as reading back its serialised text
// (no declaration, empty elements as a start and an end tag) gives it: every element in the
// default namespace in scope at it, adjacent texts joined into one, empty texts left out, the
// names kept in a dictionary as the parser keeps them. Null when the tree holds what that text
// would not give back as it is, or what signing changes in the text before reading it: a
// prefixed name or namespace declaration, a namespace on an attribute or an attribute that
// reads as a declaration, CDATA, comments or other kinds of node, characters XML does not
// allow, or a text of white space with a line break (formatting between tags). The caller
// frees the copy.
_xmlDoc* CopiarComoLida(const _xmlDoc* origem);

// What AjustarComoLida set, so that the tree can be given back as it was.
class TAjusteComoLida {
public:
    // Puts back every element's namespace as it was before the adjustment.
    void Desfazer();

private:
    friend class AjusteNoLugar;
    std::vector<std::pair<_xmlNode*, _xmlNs*>> namespaces_;
};

enum class TResultadoAjuste {
    Ajustada,      // the tree now reads as its text would
    SomenteCopia,  // neighbouring or empty texts: CopiarComoLida can still give the read shape
    Nenhum         // the text path only (as CopiarComoLida would answer null)
};

// Makes a tree built in memory read, in place, as CopiarComoLida's copy would: each element is
// put in the default namespace in scope at it (the change is recorded in ajuste). Texts are
// never joined or dropped: a tree with neighbouring or empty texts is left as it was and
// answered SomenteCopia; whatever CopiarComoLida refuses is left as it was and answered Nenhum.
TResultadoAjuste AjustarComoLida(_xmlDoc* doc, TAjusteComoLida& ajuste);

}  // namespace dfe
