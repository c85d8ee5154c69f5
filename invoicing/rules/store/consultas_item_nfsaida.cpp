#include "invoicing/rules/store/consultas_item_nfsaida.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"

namespace invoicing {

bool CFOPTributaIPI(const QString& cfop) {
    if (cfop.trimmed().isEmpty())
        return false;
    auto c = framework::AbrirConsultaFireDAC(
        QStringLiteral("select CFOP_IPI_SOMA_BC_ICMS from TBCFOP where CFOP_IDCFOP = :CFOP"),
        {cfop});
    if (c->Eof())
        throw platform::db::DbError(
            QStringLiteral("CFOPTributaIPI: CFOP não cadastrado \"%1\".").arg(cfop));
    return c->Fields(0).AsString() == QLatin1String("S");
}

void LerAliquotasInternasUF(const QString& uf, platform::base::Currency& aliquotaICMS,
                            platform::base::Currency& aliquotaFCP) {
    aliquotaICMS = aliquotaFCP = platform::base::Currency();
    auto c = framework::AbrirConsultaFireDAC(
        QStringLiteral("select UF_ICMS, UF_FCP from TBUF where UF_IDUF = :UF"), {uf});
    if (c->Eof())
        return;
    aliquotaICMS = c->Fields(0).AsCurrency();
    aliquotaFCP = c->Fields(1).AsCurrency();
}

}  // namespace invoicing
