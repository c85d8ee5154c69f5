#pragma once

#include <span>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// The Bradesco layout's return occurrences: the kinds of the codes both formats share and the
// texts of each format's own codes and of the shared ones. Uniprime and MoneyPlus take the rows
// they word alike from them.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetornoComunsBradesco();
std::span<const CodigoTexto> TextosRetornoComunsBradesco();
std::span<const CodigoTexto> TextosRetorno240Bradesco();
std::span<const CodigoTexto> TextosRetorno400Bradesco();

// The remittance movements of the Bradesco layout read back from their codes; Sisprime, Uniprime,
// MoneyPlus and Unicred RS read the same.
std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessaBradesco();
// The CNAB 400 code written for each remittance kind by BOCOM BBM, Sisprime, Uniprime and
// MoneyPlus.
std::span<const CodigoTipo<TFxTipoOcorrencia>> CodigosRemessaBradesco400();

// The CNAB 240 remittance movements that Sulcredi reads and writes, by code; MoneyPlus writes the
// codes 04 to 09 alike.
std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessa240Sulcredi();

}  // namespace banking
