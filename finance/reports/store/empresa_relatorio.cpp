/*
 * Fetches the header texts of company 1 for the reports over a connection the caller has already
 * opened.
 */
#include "finance/reports/store/empresa_relatorio.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "platform/db/query.h"

namespace finance {

bool LerEmpresaRelatorio(platform::db::Connection& Conexao, QString& Empresa, QString& Endereco,
                         QString& Numero, QString& Complemento) {
    platform::db::Query q(Conexao);
    q.SetSQL(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO\r\n"
                       "from TBEMPRESA where EMP_IDEMPRESA = 1"));
    q.Open();
    // Taken before the fields are read, since an empty result has no row to read; the caller's
    // strings are assigned only on a hit.
    const bool achou = !q.Eof();
    if (achou) {
        // Positions follow the column order of the select.
        Empresa = VariantParaTexto(q.Fields(0).Value());
        Endereco = VariantParaTexto(q.Fields(1).Value());
        Numero = VariantParaTexto(q.Fields(2).Value());
        Complemento = VariantParaTexto(q.Fields(3).Value());
    }
    q.Close();
    return achou;
}

}  // namespace finance
