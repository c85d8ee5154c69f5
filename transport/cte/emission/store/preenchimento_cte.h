#pragma once

#include "transport/cte/library/model/core/cte.h"

#include "platform/base/date_time.h"
#include "platform/db/connection.h"

// The fill of one CT-e model from the CT-e tables: identification, kind, complement, delivery,
// the parties, documents carried, values, ICMS, IBS/CBS with the document total by year,
// cargo, insurance, road modal and observations. A failing step raises (platform::base::EErro)
// and leaves the model half filled.
namespace transport {

// Hoje: the day the fill runs (the date of a carried declaration).
void PreencherCTeDoBanco(platform::db::Connection& Conexao, cte::TCTe& CTe, int Numero, int Serie,
                         const QDate& Hoje);

}  // namespace transport
