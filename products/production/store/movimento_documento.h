#pragma once

#include "platform/base/currency.h"

#include <QString>

namespace platform::db {
class Connection;
}

namespace products {

// One stock movement of a production order or a butcher routine, in the caller's transaction:
// the type must exist ("Tipo de movimento %d não encontrado."); with Verificar the product's
// balance must cover the quantity ("Não existe estoque suficiente para o produto %d."). The row
// is written from the product view joined with the type, so a third-party or service product
// gets none and no error; a product that got one is marked for synchronisation. Returns
// whether a row was written.
bool LancarEstoqueDocumento(platform::db::Connection& Conexao, int Produto, int Tipo,
                            platform::base::Currency Quantidade, const QString& Usuario,
                            const QString& Terminal, const QString& Observacao, bool Verificar);

// A fractional quantity needs a weighed product ("O produto %d não pode ser fracionado.").
void VerificarFracionamento(platform::db::Connection& Conexao, int Produto,
                            platform::base::Currency Quantidade);

}  // namespace products
