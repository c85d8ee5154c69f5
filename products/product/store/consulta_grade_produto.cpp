/*
 * Maps each TB_PRODUTO_GRADE row to TGradeProduto by column position, so the select list and the
 * member order must change together; a product without rows gives an empty list, and a database
 * error goes on to the caller.
 */
#include "products/product/store/consulta_grade_produto.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace products {

QVector<TGradeProduto> TConsultaGradeProdutoFireDAC::Listar(int CodigoProduto) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicaoConexao);
    QVector<TGradeProduto> r;
    platform::db::Query q(*conexao);
    q.Open(QStringLiteral("select ID_GRADE, ID_PRODUTO, COR, TAMANHO from TB_PRODUTO_GRADE where "
                          "ID_PRODUTO = :PRODUTO"),
           {CodigoProduto});
    while (!q.Eof()) {
        r.append({q.Fields(0).AsLargeInt(), q.Fields(1).AsInteger(), q.Fields(2).AsString(),
                  q.Fields(3).AsString()});
        q.Next();
    }
    q.Close();
    conexao->Close();
    return r;
}

}  // namespace products
