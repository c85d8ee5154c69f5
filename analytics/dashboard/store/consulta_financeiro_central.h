#pragma once

#include "analytics/dashboard/core/dados_central.h"

#include <QString>

namespace analytics {

// The finance page: the open receivables and payables at today's position (the period and
// the selectors are not used): overdue and next-seven-days balances, the seven days ahead,
// the receivables by delay and the titles of the chosen cut.
void LerFinanceiroCentral(const QString& Definicao, const TFiltroCentral& Filtro,
                          TPaginaCentral& Pagina);

// The common table Titulos (TIPO, CODIGO, PESSOA, DOCUMENTO, VENCIMENTO, SALDO) of the open
// titles, and the condition on it of a finance cut (empty for every open title).
QString SQLTitulosCentral();
QString CondicaoRecorteFinanceiro(const QString& Recorte);

}  // namespace analytics
