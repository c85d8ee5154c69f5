#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"
#include "sales/quotes/core/orcamento.h"

namespace sales {

// The open quote with its items (by item number), their grade lines and the instalments, read
// in one read-only snapshot. DbError "O orçamento precisa estar aberto para ser editado." when
// the quote is not open (or not there).
TRascunhoOrcamento CarregarOrcamento(int Codigo,
                                     const QString& Definicao = framework::kDefinicaoConexao);

// The instalment plans by description (PRC_IDPARCELAMENTO, PRC_DESCRICAO, PRC_INTERVALO,
// PRC_QUANTPARCELAS, PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA, PRC_JUROS).
void CarregarCondicoesParcelamento(platform::db::MemoryTable& Destino,
                                   const QString& Definicao = framework::kDefinicaoConexao);
// The plan of the row of CarregarCondicoesParcelamento the table is on.
TPlanoParcelamentoOrcamento PlanoDaCondicao(const platform::db::MemoryTable& Condicoes, int Linha);

// The quote's stock rule: it applies only when the company's EMP_VENDESEMESTOQUE_PREVENDA is
// exactly "N" and EMP_VENDESEMESTOQUE is not "S"; then a null balance or one below the quantity
// raises DbError "Produto não possui saldo em estoque.". DbError "Produto não localizado." for
// an unknown product.
void ValidarSaldoItemOrcamento(int Produto, platform::base::Currency Quantidade,
                               const QString& Definicao = framework::kDefinicaoConexao);
// True when the company works with workshop orders (EMP_UTILIZAOS = 2).
bool EmpresaUtilizaOS(const QString& Definicao = framework::kDefinicaoConexao);

namespace mensagens_orcamento {
inline const QString kAbertoEditar =
    QString::fromUtf8("O orçamento precisa estar aberto para ser editado.");
inline const QString kAbertoGravar =
    QString::fromUtf8("O orçamento precisa estar aberto para ser gravado.");
inline const QString kItemFora =
    QString::fromUtf8("O item %1 não está mais no orçamento. Reabra a ficha para conferir.");
inline const QString kMudou =
    QString::fromUtf8("O registro mudou em outra sessão. Atualize a lista e reabra o cadastro.");
inline const QString kGravacaoIndeterminada =
    QString::fromUtf8("Confira o orçamento %1 antes de repetir a gravação.");
inline const QString kProdutoNaoLocalizado = QString::fromUtf8("Produto não localizado.");
inline const QString kSemSaldo = QString::fromUtf8("Produto não possui saldo em estoque.");
}  // namespace mensagens_orcamento

}  // namespace sales
