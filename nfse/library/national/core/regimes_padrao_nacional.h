#pragma once

#include <QString>

#include "nfse/library/model/core/enumerados_nfse.h"

// The national standard's special tax regime codes ("0" to "6" and "9") and their display
// texts, as the national provider converts them.

namespace nfse::library::padrao_nacional {

// Empty for a regime the national standard has no code for.
QString RegimeNacionalParaCodigo(TnfseRegimeEspecialTributacao t);
// The regime of the code ignoring case; retNenhum with ok false when none.
TnfseRegimeEspecialTributacao RegimeNacionalDoCodigo(bool& ok, const QString& s);
// Empty for a regime the national standard has no code for.
QString RegimeNacionalDescricao(TnfseRegimeEspecialTributacao t);

}  // namespace nfse::library::padrao_nacional
