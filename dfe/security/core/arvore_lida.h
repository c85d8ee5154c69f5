#pragma once

struct _xmlDoc;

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

}  // namespace dfe
