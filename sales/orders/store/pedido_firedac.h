#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"
#include "sales/orders/core/pedido.h"

#include <functional>

namespace sales {

// The stored order with its items (by item number) and their grade lines, read in one
// read-only snapshot. DbError "Pedido %d não encontrado." when there is none. The situation is
// not looked at: the save refuses an order that is not open.
TDadosPedido CarregarPedido(int Codigo, const QString& Definicao = framework::kDefinicaoConexao);

// The customers' list of the order screens (CLI_IDCLIENTE, CLI_SITUACAO, CLI_RAZAOSOCIAL,
// CLI_CNPJCPF, CLI_ENDERECO, SITUACAO; all customers by name). The outgoing invoices own that
// list; the program hands its loader over at start-up.
using TCarregarListaClientesPedido = std::function<void(platform::db::MemoryTable&)>;
void DefinirListaClientesPedido(TCarregarListaClientesPedido Carregar);
// EInvalidOpException when no loader was handed over.
void CarregarListaClientesPedido(platform::db::MemoryTable& Destino);

// Active products not for internal consumption, by description: PROD_IDPRODUTO,
// PROD_QTESTOQUE (entries less exits), PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRUNITARIO,
// PROD_IDSITTRIBUTARIA, PROD_ICMS, PROD_PESADO, PROD_BALANCA and PROD_LISTA (the selector's
// text: the code in six digits, the description and the stock).
void CarregarListaProdutosPedido(platform::db::MemoryTable& Destino,
                                 const QString& Definicao = framework::kDefinicaoConexao);
// Active users of type "O" by name (USU_IDUSUARIO, USU_APELIDO, USU_NOME).
void CarregarListaTerceirosPedido(platform::db::MemoryTable& Destino,
                                  const QString& Definicao = framework::kDefinicaoConexao);
// Every user by nickname (USU_IDUSUARIO, USU_APELIDO): the sellers.
void CarregarListaVendedoresPedido(platform::db::MemoryTable& Destino,
                                   const QString& Definicao = framework::kDefinicaoConexao);
// Sellers, third parties and products in one call.
void CarregarListasPedido(platform::db::MemoryTable& Vendedores,
                          platform::db::MemoryTable& Terceiros, platform::db::MemoryTable& Produtos,
                          const QString& Definicao = framework::kDefinicaoConexao);
// The product's grades by colour, size and code: ID_GRADE, ID_PRODUTO, COR, TAMANHO, EST_ATUAL
// (the grade's stock) and QT_VENDA (numeric 18,4, starting at 0).
void CarregarGradeProdutoPedido(platform::db::MemoryTable& Destino, int Produto,
                                const QString& Definicao = framework::kDefinicaoConexao);

// True when the customer's situation is "L"; DbError when there is no such customer.
bool ClienteLiberado(int Cliente, const QString& Definicao = framework::kDefinicaoConexao);
// Passes when the company sells without stock in pre-sales, or when the product's balance is
// known and at least the quantity; otherwise DbError "Produto sem saldo em estoque.".
void ValidarSaldoItemPedido(int Produto, platform::base::Currency Quantidade,
                            const QString& Definicao = framework::kDefinicaoConexao);

namespace mensagens_pedido {
inline const QString kNaoEncontrado = QString::fromUtf8("Pedido %1 não encontrado.");
inline const QString kClienteNaoEncontrado =
    QString::fromUtf8("O cliente selecionado não foi encontrado.");
inline const QString kSemSaldo = QString::fromUtf8("Produto sem saldo em estoque.");
inline const QString kPrecisaEstarAberto =
    QString::fromUtf8("O pedido precisa estar aberto para ser alterado.");
inline const QString kCabecalhoAlterado =
    QString::fromUtf8("O cabeçalho do pedido foi alterado por outro usuário.");
inline const QString kItensAlterados =
    QString::fromUtf8("Os itens do pedido foram alterados por outro usuário.");
inline const QString kItemAlterado = QString::fromUtf8("O item %1 foi alterado por outro usuário.");
inline const QString kGradeAlterada =
    QString::fromUtf8("A grade do item %1 foi alterada por outro usuário.");
inline const QString kItemDuplicado =
    QString::fromUtf8("O código do item %1 está duplicado no pedido.");
inline const QString kGravacaoIndeterminada =
    QString::fromUtf8("Confira a gravação do pedido antes de tentar novamente.");
}  // namespace mensagens_pedido

}  // namespace sales
