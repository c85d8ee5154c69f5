#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace serviceorders {

using platform::base::Currency;

// An installment plan as the editor offers it.
struct TCondicaoParcelamentoOSGeral {
    int Quantidade = 0;           // number of installments
    int Intervalo = 0;            // days between installments
    bool PrimeiraAVista = false;  // the first one paid on the spot
    QString DiferencaNaPrimeira;  // "S": rounding difference in the first, "N": in the last
};

struct TParcelaOSGeral {
    QDate Vencimento;
    Currency Valor;
    bool AVista = false;
};

// The installments of a total under a plan from the given day: equal shares rounded to the
// cent (halves away from zero, 0 when the share is not positive), the difference where the plan
// puts it (nowhere for a flag other than "S" or "N"); the first due today when on the spot,
// else after one interval; each due date on a Sunday moves to the Monday and the next one counts
// from the moved date. Fewer than one installment raises EArgumentException.
QList<TParcelaOSGeral> GerarParcelasOSGeral(const TCondicaoParcelamentoOSGeral& Condicao,
                                            const QDate& Hoje, Currency Total);

inline const QString kParcelamentoSemParcelas =
    QString::fromUtf8("O tipo de parcelamento precisa ter ao menos uma parcela.");

}  // namespace serviceorders
