#pragma once

#include <QString>

#include "platform/report/report_definition.h"
#include "transport/cte/library/dacte/core/desenho_dacte.h"

// The receipt stubs of the A4 DACTE and the dashed line that parts them from the document.

namespace transport::cte {

class TCTe;

platform::report::Band DivisaoRecibo(const TDesenhoDACTe& g);
// The standard stub: the declaration, the receiver's boxes and the document's number.
platform::report::Band CanhotoPadrao(const TDesenhoDACTe& g, const TCTe& c, const QString& numero);
// The barcode stub; with the summary its lower part moves down by one line's room.
platform::report::Band CanhotoBarra(const TDesenhoDACTe& g, const TCTe& c, const QString& numero,
                                    bool resumo);
// The air stub: the declaration, the carriage terms and the two signature areas.
platform::report::Band CanhotoAereo(const TDesenhoDACTe& g);
// The A5 stub: the declaration, the receiver's boxes, "No " (top, with the dotted cutting
// line under it) or "N° " (bottom) and the number, the series as three digits.
platform::report::Band CanhotoA5(const TDesenhoDACTe& g, const TCTe& c, bool rodape, double altura);

}  // namespace transport::cte
