#pragma once

#include "transport/cte/tables/core/registros_cte.h"

#include "platform/db/connection.h"

#include <QString>
#include <functional>

// The writers of a CT-e's event history (TB_CTE_EVENTO with its correction items), of the
// cancellation and of the event batch numbers; each in one transaction of its own connection.
namespace transport {

// A step run on the event's connection and transaction, after the event is inserted.
using TPassoEventoCTe = std::function<void(platform::db::Connection&)>;

// Records the event as the next ID_EVENTO of its CT-e (the CT-e row locked), its items in
// order, then the extra step when given; returns the ID_EVENTO given.
qint64 PersistirEventoCTe(const TDadosEventoCTe& Evento, const TPassoEventoCTe& PassoExtra = {});
qint64 GravarEventoCTe(const TDadosEventoCTe& Evento);
// The cancellation event and, in the same transaction, the CT-e marked cancelled with the
// event's protocol and the document's XML (refused when it already was).
qint64 PersistirCancelamentoCTe(const TDadosEventoCTe& Evento, const QString& XMLDocumento);
// The step that marks the CT-e cancelled, on the caller's transaction.
void MarcarCTeCancelado(platform::db::Connection& Conexao, const TDadosEventoCTe& Evento,
                        const QString& XMLDocumento);

// The next event batch number of the issuer's CNPJ, reserved under the company-row lock.
int ReservarLoteEventoCTe(const QString& CNPJ);

}  // namespace transport
