#pragma once

#include <QString>
#include <QVariant>

#include "dfe/codes/core/conversao.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/texto.h"

// The reductions and value helpers the Pamcard writer's units share.

namespace transport::ciot::pamcard {

// The field types, under the one name all the writer's units use.
using T = dfe::TFxTipoCampo;

// The value of a pair of a table: an expression over the table's source `s`.
#define CIOT_VALOR(expr) [](const auto& s) -> QVariant { return expr; }

constexpr int kSim = 1;
constexpr int kNao = 0;

// Letters and digits, upper-cased (an alphanumeric CNPJ keeps its letters).
inline QString Reduzido(const QString& s) {
    return platform::fxutil::SomenteLetrasENumeros(s).toUpper();
}

inline QString Digitos(const QString& s) {
    return platform::fxutil::SomenteNumeros(s);
}

// Letters and digits in their case.
inline QString Placa(const QString& s) {
    return platform::fxutil::SomenteLetrasENumeros(s);
}

inline QString Flag(bool b) {
    return b ? QStringLiteral("S") : QStringLiteral("N");
}

inline QVariant Data(platform::base::TDateTime d) {
    return platform::base::TDateTimeToDateTime(d);
}

}  // namespace transport::ciot::pamcard
