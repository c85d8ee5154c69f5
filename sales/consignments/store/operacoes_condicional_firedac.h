#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QDate>
#include <QString>

namespace sales {

// Passes when the customer's credit limit (0 or null: no limit) covers Valor besides what is
// used: the kept items (price x quantity) of the customer's other open consignments and the
// open balance of its open receivables, the figure of the customer credit window. Otherwise
// DbError "AVISO!!! LIMITE SOLICITADO NÃO ESTÁ DISPONÍVEL." with the limit, the amount used
// with Valor and what is available.
void ValidarLimiteCreditoCondicional(int Cliente, int Codigo, platform::base::Currency Valor,
                                     const QString& Definicao = framework::kDefinicaoConexao,
                                     const QDate& Hoje = QDate::currentDate());

// The product of a scanned code: a 13-character barcode first, then the product code, then a
// reference (lowest code within each); 0 when nothing matches.
int LocalizarProdutoPorCodigo(const QString& Codigo,
                              const QString& Definicao = framework::kDefinicaoConexao);

namespace mensagens_condicional {
inline const QString kLimite = QString::fromUtf8("AVISO!!! LIMITE SOLICITADO NÃO ESTÁ DISPONÍVEL.");
}  // namespace mensagens_condicional

}  // namespace sales
