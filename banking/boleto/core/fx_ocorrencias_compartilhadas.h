#pragma once

#include <span>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// Return occurrence tables that two banks publish alike.
// The CNAB 240 occurrence texts of Banco da Amazônia and CrediSIS.
std::span<const CodigoTexto> TextosRetorno240AmazoniaCrediSIS();
// The kinds of the codes proper to each format, ahead of the group both formats share, in the
// Bradesco and Uniprime returns.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetornoBradesco240();
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetornoBradesco400();

}  // namespace banking
