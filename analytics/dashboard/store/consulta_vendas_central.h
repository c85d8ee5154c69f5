#pragma once

#include "analytics/dashboard/core/dados_central.h"

#include <QString>

namespace analytics {

// The overview (Visao true) or sales page in the sales mode: totals with the previous period,
// the four cards, the daily chart, the department or seller chart and the detail.
void LerVendasCentral(const QString& Definicao, const TFiltroCentral& Filtro, bool Visao,
                      TPaginaCentral& Pagina);
// The sales page in the returns or cancellations mode.
void LerMovimentosCentral(const QString& Definicao, const TFiltroCentral& Filtro,
                          TPaginaCentral& Pagina);
// The company name and the selectors of the page's section (Pagina.Secao), on a reader of its
// own.
void CarregarSeletoresCentral(const QString& Definicao, const TFiltroCentral& Filtro,
                              TPaginaCentral& Pagina);

}  // namespace analytics
