/*
 * Looks up one product by its code on a connection made for the call, and writes the out values
 * only once a row is found.
 */
#include "serviceorders/general/store/produto_preco_unidade.h"

#include "platform/db/query.h"

namespace serviceorders {

bool LerUnidadePrecoProduto(int Produto, QString& Unidade, platform::base::Currency& Preco,
                            const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(Definicao);
    bool achou = false;
    {
        // The inner block destroys the query before the connection it uses is closed.
        platform::db::Query q(*c);
        q.Open(QStringLiteral("select PROD_IDUNIDADE, PROD_VLRUNITARIO from TBPRODUTO where "
                              "PROD_IDPRODUTO = :PRODUTO"),
               {Produto});
        if (!q.Eof()) {
            achou = true;
            Unidade = q.Fields(0).AsString();
            // A null price is returned as zero.
            Preco = q.Fields(1).IsNull() ? platform::base::Currency() : q.Fields(1).AsCurrency();
        }
        q.Close();
    }
    c->Close();
    return achou;
}

}  // namespace serviceorders
