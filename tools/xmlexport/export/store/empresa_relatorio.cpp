/*
 * Fetches the single company row that heads the summaries and returns its four texts trimmed.
 */
#include "tools/xmlexport/export/store/empresa_relatorio.h"

#include "platform/db/query.h"

namespace tools::xmlexport {

TEmpresaRelatorio LerEmpresaRelatorio(platform::db::Connection& conexao) {
    platform::db::Query q(conexao);
    q.SetSQL(QStringLiteral(
        "SELECT EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO FROM TBEMPRESA "
        "WHERE EMP_IDEMPRESA = :ID"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(1);
    q.Open();
    TEmpresaRelatorio empresa;
    // A missing row is not an error: the fields keep their default empty strings and the caller
    // receives a blank heading instead of an exception.
    if (!q.Eof()) {
        empresa.RazaoSocial = q.Fields(0).AsString().trimmed();
        empresa.Endereco = q.Fields(1).AsString().trimmed();
        empresa.Numero = q.Fields(2).AsString().trimmed();
        empresa.Complemento = q.Fields(3).AsString().trimmed();
    }
    q.Close();
    return empresa;
}

}  // namespace tools::xmlexport
