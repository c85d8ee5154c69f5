#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

#include <QString>

namespace serviceorders {

// The pick lists of the general order editor, each a whole copy of its query (fields named and
// typed as the query's, so an empty table still has them).
struct TCatalogosOSGeral {
    platform::db::MemoryTable& Usuarios;  // active users that are not outside agents ("O")
    platform::db::MemoryTable& Unidades;  // by code
    platform::db::MemoryTable& Produtos;  // active products
    platform::db::MemoryTable& Servicos;  // every service on offer
    platform::db::MemoryTable& Cartoes;   // database order
    platform::db::MemoryTable& Bancos;    // by full description, showing the short name
    platform::db::MemoryTable& Veiculos;  // database order
};

// Fills the seven lists in that order on a connection of its own; a failure stops there (the
// lists filled before keep their rows) and goes on to the caller.
void CarregarListasOrdemServicoGeral(TCatalogosOSGeral Catalogos,
                                     const QString& Definicao = framework::kDefinicaoConexao);
// Products then services, on a connection of their own (the reload when the product register
// changed).
void CarregarProdutosEServicos(platform::db::MemoryTable& Produtos,
                               platform::db::MemoryTable& Servicos,
                               const QString& Definicao = framework::kDefinicaoConexao);
// Every installment plan (PRC_IDPARCELAMENTO, PRC_DESCRICAO, PRC_QUANTPARCELAS, PRC_INTERVALO,
// PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA) by description.
void CarregarCondicoesParcelamento(platform::db::MemoryTable& Destino,
                                   const QString& Definicao = framework::kDefinicaoConexao);

// A product's unit and unit sale price; false when TBPRODUTO has no such product.
bool LerUnidadePrecoProduto(int Produto, QString& Unidade, platform::base::Currency& Preco,
                            const QString& Definicao = framework::kDefinicaoConexao);
// True when the customer exists and its situation is not free ("L").
bool ClienteComRestricao(int Cliente, const QString& Definicao = framework::kDefinicaoConexao);
// The user's maximum discount percentage; 0 for an unknown user or none recorded.
platform::base::Currency DescontoMaximoUsuario(
    int Usuario, const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace serviceorders
