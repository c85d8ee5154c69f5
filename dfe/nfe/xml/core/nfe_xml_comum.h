#pragma once

// Small helpers shared by the parts of the NF-e XML writer.

#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/texto.h"

#include <QString>
#include <QVariant>

namespace dfe::nfe::escrita {

// The alert of a group repeated beyond its maximum.
inline QString Ocorrencias(int maximo) {
    return QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") +
           QString::number(maximo);
}

// The digits 0-9 of the text, in order (a phone or a document typed with its mask).
inline QString Digitos(const QString& s) {
    return platform::fxutil::SomenteNumeros(s);
}

// A date-time field's value as the field generator takes it.
inline QVariant Data(platform::base::TDateTime valor) {
    return platform::base::TDateTimeToDateTime(valor);
}

inline bool Positivo(platform::base::Currency c) {
    return c > platform::base::Currency();
}

inline const QString kInvalido = QStringLiteral("Conteúdo inválido");

}  // namespace dfe::nfe::escrita
