#pragma once

#include <QString>
#include <QVariant>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// Values as the element writer takes them, shared by the NFS-e document writers.

namespace nfse::library::escrita {

inline QVariant Dec(platform::base::Currency c) {
    return QVariant::fromValue(c);
}

// A date; the zero date counts as empty (left out, or an empty element with its alert).
inline QVariant Data(platform::base::TDateTime d) {
    if (d == 0)
        return QVariant(QString());
    return platform::base::TDateTimeToDateTime(d);
}

inline bool Positivo(platform::base::Currency c) {
    return c > platform::base::Currency();
}

// The alert of a list longer than its maximum.
inline QString MensagemMaximo(int maximo) {
    return QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") +
           QString::number(maximo);
}

}  // namespace nfse::library::escrita
