#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "products/search/store/busca_produto.h"

#include <QString>
#include <QVector>

namespace serviceorders {

// The reads of the workshop order editor. Each opens its own connection on the definition
// and frees it; the query-taking ones run on the query's connection.

// Opens the text, fetches every row and copies structure and rows into the table (emptied
// first), then closes the query.
void CopiarConsultaParaTabela(platform::db::Query& Consulta, platform::db::MemoryTable& Tabela,
                              const QString& SQL);
// PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO of the four catalogues: the active goods,
// the services, the goods of third parties and the services of third parties.
void CarregarCatalogosOSMecanica(platform::db::Query& Consulta, platform::db::MemoryTable& Produtos,
                                 platform::db::MemoryTable& Servicos,
                                 platform::db::MemoryTable& ProdutosTerceiros,
                                 platform::db::MemoryTable& ServicosTerceiros);
// ID_MECANICO, DESCRICAO of TB_MECANICO by name, then code.
void CarregarMecanicos(const QString& Definicao, platform::db::MemoryTable& Mecanicos);
// The four catalogues on a connection of their own.
void AtualizarCatalogosOSMecanica(const QString& Definicao, platform::db::MemoryTable& Produtos,
                                  platform::db::MemoryTable& Servicos,
                                  platform::db::MemoryTable& ProdutosTerceiros,
                                  platform::db::MemoryTable& ServicosTerceiros);
// Units (by code), mechanics and the four catalogues on one connection.
void CarregarListasFichaOSMecanica(const QString& Definicao, platform::db::MemoryTable& Unidades,
                                   platform::db::MemoryTable& Mecanicos,
                                   platform::db::MemoryTable& Produtos,
                                   platform::db::MemoryTable& Servicos,
                                   platform::db::MemoryTable& ProdutosTerceiros,
                                   platform::db::MemoryTable& ServicosTerceiros);
// True with the description of the registered vehicle of the plate.
bool DescricaoVeiculoPlaca(const QString& Placa, QString& Descricao,
                           const QString& Definicao = framework::kDefinicaoConexao);
// The distinct products a typed reference names, restricted to the kind (no order imposed).
QVector<int> ProcurarProdutosReferencia(const QString& Referencia, products::TTipoProdutoBusca Tipo,
                                        const QString& Definicao = framework::kDefinicaoConexao);
// True when the product exists, with its description and whether it is active.
bool LerDescricaoProduto(int Produto, QString& Descricao, bool& Ativo,
                         const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace serviceorders
