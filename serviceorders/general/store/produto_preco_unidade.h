#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QString>

namespace serviceorders {

// The unit and the sale price of a product of TBPRODUTO, on a connection of its own; false
// (out values untouched) when the product does not exist.
bool LerUnidadePrecoProduto(int Produto, QString& Unidade, platform::base::Currency& Preco,
                            const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace serviceorders
