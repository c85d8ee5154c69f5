/*
 * Sums the indicator rows of a stored procedure per seller and copies the result for one period
 * into a memory table. The loader takes the statement from the function that builds it, binds the
 * two dates, opens the query and closes it once the rows are copied.
 */
#include "analytics/performance/store/consulta_indicadores_venda.h"

#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace analytics {

QString SQLIndicadoresVenda() {
    return QStringLiteral(
        "SELECT ID_VENDEDOR, NOME_VENDEDOR, MIN(DT_INICIAL) AS DT_INICIAL, MAX(DT_FINAL) AS "
        "DT_FINAL,\r\n"
        "  SUM(VL_TOTAL) AS VL_TOTAL, SUM(QT_CUPONS) AS QT_CUPONS, SUM(QT_PECAS_VENDIDAS) AS "
        "QT_PECAS_VENDIDAS,\r\n"
        "  SUM(PECAS_POR_ATENDIMENTO) AS PECAS_POR_ATENDIMENTO, SUM(VALOR_POR_ATENDIMENTO) AS "
        "VALOR_POR_ATENDIMENTO,\r\n"
        "  SUM(VALOR_MEDIO_VENDEDOR_DIA) AS VALOR_MEDIO_VENDEDOR_DIA, SUM(VENDA_HORA) AS "
        "VENDA_HORA\r\n"
        "FROM PR_INDICADORES_VENDA(:DT_INICIAL, :DT_FINAL)\r\n"
        "GROUP BY ID_VENDEDOR, NOME_VENDEDOR");
}

void CarregarIndicadoresVenda(platform::db::Connection& Conexao, const QDate& Inicio,
                              const QDate& Fim, platform::db::MemoryTable& Destino) {
    platform::db::Query q(Conexao);
    q.SetSQL(SQLIndicadoresVenda());
    q.ParamByName(QStringLiteral("DT_INICIAL")).SetAsDate(Inicio);
    q.ParamByName(QStringLiteral("DT_FINAL")).SetAsDate(Fim);
    q.Open();
    // The copy reads its rows from the open query, so it has to come before the close.
    Destino.CopyFrom(q);
    q.Close();
}

}  // namespace analytics
