/*
 * Two helpers for event requests: one cuts an event's detail group out as an XML document of its
 * own, the other formats times for the log.
 */
#include "transport/shared/webservice/core/envio_evento_transporte.h"

namespace transport::webservice {

QString DetalheDoEvento(const QString& xml, const QString& grupo, const QString& nameSpace) {
    const QString det = dfe::util::SeparaDados(xml, QStringLiteral("detEvento"));
    const QString conteudo = dfe::util::SeparaDados(det, grupo).trimmed();
    // The namespace is written on the group itself, because once cut out it no longer inherits one
    // from its parents.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + QLatin1Char('<') + grupo +
           QStringLiteral(" xmlns=\"") + nameSpace + QStringLiteral("\">") + conteudo +
           QStringLiteral("</") + grupo + QLatin1Char('>');
}

QString DataHoraEvento(platform::base::TDateTime d) {
    // Zero stands for no date and would otherwise be printed as a real day.
    return d == 0 ? QString()
                  : platform::base::TDateTimeToDateTime(d).toString(
                        QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

}  // namespace transport::webservice
