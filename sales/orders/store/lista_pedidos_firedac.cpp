#include "sales/orders/store/lista_pedidos_firedac.h"

#include "sales/orders/store/lista_totais_agrupados.h"

namespace sales {

namespace {

// The view's columns in its order, the total a placeholder filled from the grouped read.
const QString kColunasPedido = QStringLiteral(
    "P.ID_PEDIDO, P.SITUACAO, P.ID_CLIENTE, P.ID_USUARIO, P.USUARIO_APELIDO, P.ID_TERCEIRO, "
    "cast(0 as numeric(18, 4)) as VL_PEDIDO, P.DT_CADASTRO, P.OBSERVACAO, "
    "P.CLIENTE_RAZAOSOCIAL, P.CLIENTE_CNPJCPF, P.CLIENTE_ENDERECO, P.CLIENTE_ENDNUMERO, "
    "P.CLIENTE_ENDBAIRRO, P.CLIENTE_ENDCIDADE, P.CLIENTE_ENDUF, P.CLIENTE_ENDCEP, P.TELEFONE, "
    "P.CUPOM_ECF, P.CUPOM_COOCUPOM, P.CUPOM_DTEMISSAO, P.CANC_DATA, P.CANC_USUARIO_APELIDO, "
    "P.ID_NFSAIDASERIE, P.ID_NFSAIDA");

// The list's rows for the filters from VW_PEDIDO without its per-row sum; past the key Marco
// and at most Limite rows when Limite is above zero. The totals (the items not cancelled, as
// the view sums them) come from one read of the same orders' items grouped by order.
void LerPedidos(platform::db::MemoryTable& Tabela, const TFiltrosManutencaoPedido& Filtros,
                const QString& Definicao, int Limite, int Marco) {
    // The filters name the order's columns through P: the view's in the rows' read, the
    // table's (the same names) in the totals' read.
    QString filtros;
    TLeituraListaTotais leitura;
    if (Filtros.Produto >= 1) {
        filtros += QStringLiteral(
            "and exists (select 1 from TB_PEDIDOITEM X where X.ID_PEDIDO = "
            "P.ID_PEDIDO and X.ID_PRODUTO = ?)\r\n");
        leitura.Valores << Filtros.Produto;
    } else {
        FiltrarPeriodoECliente(filtros, leitura, QStringLiteral("P"), Filtros.Inicio, Filtros.Fim,
                               Filtros.Cliente);
        switch (Filtros.Situacao) {
            case TSituacaoFiltroPedido::sfpAbertos:
                filtros += QStringLiteral("and P.SITUACAO = 'A'\r\n");
                break;
            case TSituacaoFiltroPedido::sfpFechados:
                filtros += QStringLiteral("and P.SITUACAO in ('F', 'N', 'V')\r\n");
                break;
            case TSituacaoFiltroPedido::sfpCancelados:
                filtros += QStringLiteral("and P.SITUACAO = 'C'\r\n");
                break;
            case TSituacaoFiltroPedido::sfpTodos:
                break;
        }
    }
    leitura.Chave = QStringLiteral("P.ID_PEDIDO");
    MontarLeituraLote(leitura, QStringLiteral("select %1 from VW_PEDIDO P").arg(kColunasPedido),
                      QStringLiteral("select P.ID_PEDIDO, sum(cast(I.VL_UNITARIO * I.QT_PEDIDA - "
                                     "I.VL_DESCONTO as numeric(18, 4))) from TB_PEDIDO P join "
                                     "TB_PEDIDOITEM I on I.ID_PEDIDO = P.ID_PEDIDO where "
                                     "I.CANCELADO = 'N'"),
                      filtros, Limite, Marco);
    leitura.TotaisItens = QStringLiteral(
        "select I.ID_PEDIDO, sum(cast(I.VL_UNITARIO * I.QT_PEDIDA - I.VL_DESCONTO as "
        "numeric(18, 4))) from TB_PEDIDOITEM I where I.CANCELADO = 'N' and %1\r\ngroup by "
        "I.ID_PEDIDO");
    leitura.ChaveItens = QStringLiteral("I.ID_PEDIDO");
    leitura.ColunaTotal = QStringLiteral("VL_PEDIDO");
    LerListaComTotais(Tabela, leitura, Definicao);
}

}  // namespace

void ConsultarListaPedidos(platform::db::MemoryTable& Tabela,
                           const TFiltrosManutencaoPedido& Filtros, const QString& Definicao) {
    LerPedidos(Tabela, Filtros, Definicao, 0, 0);
}

bool CarregarLotePedidos(platform::db::MemoryTable& Lote, const TFiltrosManutencaoPedido& Filtros,
                         int Limite, int& Marco, const QString& Definicao) {
    LerPedidos(Lote, Filtros, Definicao, Limite, Marco);
    return FecharLote(Lote, QStringLiteral("ID_PEDIDO"), Limite, Marco);
}

}  // namespace sales
