#pragma once

#include <QString>
#include <vector>

#include "framework/startup/store/dtm_conn.h"
#include "invoicing/rules/core/regras_nfsaida.h"
#include "platform/base/currency.h"

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

// The fiscal checks of an outgoing note, run inside the save's transaction and again before a
// send: a billing for future delivery shows no ICMS, a remittance references one authorised
// billing of the same customer and never delivers more than it billed, and a return to a
// supplier fits its purchase. Refusals raise framework::EArgumentException (EDevolucao for the
// return) with the system's text; a billing locked by another save fails at once.
namespace invoicing {

using platform::base::Currency;

struct TQuantidadeEntregaFutura {
    int Produto = 0;
    QString Unidade;
    Currency Quantidade;
};

// The sum of the product in the unit (trimmed, ignoring case).
Currency SomarQuantidadeEntregaFutura(const std::vector<TQuantidadeEntregaFutura>& quantidades,
                                      int produto, const QString& unidade);
// Empty when every line of this note fits what was billed less the other remittances; else the
// message of the first that does not (or of a billing without lines).
void ConferirSaldoEntregaFutura(const std::vector<TQuantidadeEntregaFutura>& faturadas,
                                const std::vector<TQuantidadeEntregaFutura>& outras,
                                const std::vector<TQuantidadeEntregaFutura>& desta,
                                QString& mensagem);
// One entry per row of the table, its current row kept.
void LerQuantidadesEntregaFutura(platform::db::MemoryTable& dados, const QString& campoProduto,
                                 const QString& campoUnidade,
                                 std::vector<TQuantidadeEntregaFutura>& quantidades,
                                 const QString& campoQuantidade);

// The remittance's billing note, locked, with its balance.
void ValidarRemessaEntregaFutura(platform::db::Connection& conexao,
                                 platform::db::MemoryTable& cabecalho,
                                 platform::db::MemoryTable& itens,
                                 platform::db::MemoryTable& referencias);
// Every check of the note, in order; the connection must be in a transaction.
void ValidarRegrasFiscaisNFSaida(platform::db::Connection& conexao,
                                 platform::db::MemoryTable& cabecalho,
                                 platform::db::MemoryTable& itens, bool geraCobranca,
                                 platform::db::MemoryTable& referencias);
// A billing may not be cancelled while an open or emitted remittance references it.
void ValidarCancelamentoFaturamento(const TIdentidadeNFSaida& nota,
                                    const QString& definicao = framework::kDefinicaoConexao);

}  // namespace invoicing
