#pragma once

#include <QDate>
#include <QString>

namespace analytics {

inline const QString kDatasIndicadores =
    QString::fromUtf8("Informe as duas datas em ordem crescente.");

// The period of the sales indicators: framework::EArgumentException kDatasIndicadores when
// the start is empty, the end is empty or the start is after the end.
void ValidarPeriodoIndicadores(const QDate& Inicio, const QDate& Fim);

// The footer of "Peças/Atendimento": "0" without sales; otherwise the pieces over the sales,
// rounded to two decimals by ABNT NBR 5891 (ties within 0.00001 to the even digit), written
// with as many decimals as it needs up to two, the comma as separator and no thousands
// separator: 20 pieces in 7 sales "2,86", 5 in 2 "2,5".
QString TextoPecasPorAtendimento(double Atendimentos, double Pecas);

}  // namespace analytics
