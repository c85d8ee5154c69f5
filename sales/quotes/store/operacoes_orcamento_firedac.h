#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "sales/quotes/core/filtros_orcamento.h"

#include <functional>

namespace sales {

// The quotes of the filters (SP_ORCAMENTO with the text of the situation in SITUACAO), by
// number; the period's end day is included whole. The values are bound, never pasted.
void ListarOrcamentos(platform::db::MemoryTable& Destino,
                      const TFiltrosManutencaoOrcamento& Filtros,
                      const QString& Definicao = framework::kDefinicaoConexao);
// One batch of the list in key order: at most Limite quotes (all when 0) after the key Marco,
// which moves to the batch's last key. True when the batch is full, so more may follow.
bool CarregarLoteOrcamentos(platform::db::MemoryTable& Lote,
                            const TFiltrosManutencaoOrcamento& Filtros, int Limite, int& Marco,
                            const QString& Definicao = framework::kDefinicaoConexao);
inline constexpr int kLoteListaOrcamentos = 500;
// The filter choices: customers (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF,
// CLI_ENDERECO) and vehicles (PLACA, CARRO).
void CarregarFiltrosOrcamento(platform::db::MemoryTable& Clientes,
                              platform::db::MemoryTable& Veiculos,
                              const QString& Definicao = framework::kDefinicaoConexao);
// The mechanics by name (ID_MECANICO, DESCRICAO).
void CarregarListaMecanicos(platform::db::MemoryTable& Destino,
                            const QString& Definicao = framework::kDefinicaoConexao);

// Each operation runs in one no-wait transaction of its own; a refusal rolls it back, and a
// failed commit raises DbError with the operation's "Confira ..." text, CR LF and the
// database's message.
// Cancels an open quote (the update requires "A").
void CancelarOrcamento(int Codigo, const QString& Definicao = framework::kDefinicaoConexao);
// Locks the quote, which must be open, checks the stock of its active items (unless the company
// sells without stock), runs PR_NFSAIDA_IMPORTAR_ORCAMENTO (situation "N") or
// PR_ORCAMENTO_EXPORTAR_PEDIDO ("P") and records the situation.
void ExportarOrcamento(int Codigo, bool ParaNotaFiscal,
                       const QString& Definicao = framework::kDefinicaoConexao);
void ExportarOrcamentoNotaFiscal(int Codigo,
                                 const QString& Definicao = framework::kDefinicaoConexao);
void ExportarOrcamentoPedido(int Codigo, const QString& Definicao = framework::kDefinicaoConexao);
// The workshop order of an open quote with customer and plate (PR_OS_IMPORTAR_ORCAMENTO);
// answers its number. The quote's situation is left as it is.
int GerarOSOrcamento(int Codigo, int Mecanico,
                     const QString& Definicao = framework::kDefinicaoConexao);

// A step run right before each commit of these operations (none by default): the tests cut the
// server link there.
void DefinirAntesDeConfirmarOperacoesOrcamento(std::function<void()> Passo);

namespace mensagens_operacoes_orcamento {
inline const QString kNaoLocalizado =
    QString::fromUtf8("O orçamento selecionado não foi localizado.");
inline const QString kCancelarAberto =
    QString::fromUtf8("O orçamento precisa estar aberto para ser cancelado.");
inline const QString kOperacaoIndeterminada =
    QString::fromUtf8("Confira a situação do orçamento antes de repetir a operação.");
inline const QString kExportarAberto =
    QString::fromUtf8("O orçamento precisa estar aberto para ser exportado.");
inline const QString kSemSaldo = QString::fromUtf8(
    "Este produto não possui saldo em estoque:\r\n\r\nPRODUTO: %1-%2\r\nESTOQUE: %3");
inline const QString kExportacaoNaoRegistrada =
    QString::fromUtf8("Não foi possível registrar a exportação do orçamento.");
inline const QString kMecanico = QString::fromUtf8("Mecânico responsável não informado.");
inline const QString kOSAberto =
    QString::fromUtf8("O orçamento precisa estar aberto para gerar uma Ordem de Serviço.");
inline const QString kCarro = QString::fromUtf8("Carro não informado.");
inline const QString kCliente = QString::fromUtf8("Cliente não informado.");
inline const QString kSemOS =
    QString::fromUtf8("A procedure não retornou a identificação da Ordem de Serviço.");
inline const QString kOSIndeterminada =
    QString::fromUtf8("Confira a Ordem de Serviço %1 antes de repetir a operação.");
}  // namespace mensagens_operacoes_orcamento

}  // namespace sales
