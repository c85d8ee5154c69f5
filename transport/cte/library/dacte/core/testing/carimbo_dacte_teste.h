#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The print stamp the layouts' tests print in the footer: the date and time, the system and
// the user.

namespace transport::teste {

template <class Relatorio>
void CarimbarImpressao(Relatorio& r) {
    r.DataHoraImpressao = QDateTime(QDate(2026, 3, 5), QTime(8, 9, 10));
    r.Sistema = "Retaguarda";
    r.Usuario = "ANA";
}

}  // namespace transport::teste
