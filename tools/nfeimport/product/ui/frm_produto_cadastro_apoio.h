#pragma once

// Helpers the product screen's translation units share: values as the screen shows and
// reads them (the Brazilian format; a point is also taken as the decimal separator).

#include "platform/base/currency.h"

#include <QLocale>
#include <QString>
#include <QVariant>

namespace tools::nfeimport::apoio_tela_produto {

inline const QLocale& Local() {
    static const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    return local;
}

inline QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

inline double Numero(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<platform::base::Currency>())
        return v.value<platform::base::Currency>().ToDouble();
    return v.toDouble();
}

inline QString Moeda(platform::base::Currency c, int decimais = 2) {
    return Local().toString(c.ToDouble(), 'f', decimais);
}

// A typed number as a currency value; null when blank or no number.
inline QVariant LerNumero(const QString& texto) {
    const QString s = texto.trimmed();
    if (s.isEmpty())
        return {};
    bool ok = false;
    double d = Local().toDouble(s, &ok);
    if (!ok)
        d = s.toDouble(&ok);
    return ok ? QVariant::fromValue(platform::base::Currency::FromDoubleBankers(d)) : QVariant();
}

}  // namespace tools::nfeimport::apoio_tela_produto
