#pragma once

#include <QString>

#include "platform/base/currency.h"

// The database reads of the outgoing-note item calculation. Each opens its own connection on
// "DtmConn_Firebird" (read committed) and frees it before returning; database errors pass on.
namespace invoicing {

// Whether the CFOP adds the IPI to the ICMS base (TBCFOP.CFOP_IPI_SOMA_BC_ICMS = "S"); false
// for a blank text without reading. A CFOP that is not registered raises
// platform::db::DbError "CFOPTributaIPI: CFOP não cadastrado "<cfop>".".
bool CFOPTributaIPI(const QString& cfop);

// The internal ICMS and poverty-fund rates of a state (TBUF); 0 and 0 for a state without row.
void LerAliquotasInternasUF(const QString& uf, platform::base::Currency& aliquotaICMS,
                            platform::base::Currency& aliquotaFCP);

}  // namespace invoicing
