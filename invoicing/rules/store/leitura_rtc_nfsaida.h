#pragma once

#include <memory>

#include "invoicing/rules/core/mono_glp.h"

namespace platform::db {
class Connection;
class Query;
}  // namespace platform::db

// The IBS/CBS snapshots stored with the lines of an outgoing note, as the emission reads them
// on its own connection and transaction.
namespace invoicing {

// The own monophasic tax stored with the LPG line (TBNF_RTC_MONO_PRO); each rate flag tells
// that its column was set.
TFotografiaMonoProprioGLP LerFotografiaMonoProprio(platform::db::Connection& conexao, int serie,
                                                   int nota, int item);
// The monophasic tax withheld earlier on the line (TBNF_RTC_MONO_RET).
TMonoRetidoNF LerMonoRetidoNF(platform::db::Connection& conexao, int serie, int nota, int item);
// The note's lines with their product, fuel code and classification, by line number (opened).
std::unique_ptr<platform::db::Query> AbrirItensRTC(platform::db::Connection& conexao, int serie,
                                                   int nota);

}  // namespace invoicing
