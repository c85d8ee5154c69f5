#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"
#include "sales/consignments/core/condicional.h"

namespace platform::db {
class Query;
}

namespace sales {

// The open consignment with its items by item number, read in one read-only snapshot (loaded
// items carry no grade lines). DbError "A condicional precisa estar aberta para ser alterada."
// when it is not open or not there.
TRascunhoCondicional CarregarCondicional(int Codigo,
                                         const QString& Definicao = framework::kDefinicaoConexao);
// One TB_CONDICIONAL_ITEM row of an open query.
TItemCondicional LerItemCondicional(const platform::db::Query& Consulta);

// The editor's lookup lists: the sellers, the third parties (active users of type "O") and the
// products (active, not for internal consumption, with PROD_PESADO and PROD_BALANCA), the
// same lists the sales orders use.
void CarregarListasCondicional(platform::db::MemoryTable& Vendedores,
                               platform::db::MemoryTable& Terceiros,
                               platform::db::MemoryTable& Produtos,
                               const QString& Definicao = framework::kDefinicaoConexao);
void CarregarListaProdutosCondicional(platform::db::MemoryTable& Produtos,
                                      const QString& Definicao = framework::kDefinicaoConexao);
// The product's grades (ID_GRADE, ID_PRODUTO, COR, TAMANHO, EST_ATUAL, QT_VENDA at 0).
void CarregarGradeProdutoCondicional(platform::db::MemoryTable& Tabela, int Produto,
                                     const QString& Definicao = framework::kDefinicaoConexao);
// True when the customer's situation is "L"; DbError "O cliente selecionado não foi
// encontrado." when there is no such customer.
bool ClienteCondicionalLiberado(int Cliente,
                                const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace sales
