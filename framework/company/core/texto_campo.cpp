/*
 * Formats a stored value as field text by the runtime type the QVariant holds. Types without a
 * case of their own fall through to QVariant's string conversion.
 */
#include "framework/company/core/texto_campo.h"

#include "platform/base/currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

namespace framework {

namespace {

// The comma test comes first so that zeros of a whole number survive: "100" returns unchanged,
// "12,5000" becomes "12,5" and "10,0000" becomes "10," and then "10".
QString SemZerosFinais(QString texto) {
    if (!texto.contains(QLatin1Char(','))) {
        return texto;
    }
    while (texto.endsWith(QLatin1Char('0'))) {
        texto.chop(1);
    }
    if (texto.endsWith(QLatin1Char(','))) {
        texto.chop(1);
    }
    return texto;
}

}  // namespace

QString TextoCampo(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) {
        return {};
    }
    // Compares the exact type too, because canConvert also accepts types that merely convert to
    // Currency.
    if (valor.canConvert<platform::base::Currency>() &&
        valor.metaType() == QMetaType::fromType<platform::base::Currency>()) {
        return SemZerosFinais(valor.value<platform::base::Currency>().ToString(4));
    }
    switch (valor.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
            // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0,3".
            return QString::number(valor.toDouble(), 'g', 15)
                .replace(QLatin1Char('.'), QLatin1Char(','));
        case QMetaType::QDate:
            return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime: {
            const QDateTime dt = valor.toDateTime();
            // A time of exactly midnight is taken as a date without time.
            return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                            : dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        }
        case QMetaType::QByteArray:
            return QString::fromLatin1(valor.toByteArray().toHex());
        default:
            return valor.toString();
    }
}

}  // namespace framework
