#pragma once
// The IBS/CBS of a stored RPS: the rule in force for its classification, the IBS/CBS base from
// the RPS values, the calculation, and the sixteen IBS/CBS columns of TB_RPS (for the RPS being
// edited and for a fresh copy inside the clone's transaction).

#include "nfse/rps/core/linha_rps.h"
#include "nfse/rps/core/rtc_nota.h"

#include <QString>

namespace platform::db {
class Connection;
class CachedTable;
}  // namespace platform::db

namespace nfse {

// The rule of the classification (or, for an export of services, the export classification
// "410004" or "410027" with CST "410"), the base and the calculation. Raises
// platform::base::ERecusa for an export classification that is not one, for a rule missing or
// not met; platform::base::EErro for the tax rules' own failures (a value or rate out of range).
// A connection closed at the start is closed again.
TResultadoCalculoRTC CalcularRTCDaNota(
    platform::db::Connection& AConexao, const QString& AIndicadorDestinatario,
    const QString& AClassificacao, bool AExportacao, const QString& ACodigoTributacaoNacional,
    Currency AAjusteComex, Currency AAjustesBase, Currency AValorServicos, Currency ACofinsPropria,
    Currency APISProprio, Currency ADescontoIncondicionado, Currency AISSExcluir,
    platform::base::TDateTime ACompetencia);

// The ISS the IBS/CBS base excludes, by the company's tax regime and the RPS row's ISS.
Currency ValorISSParaBaseRTC(platform::db::Connection& AConexao, const ILinhaRPS& ARPS);

// Sets the sixteen IBS/CBS columns of the row of the TB_RPS cached table (no write).
void GravarDadosRTC(platform::db::CachedTable& ARPS, int ALinha, const TDadosRTCNota& ADados);

// Recomputes and writes the IBS/CBS columns of the copy `ACodigo` inside the caller's
// transaction (base adjustments 0: a copy has no adjustment documents or units). A competence
// before 2026 changes nothing; a missing row raises platform::base::ERecusa "A cópia do RPS não
// está disponível para calcular a RTC.".
void RecalcularRTCDaCopia(platform::db::Connection& AConexao, int ACodigo);

// The sixteen IBS/CBS columns in the order of TDadosRTCNota.
const QStringList& ColunasRTC();

}  // namespace nfse
