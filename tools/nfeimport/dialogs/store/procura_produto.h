#pragma once

#include <QString>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace tools::nfeimport {

// The products the database's search procedure finds for the term (description, internal
// code, barcode, reference or any supplier's code) with their active flag, description and
// unit value (PROD_VLUNITARIO): PROD_IDPRODUTO, PROD_ATIVO, PROD_DESCRICAO, PROD_TERCEIROS,
// PROD_IDSITTRIBUTARIA, PROD_VLUNITARIO. A blank term, or one that finds nothing, leaves the
// table closed.
void ProcurarProdutos(platform::db::Connection& conexao, const QString& termo,
                      platform::db::MemoryTable& tabela);

}  // namespace tools::nfeimport
