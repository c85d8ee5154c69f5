#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/general/core/fechamento_os_geral.h"

namespace platform::db {
class Connection;
class Query;
}  // namespace platform::db

namespace serviceorders {

// The origin module of everything a general order's closing writes, and its stock marks.
inline const QString kOrigemOSGeral = QStringLiteral("OSGERAL");
inline QString ObservacaoSaidaOS(int Ordem) {
    return QStringLiteral("SAIDA POR OS:") + QString::number(Ordem);
}
inline QString ObservacaoRetornoOS(int Ordem) {
    return QStringLiteral("RETORNO POR OS:") + QString::number(Ordem);
}

// The closing conditions of the order, on a connection of its own on the definition, or on the
// caller's connection inside its transaction. A missing order raises "A ordem de serviço não
// foi encontrada.".
TCondicoesFechamentoOSGeral LerCondicoesFechamento(
    int Ordem, const QString& Definicao = framework::kDefinicaoConexao);
TCondicoesFechamentoOSGeral ConsultarCondicoesFechamento(platform::db::Connection& Conexao,
                                                         int Ordem);

// The order's cash balance: its credits of origin "OSGERAL" minus its other entries.
Currency SaldoCaixaOSGeral(platform::db::Connection& Conexao, int Ordem);
// Opens on the query, per product, the balance of the order's stock marks (exits counted
// positive, everything else negative), only balances other than 0, by product
// (EST_IDPRODUTO, SALDO).
void AbrirSaldoEstoqueOSGeral(platform::db::Query& Consulta, int Ordem);
// True while a payment row of the order links a finance record, or a receivable, card record
// or received cheque of the order's origin exists.
bool PossuiFinanceiroOSGeral(platform::db::Connection& Conexao, int Ordem);
// The number of an outgoing note made from the order that is neither cancelled nor denied; 0
// when there is none.
int NotaSaidaAbertaOSGeral(platform::db::Connection& Conexao, int Ordem);

}  // namespace serviceorders
