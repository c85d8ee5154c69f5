/*
 * Turns dates that do not count as given into null ones before the frame's period check, and
 * derives the week and month bounds.
 */
#include "analytics/reports/core/periodo_relatorio_vendas.h"

#include "framework/forms/core/periodo_relatorio.h"

namespace analytics {

bool DataInformada(const QDate& Data) {
    return Data.isValid() && Data > QDate(1899, 12, 30);
}

void VerificarPeriodoRelatorio(const QDate& Inicio, const QDate& Fim) {
    framework::VerificarPeriodo(DataInformada(Inicio) ? Inicio : QDate(),
                                DataInformada(Fim) ? Fim : QDate());
}

QDate SegundaDaSemana(const QDate& Dia) {
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday): a Sunday moves back six days, a Monday stays.
    return Dia.addDays(1 - Dia.dayOfWeek());
}

QDate PrimeiroDiaMesAnterior(const QDate& Dia) {
    return QDate(Dia.year(), Dia.month(), 1).addMonths(-1);
}

QDate UltimoDiaMesAnterior(const QDate& Dia) {
    return QDate(Dia.year(), Dia.month(), 1).addDays(-1);
}

}  // namespace analytics
