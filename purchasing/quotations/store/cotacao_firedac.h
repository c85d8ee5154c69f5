#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "purchasing/quotations/core/rascunho_cotacao.h"

#include <functional>
#include <memory>

namespace purchasing {

// The quotation writer: one transaction on a transactional connection of its own (read
// committed, no wait). A new quotation is numbered under the lock of the company row from
// SEQ_COTACAO, the generator advanced past the highest stored code when it fell behind; a
// stored one has its header updated. The stored products the edited record no longer names
// are deleted, the others updated by their original product (a count other than 1 refuses the
// save), new ones inserted. A failed commit raises EGravacaoCotacaoIndeterminada.
class TRepositorioCotacao : public IRepositorioCotacao {
public:
    explicit TRepositorioCotacao(const QString& Definicao = framework::kDefinicaoConexao);
    int Gravar(const TRascunhoCotacao& Original, const TRascunhoCotacao& Rascunho) override;

private:
    QString definicao_;
};

std::shared_ptr<IRepositorioCotacao> CriarRepositorioCotacao(
    const QString& Definicao = framework::kDefinicaoConexao);

// A step run right before each commit of the quotation writers (none by default): the tests
// cut the server link there.
void DefinirAntesDeConfirmarCotacao(std::function<void()> Passo);
void ExecutarAntesDeConfirmarCotacao();

// The stored quotation (EDatabaseError "A cotação selecionada não foi localizada." when gone)
// with its products by product code, each item's ProdutoOriginal its stored product.
void CarregarRascunhoCotacao(int Codigo, TRascunhoCotacao& Rascunho,
                             const QString& Definicao = framework::kDefinicaoConexao);
// The products under their minimum stock as new items: the quantity missing to reach the
// minimum in the product's unit, package 1, no remark.
void ItensAbaixoDoMinimo(QList<TItemRascunhoCotacao>& Itens,
                         const QString& Definicao = framework::kDefinicaoConexao);
// The active products (code, description, unit, stock, and PROD_LISTA: "code - description
// (stock)" as the product selector lists them) by description.
void CarregarProdutosCotacao(platform::db::MemoryTable& Tabela,
                             const QString& Definicao = framework::kDefinicaoConexao);
void CarregarTabelasApoioCotacao(platform::db::MemoryTable& Produtos,
                                 platform::db::MemoryTable& Unidades,
                                 const QString& Definicao = framework::kDefinicaoConexao);
// The rows of a query (opened on a connection of its own) copied with their structure.
void CopiarConsultaParaTabela(platform::db::MemoryTable& Tabela, const QString& SQL,
                              const QVariantList& Valores = {},
                              const QString& Definicao = framework::kDefinicaoConexao);
// Deletes a quotation with its products, suppliers and prices; EDatabaseError when it is gone
// or when the commit fails ("Confira a lista de cotações antes de repetir a exclusão.").
void ExcluirCotacao(int Codigo, const QString& Definicao = framework::kDefinicaoConexao);
// The purchase suggestion of the last Meses months as the assembly tab lists it (CODIGO,
// DESCRICAO, QT_ESTOQUE, QT_MINIMO, QT_MAXIMO, QT_PEDIDO 0, UNIDADE, QT_EMBALAGEM);
// EArgumentException "Quantidade de meses inválida. Informe um valor entre 1 e 12." outside 1
// to 12, before any query.
void CarregarSugestaoCotacao(int Meses, platform::db::MemoryTable& Tabela,
                             const QString& Definicao = framework::kDefinicaoConexao);
// The product's last three purchases and sales, each into its table.
void CarregarHistoricoCotacao(int Produto, platform::db::MemoryTable& Compras,
                              platform::db::MemoryTable& Vendas,
                              const QString& Definicao = framework::kDefinicaoConexao);
// The quotations registered from Inicio to Fim (both whole days included), by code.
void ListarCotacoes(platform::db::MemoryTable& Tabela, const QDate& Inicio, const QDate& Fim,
                    const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace purchasing
