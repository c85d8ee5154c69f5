#pragma once
// How the purchase entry's editors read and show what is typed: amounts typed as "1.234,56"
// or "1234.56" (0 when empty or not a number), stored amounts, and dates as dd/MM/yyyy.

#include "platform/base/currency.h"
#include "platform/base/valor_digitado.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace purchasing::digitados {

using platform::base::Currency;

inline Currency LerValor(const QString& texto) {
    return platform::base::LerValorDigitado(texto).value_or(Currency());
}

inline QString Formatar(Currency c, int casas = 2) {
    return c.ToString(casas, QLatin1Char(','));
}

inline QVariant ValorDinheiro(Currency c) {
    return QVariant::fromValue(c);
}

inline Currency ComoDinheiro(const QVariant& v) {
    if (v.isNull())
        return Currency();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString()).value_or(Currency());
}

inline QDate LerData(const QString& texto) {
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

inline QString FormatarData(const QVariant& v) {
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace purchasing::digitados
