#pragma once
// The sales-order list's query.

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"

#include <QDateTime>

namespace sales {

enum class TSituacaoFiltroPedido {
    sfpTodos = 0,
    sfpAbertos = 1,
    sfpFechados = 2,
    sfpCancelados = 3
};

struct TFiltrosManutencaoPedido {
    QDateTime Inicio;  // invalid: not set
    QDateTime Fim;
    int Cliente = 0;  // 0: any customer
    int Produto = 0;  // an item's product; 0: none
    TSituacaoFiltroPedido Situacao = TSituacaoFiltroPedido::sfpAbertos;
};

// Every column of VW_PEDIDO by number: with a product, every order having an item of it (the
// other filters ignored); otherwise entered from the start day to the end of the last day (both
// given), of the customer, by situation ("Fechados": "F", "N" and "V").
void ConsultarListaPedidos(platform::db::MemoryTable& Tabela,
                           const TFiltrosManutencaoPedido& Filtros,
                           const QString& Definicao = framework::kDefinicaoConexao);
// One batch of the list in key order: at most Limite orders (all when 0) after the key Marco,
// which moves to the batch's last key. True when the batch is full, so more may follow.
bool CarregarLotePedidos(platform::db::MemoryTable& Lote, const TFiltrosManutencaoPedido& Filtros,
                         int Limite, int& Marco,
                         const QString& Definicao = framework::kDefinicaoConexao);
inline constexpr int kLoteListaPedidos = 1000;

}  // namespace sales
