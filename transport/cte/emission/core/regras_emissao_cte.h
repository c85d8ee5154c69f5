#pragma once

#include "transport/cte/library/conversions/core/conversao_cte.h"

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

#include <QString>

// The rules of the CT-e emission that need no database: the stored model code, the document
// total by year and the delivery times.
namespace transport {

// The component's model of a stored ID_MODELO: 0 CT-e (57), 1 CT-e OS (67); any other code
// raises "Modelo de CT-e inválido no cadastro: %d.".
cte::TModeloCTe ModeloCTeDoCadastro(int Codigo);

// The document total vTotDFe: the service value alone before 2027, with the state IBS, the
// municipal IBS and the CBS from 2027 on. A date not above zero or a negative amount raises.
platform::base::Currency CalcularTotalDocumentoCTe(platform::base::TDateTime Emissao,
                                                   platform::base::Currency Prestacao,
                                                   platform::base::Currency IBSUF,
                                                   platform::base::Currency IBSMun,
                                                   platform::base::Currency CBS);

// A stored delivery time ("hh:mm" or "hh:mm:ss", whatever the locale) as a time of day; any
// other text raises naming the column.
platform::base::TDateTime HoraEntregaCTe(const QString& Texto, const QString& Coluna);

// The text of the component's status for the wait window (empty for the idle states).
QString TextoStatusCTe(cte::TStatusFxCTe Status);

}  // namespace transport
