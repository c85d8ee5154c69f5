#pragma once

#include <QString>

namespace dfe {

// XML Schema patterns are anchored already; libxml2 reads a leading "^" and a trailing "$" as
// literal characters, so a published pattern such as "^0{0,4}\d{1,5}$" refuses every value.
// When the schema or a file it includes or imports from its own folder tree holds such a
// pattern, the set is copied into pastaDestino with those anchors dropped (the published
// files stay as they are) and principal names the copy of the schema; false, with nothing
// copied, when no pattern needs it or an include leaves the schema's folder.
bool CopiarEsquemaSemAncoras(const QString& arquivo, const QString& pastaDestino,
                             QString& principal);

// The text of a schema with the anchors of its pattern values dropped.
QString PadroesSemAncoras(const QString& texto, bool* alterado = nullptr);

}  // namespace dfe
