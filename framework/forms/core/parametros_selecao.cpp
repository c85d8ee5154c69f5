/*
 * Keeps a form's non-blank selection texts in the order added and derives batch numbers from a
 * date and time.
 */
#include "framework/forms/core/parametros_selecao.h"

namespace framework {

int TParametrosSelecao::Add(const QString& S) {
    if (S.trimmed().isEmpty()) {
        return Count();
    }
    FItens.append(S);
    return Count() - 1;
}

int GetNumeroLote(const QDateTime& agora) {
    // The largest value, 1299312359 for the last minute of a December in a year 99, still fits a
    // 32-bit int.
    return agora.toString(QStringLiteral("MMyyddhhmm")).toInt();
}

}  // namespace framework
