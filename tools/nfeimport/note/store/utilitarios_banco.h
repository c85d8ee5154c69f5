#pragma once

#include <QString>
#include <QVariantList>

namespace platform::db {
class Connection;
class MemoryTable;
class Query;
struct MemoryField;
}  // namespace platform::db

// The importer's small database routines.
namespace tools::nfeimport {

// The largest value of the column plus 1 ("select max(<coluna>) as Maior from <tabela>" and,
// when the condition is not blank, a line "Where <condicao>" whose values are bound); 1 when
// the table or the selection is empty. Table and column are the callers' own names (anything
// else is refused); callers take the key under a reservation of the table.
int ProximaChave(platform::db::Connection& conexao, const QString& coluna, const QString& tabela,
                 const QString& condicao = {}, const QVariantList& valores = {});

// True when TB_PRODUTO_GRADE has a row of the product; false without a query for a blank key.
bool ProdutoTemGrade(platform::db::Connection& conexao, const QString& idProduto);

// A memory table read from a query: when open, read again and put back on the same position
// when the new rows still reach it (else on the first row); when closed, read.
void AtualizarMantendoPosicao(platform::db::MemoryTable& tabela, platform::db::Query& consulta);

// Raises a database error whose message is the pattern ("%1") filled with the field's label.
[[noreturn]] void ErroCampo(const platform::db::MemoryField& campo, const QString& padrao);

}  // namespace tools::nfeimport
