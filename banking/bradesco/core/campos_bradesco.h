#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

#include "banking/cnab/core/campos_layout.h"
#include "platform/base/currency.h"
#include "platform/fxutil/texto.h"

// Field builders of the Bradesco record writers (the shared ones come from campos_layout.h).
namespace banking::bradesco {

using layout::Brancos;
using layout::Documento;
using layout::Escalado;
using layout::Num;
using layout::Valor;
using layout::Zeros;
using platform::fxutil::SomenteNumeros;

// The trimmed text as a whole number, 0 when it is not one.
inline std::int64_t InteiroOuZero(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? n : 0;
}

// The parts joined by single blanks.
inline QString Juntar(std::initializer_list<QString> partes) {
    return QStringList(partes).join(QChar(' '));
}

}  // namespace banking::bradesco
