/*
 * Maps an authority status code to a situation letter; an unlisted code, 0 included, leaves the
 * CT-e in "A".
 */
#include "transport/cte/tables/core/registros_cte.h"

namespace transport {

QString SituacaoPorCodigoCTe(int Codigo) {
    switch (Codigo) {
        case 100:
        case 150:
            return QStringLiteral("E");
        case 110:
        case 301:
        case 302:
            return QStringLiteral("D");
        default:
            return QStringLiteral("A");
    }
}

}  // namespace transport
