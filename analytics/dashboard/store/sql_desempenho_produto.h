#pragma once

#include <QDate>

namespace platform::db {
class Query;
}

namespace analytics {

// The statements of the product performance window over the products' sales base (its
// parameters Inicio and FimExclusivo): the first query gets one product's sales per day
// (DT_VENDA, ID_PRODUTO, QT_VENDIDA, VL_TOTAL for :ABC_IDPRODUTO), the second and the third
// its sales per hour (HR_VENDA, ID_PRODUTO, QT_VENDIDA, VL_TOTAL for :Produto).
void PrepararConsultasDesempenhoProduto(platform::db::Query& VendasPeriodo,
                                        platform::db::Query& VendasDia,
                                        platform::db::Query& VendasHora);
// The products' ABC curve of the period on the query, opened; by value or by quantity.
void PrepararCurvaABCDesempenho(platform::db::Query& Consulta, bool PorValor, const QDate& Inicio,
                                const QDate& Fim);

}  // namespace analytics
