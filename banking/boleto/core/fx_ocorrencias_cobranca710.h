#pragma once

#include <span>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// The return occurrences of the CNAB 400 layouts with a 710-character detail: Pefisa reads its
// codes and texts as they stand, Fibra reads the same codes, and C6 Bank reads runs of both
// beside codes of its own.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno710();
std::span<const CodigoTexto> TextosRetorno710();
// The remittance movements of C6 Bank, of which Pefisa writes and reads runs.
std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessa710();

}  // namespace banking
