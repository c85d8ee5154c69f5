#pragma once

#include "platform/report/prepared_report.h"
#include "tools/utilities/labels/core/impressora.h"
#include "tools/utilities/labels/store/bd_etiqueta.h"

#include <functional>

namespace tools::labels {

// Freezes (true) and unfreezes (false) the list's display while a print reads it.
using TCongelarLista = std::function<void(bool)>;

// Raw mode: opens the port, then for each row of the label list, in list order, sends the
// template filled with the product's values once per row of labels its quantity takes, and
// closes the port. The template's first line is checked before anything is sent. On any
// failure the port is closed (a queue's job dropped) and the display unfrozen before the
// error goes on.
void ImprimirEtiquetasTexto(TBD& bd, IImpressora& impressora, const QString& pasta,
                            const QString& porta, const QString& modelo,
                            const TCongelarLista& congelar);

// Report mode: tmpEtiqueta emptied and filled with one row per label (a row of the list
// repeated Quantidade times).
void PrepararEtiquetasRelatorio(TBD& bd, const TCongelarLista& congelar);

// The report layout file filled with tmpEtiqueta (one label per row) and the company query,
// laid out on pages (EImpressoraErro for a layout that cannot be used).
platform::report::PreparedReport PrepararLeiauteEtiquetas(TBD& bd, const QString& arquivo);

}  // namespace tools::labels
