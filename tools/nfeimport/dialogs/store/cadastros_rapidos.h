#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

// The quick registers of the product screen: a department, a section of a department or a
// brand, each written in one short transaction that reserves its table, so that the next key
// (the highest plus one; sections per department) is never taken twice by two workstations.
// A blank description or a section without department fails the required-field check.
namespace tools::nfeimport {

int CadastrarDepartamento(platform::db::Connection& conexao, const QString& descricao);
int CadastrarSecao(platform::db::Connection& conexao, int departamento, const QString& descricao);
int CadastrarMarca(platform::db::Connection& conexao, const QString& descricao);

}  // namespace tools::nfeimport
