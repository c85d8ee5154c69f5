#pragma once

#include <QString>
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
// The remittance kind of one of those movement codes (a new title for another code) and the code
// of a kind, two digits ("01" for a kind without one).
TFxTipoOcorrencia TipoRemessaBradesco400(int codigo);
QString CodigoRemessaBradesco400(TFxTipoOcorrencia tipo);

// The text of a return kind in a layout's tables: "Outras Ocorrências" for other occurrences; the
// text of the kind's code in `tipos`; none for a kind without a code (never the text of "02").
QString DescricaoTipoRetorno(std::span<const CodigoTipo<TFxTipoOcorrencia>> tipos,
                             std::span<const CodigoTexto> textos, TFxTipoOcorrencia tipo);

}  // namespace banking
