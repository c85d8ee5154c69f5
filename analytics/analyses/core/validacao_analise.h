#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include "analytics/analyses/core/catalogo_analise.h"
#include "analytics/analyses/core/definicao_analise.h"

namespace analytics {

// Every problem of a definition against the catalogue, in the order the rules find them; an
// empty list is a valid definition. Never raises for a bad definition.
QStringList ValidarDefinicaoAnalise(const TDefinicaoAnalise& Definicao);
// The view's own fields around the definition's messages.
QStringList ValidarVisaoAnalise(const TVisaoAnalise& Visao);
// The filter rules of a view's filters or a panel's global filters; with ValoresObrigatorios
// an asked filter needs its value too.
QStringList ValidarFiltrosAnalise(const TConjuntoAnalise& Conjunto,
                                  const QVector<TFiltroAnalise>& Filtros, bool ValoresObrigatorios);

// Whether a panel's global filter on that field reaches a block of that dataset: the block's
// field filters and compares with the same key type as the panel's.
bool FiltroGlobalAplicavel(const QString& ConjuntoBloco, const QString& Campo);

// The block's definition with the panel's applicable global filters after its own. Raises
// EArgumentoAnalise when the first is no panel or the second is one, or when a global filter
// is unusable (the messages joined by CR LF).
TDefinicaoAnalise PrepararBlocoPainel(const TDefinicaoAnalise& Painel,
                                      const TDefinicaoAnalise& Bloco);

// Reads and validates a stored text; a bad one gives false, a cleared definition and the
// problem (at most 2048 characters) instead of raising.
bool LerDefinicaoAnalise(const QString& Texto, TDefinicaoAnalise& Definicao, QString& Problema);

// A filter's integer code: optional leading minus, decimal digits, inside 32 bits.
bool TentarLerCodigoFiltro(const QString& Texto, qint32& Valor);
// A filter's date as aaaa-mm-dd (a real calendar date).
bool TentarLerDataFiltro(const QString& Texto, QDate& Valor);

// Trimmed as typed values are trimmed everywhere: control characters and spaces at the ends.
QString AparadoAnalise(const QString& texto);

}  // namespace analytics
