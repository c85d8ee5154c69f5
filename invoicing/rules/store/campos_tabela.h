#pragma once

#include <QString>
#include <QVariant>

#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

// Reading the current row of a draft table by column name: a column the table lacks, or a
// null, reads as zero, the given default or empty text.
namespace invoicing {

inline platform::base::Currency CampoMoeda(const platform::db::MemoryTable& t,
                                           const QString& campo) {
    if (t.FieldIndex(campo) < 0)
        return {};
    const QVariant v = t.Value(campo);
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<platform::base::Currency>())
        return v.value<platform::base::Currency>();
    return platform::base::Currency::FromDoubleBankers(v.toDouble());
}

inline int CampoInteiro(const platform::db::MemoryTable& t, const QString& campo, int nulo) {
    if (t.FieldIndex(campo) < 0)
        return nulo;
    const QVariant v = t.Value(campo);
    return v.isNull() ? nulo : v.toInt();
}

inline QString CampoTexto(const platform::db::MemoryTable& t, const QString& campo) {
    return t.FieldIndex(campo) < 0 ? QString() : t.Value(campo).toString();
}

}  // namespace invoicing
