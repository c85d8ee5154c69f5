/*
 * Orders list texts by language rules instead of character codes.
 */
#include "framework/login/core/ordem_lista.h"

#include <QCollator>

namespace framework {

bool PrecedeNaLista(const QString& a, const QString& b) {
    // Built once per thread, since a sort compares many times.
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b) < 0;
}

}  // namespace framework
