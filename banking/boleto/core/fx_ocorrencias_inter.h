#pragma once

#include <QString>
#include <span>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// The return occurrences of Banco Inter's CNAB 400 (code and kind; code 07 reads as the simple
// write-off, the partial settlement shares it) and the reason texts by occurrence kind, which
// the BS2 and Vórtx layouts take as they are.
std::span<const CodigoTipo<TFxTipoOcorrencia>> CodigosOcorrenciaInter();
// The reason table of an occurrence kind; empty for a kind without one.
std::span<const CodigoTexto> MotivosInter(TFxTipoOcorrencia tipo);
// The text of a reason; "NN - Outros Motivos" (the code whole) for one the kind does not list.
QString MotivoInter(TFxTipoOcorrencia tipo, int codigo);
// The text of an occurrence kind by the code the layout gives it (its TipoOcorrenciaToCod,
// which falls back to "02"): codes 02, 03, 06 and 07 have the bank's text, every other code an
// empty one. The kind the readers give a code outside the bank's table reads "Outras
// Ocorrências", not the text of the fallback code.
QString DescricaoOcorrenciaInter(TFxTipoOcorrencia tipo, const QString& codigo);
// The remittance movements that the return reads back.
std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessaInter();

}  // namespace banking
