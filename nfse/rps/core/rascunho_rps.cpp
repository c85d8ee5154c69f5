/*
 * Normalizes the stored recipient indicator in one place, so a blank one and "0" both mean no
 * separate recipient.
 */
#include "nfse/rps/core/rascunho_rps.h"

namespace nfse {

QString IndicadorDestinatarioLido(const QString& armazenado) {
    const QString indicador = armazenado.trimmed();
    return indicador.isEmpty() ? QStringLiteral("0") : indicador;
}

bool DestinatarioSeparado(const QString& indicadorDestinatario) {
    return IndicadorDestinatarioLido(indicadorDestinatario) != QLatin1String("0");
}

}  // namespace nfse
