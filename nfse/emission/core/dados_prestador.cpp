/*
 * Picks the DPS series for the environment: a fixed one in production, a checked setting
 * otherwise.
 */
#include "nfse/emission/core/dados_prestador.h"

#include "platform/base/recusa.h"

namespace nfse {

QString SerieDPS(bool AProducao, const QString& ASerieHomologacao) {
    if (AProducao)
        return QStringLiteral("1");
    const QString serie = ASerieHomologacao.trimmed();
    bool ok = false;
    const int valor = serie.toInt(&ok);
    if (serie.size() > 5 || !ok || valor < 1 || valor > 49999)
        throw platform::base::ERecusa(QStringLiteral(
            "Informe uma serie de DPS de homologacao entre 1 e 49999 no config.ini."));
    // toInt also accepts a sign, so "+12" parses as 12 and passes the range check; this loop
    // refuses it.
    for (const QChar c : serie)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw platform::base::ERecusa(
                QStringLiteral("A serie de DPS de homologacao deve conter somente digitos."));
    return serie;
}

}  // namespace nfse
