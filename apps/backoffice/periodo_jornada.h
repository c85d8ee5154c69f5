#pragma once
// The period the first-day journey's fiscal files are generated for (test builds only): the
// last month that has ended, as SINTEGRA refuses a period ending after today, and no later
// than December 2026, the last year whose EFD ICMS/IPI layout the programs implement. The
// test checks the files' fixed records, which every period has.

#include <QDate>

#include <algorithm>

namespace backoffice::teste {

inline QDate InicioPeriodoJornada() {
    const QDate mesAnterior = QDate::currentDate().addMonths(-1);
    return std::min(QDate(mesAnterior.year(), mesAnterior.month(), 1), QDate(2026, 12, 1));
}

}  // namespace backoffice::teste
