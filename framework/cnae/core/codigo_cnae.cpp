#include "framework/cnae/core/codigo_cnae.h"

namespace framework {

QString TextoCodigoCNAE(int codigo) {
    if (codigo <= 99) {
        return QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0'));
    }
    const QString d = QStringLiteral("%1").arg(codigo, 7, 10, QLatin1Char('0'));
    const qsizetype extra = d.size() - 7;  // codes of more than seven digits keep them all
    return d.left(2 + extra) + QLatin1Char('.') + d.mid(2 + extra, 2) + QLatin1Char('-') +
           d.mid(4 + extra, 1) + QLatin1Char('/') + d.mid(5 + extra);
}

}  // namespace framework
