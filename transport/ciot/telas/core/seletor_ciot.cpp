#include "transport/ciot/telas/core/seletor_ciot.h"

#include <QVector>

namespace transport {

QString PadraoBuscaCIOT(const QString& digitado) {
    const QString t = digitado.trimmed();
    return t.isEmpty() ? QString() : QLatin1Char('%') + t + QLatin1Char('%');
}

bool CorrespondeLike(const QString& texto, const QString& padrao) {
    // Greedy matching with one back-tracking point: the last "%" seen and the text position it
    // stands at; enough for "%" and "_" without recursion.
    int t = 0, p = 0;
    int estrela = -1, retorno = 0;
    while (t < texto.size()) {
        if (p < padrao.size() && padrao[p] == QLatin1Char('%')) {
            estrela = p++;
            retorno = t;
        } else if (p < padrao.size() && (padrao[p] == QLatin1Char('_') || padrao[p] == texto[t])) {
            ++p;
            ++t;
        } else if (estrela >= 0) {
            p = estrela + 1;
            t = ++retorno;
        } else {
            return false;
        }
    }
    while (p < padrao.size() && padrao[p] == QLatin1Char('%'))
        ++p;
    return p == padrao.size();
}

}  // namespace transport
