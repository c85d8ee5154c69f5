#pragma once

#include <QDate>
#include <QString>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace analytics {

// Each seller's indicators of PR_INDICADORES_VENDA(:DT_INICIAL, :DT_FINAL) per code and name:
// ID_VENDEDOR, NOME_VENDEDOR, the first DT_INICIAL and last DT_FINAL and the sums of VL_TOTAL,
// QT_CUPONS, QT_PECAS_VENDIDAS, PECAS_POR_ATENDIMENTO, VALOR_POR_ATENDIMENTO,
// VALOR_MEDIO_VENDEDOR_DIA and VENDA_HORA.
QString SQLIndicadoresVenda();

// Runs the statement for the period (whole days) on the connection into the table.
void CarregarIndicadoresVenda(platform::db::Connection& Conexao, const QDate& Inicio,
                              const QDate& Fim, platform::db::MemoryTable& Destino);

}  // namespace analytics
