#include "tools/nfeimport/dialogs/store/procura_produto.h"

#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace tools::nfeimport {

void ProcurarProdutos(platform::db::Connection& conexao, const QString& termo,
                      platform::db::MemoryTable& tabela) {
    tabela.Close();
    const QString texto = termo.trimmed();
    if (texto.isEmpty())
        return;
    // No supplier: with one the procedure keeps only that supplier's codes and leaves the
    // description out of the search.
    platform::db::Query q(conexao);
    q.SetSQL(QStringLiteral(
        "select S.PROD_IDPRODUTO, P.PROD_ATIVO, P.PROD_DESCRICAO, S.PROD_TERCEIROS, "
        "S.PROD_IDSITTRIBUTARIA, P.PROD_VLRUNITARIO as PROD_VLUNITARIO "
        "from SP_TBPRODUTO_PROCURA(:TERMO, cast(null as integer)) S "
        "join TBPRODUTO P on P.PROD_IDPRODUTO = S.PROD_IDPRODUTO order by S.PROD_IDPRODUTO"));
    // The procedure takes up to 60 characters.
    q.ParamByName(QStringLiteral("TERMO")).SetValue(termo.toUpper().left(60));
    q.Open();
    tabela.CopyFrom(q);
    q.Close();
    if (tabela.IsEmpty()) {
        tabela.Close();
        return;
    }
    const int valor = tabela.FieldIndex(QStringLiteral("PROD_VLUNITARIO"));
    if (valor >= 0)
        tabela.FieldDefRef(valor).displayFormat = QStringLiteral(",#0.00");
}

}  // namespace tools::nfeimport
