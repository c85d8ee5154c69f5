#pragma once

#include <QByteArray>
#include <QString>

#include "transport/cte/library/events/core/evento_cte.h"
#include "transport/shared/events/core/evento_transporte.h"

// The reader of CT-e event texts: the event reply retEventoCTe (results only), a processed
// event procEventoCTe (the request, its signature and, when present, the reply) and a bare
// request eventoCTe. Never raises: a failure gives false and keeps what was read before it.

namespace transport::cte {

// XML: the processed event as received inside a situation reply.
class TRetEventoCTe : public eventos::TRetornoEvento<TInfEvento, TRetInfEvento, QByteArray> {
public:
    // False for an empty or unreadable text; a root of another name reads nothing and is true.
    // Appends to the lists: reading twice into one object doubles them.
    bool LerXml();
};

}  // namespace transport::cte
