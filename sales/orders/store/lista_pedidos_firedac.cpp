#include "sales/orders/store/lista_pedidos_firedac.h"

#include "platform/db/query.h"

namespace sales {

namespace {

// The list's statement for the filters; past the key Marco and at most Limite rows when
// Limite is above zero.
void LerPedidos(platform::db::MemoryTable& Tabela, const TFiltrosManutencaoPedido& Filtros,
                const QString& Definicao, int Limite, int Marco) {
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
    if (Marco > 0) {
        sql += QStringLiteral("and P.ID_PEDIDO > ?\r\n");
        valores << Marco;
    }
    // The key's order lets the server walk the primary key and stop after the batch.
    sql += QStringLiteral("order by P.ID_PEDIDO");
    if (Limite > 0)
        sql += QStringLiteral(" rows %1").arg(Limite);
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

}  // namespace

void ConsultarListaPedidos(platform::db::MemoryTable& Tabela,
                           const TFiltrosManutencaoPedido& Filtros, const QString& Definicao) {
    LerPedidos(Tabela, Filtros, Definicao, 0, 0);
}

bool CarregarLotePedidos(platform::db::MemoryTable& Lote, const TFiltrosManutencaoPedido& Filtros,
                         int Limite, int& Marco, const QString& Definicao) {
    LerPedidos(Lote, Filtros, Definicao, Limite, Marco);
    const int campo = Lote.FieldIndex(QStringLiteral("ID_PEDIDO"));
    if (Lote.RecordCount() > 0 && campo >= 0)
        Marco = Lote.ValueAt(Lote.RecordCount() - 1, campo).toInt();
    Lote.First();
    return Limite > 0 && Lote.RecordCount() == Limite;
}

}  // namespace sales
