/*
 * Builds the product performance window's statements by putting a per-day or per-hour grouping
 * after the products' sales base, and leaves the queries closed for the caller to bind and open.
 */
#include "analytics/dashboard/store/sql_desempenho_produto.h"

#include "platform/db/query.h"
#include "products/reports/store/consulta_curva_abc.h"

namespace analytics {

namespace {

const char* const kPorDia =
    "select DT_VENDA, ID_PRODUTO, sum(QT_VENDIDA) as QT_VENDIDA, sum(VL_TOTAL) as VL_TOTAL\r\n"
    "from VendasProduto\r\n"
    "where ID_PRODUTO = :ABC_IDPRODUTO\r\n"
    "group by DT_VENDA, ID_PRODUTO\r\n"
    "order by DT_VENDA";

// Orders by position because the alias HR_VENDA is also the name of the column the hour is taken
// from.
const char* const kPorHora =
    "select extract(hour from HR_VENDA) as HR_VENDA, ID_PRODUTO, sum(QT_VENDIDA) as "
    "QT_VENDIDA, sum(VL_TOTAL) as VL_TOTAL\r\n"
    "from VendasProduto\r\n"
    "where ID_PRODUTO = :Produto\r\n"
    "group by extract(hour from HR_VENDA), ID_PRODUTO\r\n"
    "order by 1";

}  // namespace

void PrepararConsultasDesempenhoProduto(platform::db::Query& VendasPeriodo,
                                        platform::db::Query& VendasDia,
                                        platform::db::Query& VendasHora) {
    // The line break keeps the base's last word apart from the "select" that follows.
    const QString base = products::SQLVendasProduto() + QStringLiteral("\r\n");
    VendasPeriodo.Close();
    VendasPeriodo.SetSQL(base + QString::fromUtf8(kPorDia));
    VendasDia.Close();
    VendasDia.SetSQL(base + QString::fromUtf8(kPorHora));
    VendasHora.Close();
    // Copied from VendasDia, so this line must come after its SetSQL.
    VendasHora.SetSQL(VendasDia.SQL());
}

void PrepararCurvaABCDesempenho(platform::db::Query& Consulta, bool PorValor, const QDate& Inicio,
                                const QDate& Fim) {
    products::PrepararConsultaCurvaABC(Consulta, PorValor, Inicio, Fim);
}

}  // namespace analytics
