#pragma once

#include <span>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// The return occurrence codes both Sofisa layouts read (code 02 on), first code of a kind
// first.
std::span<const CodigoTipo<TFxTipoOcorrencia>> OcorrenciasRetornoSofisa();

// The occurrence texts both Sofisa layouts word alike; each layout words the others itself.
std::span<const CodigoTexto> TextosOcorrenciaSofisa();

}  // namespace banking
