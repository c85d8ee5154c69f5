#pragma once

#include "tools/utilities/labels/store/bd_etiqueta.h"

#include <QString>

namespace tools::labels {

// Prints the report layout file, filled with tmpEtiqueta and the company, on the system
// printer (a print queue) of that name. Raises EImpressoraErro.
void ImprimirLeiauteEtiquetas(TBD& bd, const QString& arquivo, const QString& impressora);

}  // namespace tools::labels
