#pragma once
// The period the first-day journey's fiscal files are generated for (test builds only): the
// last month that has ended, as SINTEGRA refuses a period ending after today. The EFD ICMS/IPI
// programs implement the layouts up to 2026 and refuse a later period: the journey checks that
// refusal with a period of 2027, and generates the file only for a period they cover. The test
// checks the files' fixed records, which every period has.

#include <QDate>

namespace backoffice::teste {

inline QDate InicioPeriodoJornada() {
    const QDate mesAnterior = QDate::currentDate().addMonths(-1);
    return QDate(mesAnterior.year(), mesAnterior.month(), 1);
}

// The last year whose EFD ICMS/IPI layout the programs implement.
inline constexpr int kUltimoAnoLeiauteEfdIcmsIpi = 2026;

// The journey's EFD ICMS/IPI file is generated only for a period its layouts cover.
inline bool JornadaGeraEfdIcmsIpi() {
    return InicioPeriodoJornada().year() <= kUltimoAnoLeiauteEfdIcmsIpi;
}

// The text the program shows for a period of a year it implements no layout of.
inline const QString kRecusaLeiauteEfdIcmsIpi =
    QStringLiteral("Versão do layout não implementada!");

}  // namespace backoffice::teste
