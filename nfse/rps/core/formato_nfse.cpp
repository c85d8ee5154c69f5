/*
 * Writes Currency amounts as decimal-comma text, with two fixed decimals or the shortest form.
 */
#include "nfse/rps/core/formato_nfse.h"

namespace nfse {

QString FormatarDuasCasas(platform::base::Currency AValor) {
    return AValor.ToString(2, QLatin1Char(','));
}

QString FormatarDuasCasas(platform::base::Currency AValor, int ALargura) {
    return FormatarDuasCasas(AValor).rightJustified(ALargura, QLatin1Char(' '));
}

QString FormatarCurto(platform::base::Currency AValor) {
    QString texto = AValor.ToString(4, QLatin1Char(','));
    // 100 goes from "100,0000" to "100," and then "100"; the comma stops the loop before the
    // integer zeros.
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char(',')))
        texto.chop(1);
    return texto;
}

}  // namespace nfse
