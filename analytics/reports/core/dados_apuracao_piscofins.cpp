/*
 * Puts the product kind and the period into the PIS/Cofins title; TotalPorDia has no effect on it,
 * and an invalid date prints as empty text.
 */
#include "analytics/reports/core/dados_apuracao_piscofins.h"

namespace analytics {

QString TituloApuracaoPisCofins(const TPeriodoApuracaoPisCofins& Periodo) {
    return QString::fromUtf8("%1, PERÍODO DE %2 A %3")
        .arg(Periodo.Monofasicos ? QString::fromUtf8("MONOFÁSICOS") : QStringLiteral("TRIBUTADOS"),
             Periodo.Inicio.toString(QStringLiteral("dd/MM/yyyy")),
             Periodo.Fim.toString(QStringLiteral("dd/MM/yyyy")));
}

}  // namespace analytics
