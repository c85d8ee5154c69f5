#pragma once

#include <QDate>
#include <QString>

namespace analytics {

// Both dates of a period in one rule (the cancelled sales, the commissions).
inline const QString kMsgInformeDatas = QStringLiteral("Informe as datas inicial e final.");

// A date editor's date counts as given when it lies after the day zero of the calendar
// (30/12/1899), as a date-time value above zero.
bool DataInformada(const QDate& Data);

// The frame's period rules, in order: "Informe a data inicial.", "Informe a data final.",
// "A data final deve ser igual ou posterior à inicial." (framework::ERelatorio).
void VerificarPeriodoRelatorio(const QDate& Inicio, const QDate& Fim);

// The Monday of the day's week (Monday to Sunday).
QDate SegundaDaSemana(const QDate& Dia);
// The first and the last day of the month before the day's.
QDate PrimeiroDiaMesAnterior(const QDate& Dia);
QDate UltimoDiaMesAnterior(const QDate& Dia);

}  // namespace analytics
