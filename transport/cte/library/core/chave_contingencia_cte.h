#pragma once

#include <QString>

#include "transport/cte/library/model/core/cte.h"

// The 36-character contingency key that a DACTE issued in contingency prints as its second
// barcode: the taker's state, the emission kind, the taker's document, the service value in
// cents, whether there is own ICMS and ICMS due to another state, the day of emission and a
// check digit. The CT-e component's GerarChaveContingencia gives this.

namespace transport::cte {

QString GerarChaveContingenciaCTe(const TCTe& cte);
// The check digit of the contingency key over a text (from its first pair of digits on):
// weights 4, 3, 2, 9 ... 2 from the left; 11 minus the sum modulo 11, 0 for a remainder of 0 or 1.
int DigitoChaveContingenciaCTe(const QString& texto);

}  // namespace transport::cte
