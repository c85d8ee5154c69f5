#pragma once

#include <QString>

#include "analytics/analyses/core/definicao_analise.h"

namespace analytics {

// The stored text of a definition: one compact ASCII JSON object, keys in a fixed order, the
// dates as ISO 8601 local date-times with the local offset.
QString SerializarDefinicaoAnalise(const TDefinicaoAnalise& Definicao);

// Reads a stored text; the first problem of shape or range raises EArgumentoAnalise with its
// message (a date that does not convert raises platform::base::EConversaoDataHora). Catalogue
// rules are not checked here.
TDefinicaoAnalise DesserializarDefinicaoAnalise(const QString& Texto);

}  // namespace analytics
