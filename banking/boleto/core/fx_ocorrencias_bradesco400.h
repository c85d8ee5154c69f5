#pragma once

#include <span>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// The CNAB 400 return occurrences, their texts and the remittance movement codes of the layouts
// that issue slips under Bradesco's number while exchanging files under another bank's
// (BICBANCO, the SICOOB agreement). The occurrence table lists code 29 (payer's occurrences)
// last, so that a layout without it takes the table less its last row.
std::span<const CodigoTipo<TFxTipoOcorrencia>> OcorrenciasRetornoBradesco400();
std::span<const CodigoTexto> DescricoesOcorrenciaBradesco400();
// The movement codes are those of HSBC, Banco do Nordeste and Banco Mercantil too.
std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessaBradesco400();

}  // namespace banking
