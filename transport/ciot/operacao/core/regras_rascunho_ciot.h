#pragma once

#include <QList>
#include <QStringList>

#include "transport/ciot/operacao/core/operacao_ciot.h"

// The rules every CIOT draft passes before it is saved, whatever its channel: form and
// consistency only (patterns, lengths, signs, repeats), never the database or check digits.
// Neither raises; the messages come in the order the user reads them.

namespace transport {

// Of ciCanal, ciModalidade, ciFimPrevisto in that order, those still unsettled.
QList<TCampoInicialRascunhoCIOT> CamposIniciaisPendentesCIOT(const TRascunhoCIOT& rascunho);
QStringList ValidarRascunhoCIOT(const TRascunhoCIOT& rascunho);

// Shared with the channel rules.
inline const QString kPadraoDocumentoCIOT = QStringLiteral("(?:[0-9]{11}|[0-9A-Z]{12}[0-9]{2})");
// The range messages of one point: latitude and longitude given together, within -90..90 and
// -180..180; "rotulo" is "da origem" or "do destino".
void ValidarCoordenadasCIOT(const TCoordenadasCIOT& c, const QString& rotulo,
                            QStringList& mensagens);

}  // namespace transport
