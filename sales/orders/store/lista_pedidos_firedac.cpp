#include "sales/orders/store/lista_pedidos_firedac.h"

#include "platform/db/query.h"

namespace sales {

void ConsultarListaPedidos(platform::db::MemoryTable& Tabela,
                           const TFiltrosManutencaoPedido& Filtros, const QString& Definicao) {
    QString sql = QStringLiteral("select * from VW_PEDIDO P where 1 = 1\r\n");
    QVariantList valores;
    if (Filtros.Produto >= 1) {
        sql += QStringLiteral(
            "and exists (select 1 from TB_PEDIDOITEM I where I.ID_PEDIDO = "
            "P.ID_PEDIDO and I.ID_PRODUTO = ?)\r\n");
        valores << Filtros.Produto;
    } else {
        if (Filtros.Inicio.isValid() && Filtros.Fim.isValid()) {
            sql += QStringLiteral("and P.DT_CADASTRO >= ? and P.DT_CADASTRO < ?\r\n");
            valores << QDateTime(Filtros.Inicio.date(), QTime(0, 0))
                    << QDateTime(Filtros.Fim.date().addDays(1), QTime(0, 0));
        }
        if (Filtros.Cliente > 0) {
            sql += QStringLiteral("and P.ID_CLIENTE = ?\r\n");
            valores << Filtros.Cliente;
        }
        switch (Filtros.Situacao) {
            case TSituacaoFiltroPedido::sfpAbertos:
                sql += QStringLiteral("and P.SITUACAO = 'A'\r\n");
                break;
            case TSituacaoFiltroPedido::sfpFechados:
                sql += QStringLiteral("and P.SITUACAO in ('F', 'N', 'V')\r\n");
                break;
            case TSituacaoFiltroPedido::sfpCancelados:
                sql += QStringLiteral("and P.SITUACAO = 'C'\r\n");
                break;
            case TSituacaoFiltroPedido::sfpTodos:
                break;
        }
    }
    sql += QStringLiteral("order by P.ID_PEDIDO");
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::MemoryTable t;
    {
        platform::db::Query q(*conexao);
        q.SetSQL(sql);
        q.SetParamValues(valores);
        q.Open();
        t.CopyFrom(q);
        q.Close();
    }
    conexao->Close();
    Tabela = std::move(t);
    Tabela.First();
}

}  // namespace sales
