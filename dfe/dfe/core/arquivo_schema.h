#pragma once

#include <QString>

namespace dfe {

class TFxDFe;

// The schema file of a base name at exactly that version in the component's schema folder: the
// folder's file whatever its case, else the name as written joined to the folder (the validator
// then names the missing file); empty for version 0.
QString ArquivoSchemaVersao(TFxDFe& componente, const QString& nomeBase, double versao);

}  // namespace dfe
