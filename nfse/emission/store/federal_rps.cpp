/*
 * Fills the caller's structure with the PIS/COFINS columns of one TB_RPS row and tells by its
 * result whether the row exists.
 */
#include "nfse/emission/store/federal_rps.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace nfse {

namespace {

Currency Valor(const platform::db::Field& f) {
    return f.IsNull() ? Currency() : f.AsCurrency();
}

}  // namespace

bool LerDadosFederaisRPS(platform::db::Connection& AConexao, std::int32_t ARPS,
                         TDadosFederaisNFSe& ADados) {
    platform::db::Query q(AConexao);
    // The fields are read by position below, so the order of these columns must match the indexes
    // 0 to 5.
    q.Open(QStringLiteral("select NFSE_CST_PISCOFINS, NFSE_BASE_PISCOFINS, NFSE_ALIQ_PIS,\r\n"
                          "  NFSE_ALIQ_COFINS, NFSE_PIS_PROPRIO, NFSE_COFINS_PROPRIO\r\n"
                          "from TB_RPS where ID_RPS = :ID_RPS"),
           {ARPS});
    // Cleared before the row is looked for, so values of an earlier RPS do not survive a missing
    // row.
    ADados = TDadosFederaisNFSe();
    if (q.Eof())
        return false;
    ADados.CST = q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString();
    ADados.Base = Valor(q.Fields(1));
    ADados.AliqPis = Valor(q.Fields(2));
    ADados.AliqCofins = Valor(q.Fields(3));
    ADados.Pis = Valor(q.Fields(4));
    ADados.Cofins = Valor(q.Fields(5));
    q.Close();
    return true;
}

}  // namespace nfse
