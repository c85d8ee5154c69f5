#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

namespace products {

// The company header of the product reports (TBEMPRESA, company 1).
struct TCabecalhoEmpresaRelatorio {
    bool Encontrada = false;
    QString RazaoSocial, Endereco, Numero, Complemento;
};

TCabecalhoEmpresaRelatorio LerCabecalhoEmpresa(platform::db::Connection& Conexao);

// The same, raising "Empresa não encontrada para o cabeçalho do relatório." when the row is
// missing (DbError).
TCabecalhoEmpresaRelatorio LerCabecalhoEmpresaObrigatorio(platform::db::Connection& Conexao);

}  // namespace products
