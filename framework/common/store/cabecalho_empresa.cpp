/*
 * Reads the company data printed at the head of reports, in a tolerant form and in one that throws
 * without the row.
 */
#include "framework/common/store/cabecalho_empresa.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace framework {

TCabecalhoEmpresaRelatorio LerCabecalhoEmpresa(platform::db::Connection& Conexao) {
    TCabecalhoEmpresaRelatorio e;
    platform::db::Query q(Conexao);
    q.Open(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO "
                       "from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // Without a row the result keeps its defaults, and Encontrada stays false. This flag, not an
    // empty name, is what LerCabecalhoEmpresaObrigatorio tests.
    if (!q.Eof()) {
        e.Encontrada = true;
        e.RazaoSocial = q.Fields(0).AsString();
        e.Endereco = q.Fields(1).AsString();
        e.Numero = q.Fields(2).AsString();
        e.Complemento = q.Fields(3).AsString();
    }
    q.Close();
    return e;
}

TCabecalhoEmpresaRelatorio LerCabecalhoEmpresaObrigatorio(platform::db::Connection& Conexao) {
    TCabecalhoEmpresaRelatorio e = LerCabecalhoEmpresa(Conexao);
    if (!e.Encontrada)
        throw EEmpresaNaoEncontrada();
    return e;
}

}  // namespace framework
