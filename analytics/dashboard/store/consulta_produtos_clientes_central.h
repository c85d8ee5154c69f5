#pragma once

#include "analytics/dashboard/core/dados_central.h"

#include <QString>

namespace analytics {

// The sales base over the whole history up to today (the period then only picks which sums
// are the period's); made from the base by pinned replacements.
QString SQLHistoricoVendasCentral();

// The products and stock page: stock at cost, stalled, low and expiring products, the best
// sellers, where to act and the replenishment list of the chosen cut.
void LerProdutosCentral(const QString& Definicao, const TFiltroCentral& Filtro,
                        TPaginaCentral& Pagina);
// The customers page: who bought, first purchases, recurring and inactive customers, the best
// customers, the identified share of the sales and the customers of the chosen cut.
void LerClientesCentral(const QString& Definicao, const TFiltroCentral& Filtro,
                        TPaginaCentral& Pagina);

}  // namespace analytics
