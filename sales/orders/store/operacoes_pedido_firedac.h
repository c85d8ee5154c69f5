#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"

#include <QList>
#include <functional>

namespace sales {

// The operations on stored orders, each in one transaction of its own on a transactional
// connection (no wait: a lock held by another session fails at once). Refusals are DbError or
// EArgumentException with the system's texts; a failed commit raises DbError with the
// operation's "Confira ..." text, CR LF and the database's message. No operation moves stock.

// Cancels an open order: "C" with the server's time stamp and the user.
void CancelarPedido(int Pedido, int Usuario,
                    const QString& Definicao = framework::kDefinicaoConexao);
// Closes open orders ("F"), each checked for stock; any refusal leaves all of them unchanged.
void FecharPedidos(const QList<int>& Pedidos,
                   const QString& Definicao = framework::kDefinicaoConexao);
// The stock check of closing and of the export to a note, inside the caller's transaction: the
// items not cancelled of the orders summed per product, refused on the first product (by code)
// whose balance is unknown or below the sum, unless the company sells without stock. The order
// numbers are bound one by one into a transaction-level temporary table.
void ValidarEstoquePedidos(platform::db::Connection& Conexao, const QList<int>& Pedidos);
// Exports open orders of one customer into one open outgoing note: the note of the first order
// of the list, the items (and grade lines) of the others appended after its last line, the
// totals recomputed; each order then "N" with the note's series and number. Answers the note
// number.
int ExportarPedidosNotaFiscal(const QList<int>& Pedidos,
                              const QString& Definicao = framework::kDefinicaoConexao);
// Exports an open order to an open sale ("V"); no stock check.
void ExportarPedidoVenda(int Pedido, const QString& Definicao = framework::kDefinicaoConexao);
// Creates an order from the customer's open workshop orders listed in the text ("0,15,23").
void ImportarOrdensServicoPedido(int Cliente, int Usuario, const QString& Ordens,
                                 const QString& Definicao = framework::kDefinicaoConexao);

// A step run right before each commit of these operations (none by default): the tests cut
// the server link or hold a second session there.
void DefinirAntesDeConfirmarOperacoesPedido(std::function<void()> Passo);

namespace mensagens_operacoes_pedido {
inline const QString kCancelarAberto =
    QString::fromUtf8("O pedido precisa estar aberto para ser cancelado.");
inline const QString kCancelamentoIndeterminado =
    QString::fromUtf8("Confira a situação do pedido antes de repetir o cancelamento.");
inline const QString kSelecionePedido = QString::fromUtf8("Selecione pelo menos um pedido.");
inline const QString kFecharAberto =
    QString::fromUtf8("O pedido %1 precisa estar aberto para ser fechado.");
inline const QString kFechamentoIndeterminado =
    QString::fromUtf8("Confira a situação dos pedidos antes de repetir o fechamento.");
inline const QString kSemSaldo = QString::fromUtf8(
    "Este produto não possui saldo em estoque:\r\n\r\nPRODUTO: %1-%2\r\nESTOQUE: %3");
inline const QString kExportarAberto =
    QString::fromUtf8("O pedido %1 precisa estar aberto para ser exportado.");
inline const QString kIndisponivel =
    QString::fromUtf8("O pedido %1 não está disponível para exportação.");
inline const QString kPedidoInvalido = QString::fromUtf8("A seleção contém um pedido inválido.");
inline const QString kPedidoRepetido = QString::fromUtf8("A seleção contém um pedido repetido.");
inline const QString kInformeCliente =
    QString::fromUtf8("Informe o cliente dos pedidos antes de exportar.");
inline const QString kMesmoCliente =
    QString::fromUtf8("Selecione pedidos do mesmo cliente para gerar uma única nota fiscal.");
inline const QString kNaoGerouItensPedido =
    QString::fromUtf8("O pedido %1 não gerou itens para a nota fiscal.");
inline const QString kNaoGerouItens =
    QString::fromUtf8("O pedido não gerou itens para a nota fiscal.");
inline const QString kConsolidacao =
    QString::fromUtf8("Não foi possível concluir a consolidação dos itens.");
inline const QString kSemClassificacao = QString::fromUtf8(
    "O produto %1 está sem classificação tributária (cClassTrib).\r\n\r\nEm Cadastros > "
    "Produtos > Produtos, edite o produto. Na aba ICMS, preencha Class. Tributária com o "
    "código aplicável, salve e exporte o pedido novamente.");
inline const QString kSemRegraVigente = QString::fromUtf8(
    "Um dos produtos do pedido está sem regra vigente para a data de emissão da nota.\r\n\r\n"
    "Confira o cClassTrib dos produtos do pedido. Em Cadastros > Fiscal > Nota Fiscal > Regras "
    "da Reforma Tributária, localize a classificação e cadastre a regra aplicável ou corrija "
    "sua vigência. O período deve incluir a data de emissão. Salve a regra e exporte o pedido "
    "novamente.");
inline const QString kConferirNota =
    QString::fromUtf8("Não foi possível conferir a nota fiscal gerada pelo pedido.");
inline const QString kRegistrarExportacaoPedido =
    QString::fromUtf8("Não foi possível registrar a exportação do pedido %1.");
inline const QString kExportacaoIndeterminada =
    QString::fromUtf8("Confira a situação dos pedidos antes de repetir a exportação.");
inline const QString kRegistrarExportacao =
    QString::fromUtf8("Não foi possível registrar a exportação do pedido.");
inline const QString kVendaIndeterminada =
    QString::fromUtf8("Confira se o pedido foi exportado antes de repetir a operação.");
inline const QString kImportacaoIndeterminada =
    QString::fromUtf8("Confira os pedidos gerados antes de repetir a importação.");
}  // namespace mensagens_operacoes_pedido

}  // namespace sales
