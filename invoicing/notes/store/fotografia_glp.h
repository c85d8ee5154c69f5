#pragma once

#include <QDate>
#include <QString>

#include "invoicing/rules/core/mono_glp.h"

namespace platform::db {
class Connection;
class MemoryTable;
class Query;
}  // namespace platform::db

// The monophasic snapshot of liquefied petroleum gas (ANP 210203001, classification "620001"):
// the inputs of the own tax as the rule in force on the date of issue gives them, and the tax
// computed from them, stored once per line (TBNF_RTC_MONO_PRO) so that the NF-e is filled from
// exactly what was computed at the save. Refusals are framework::EInvalidOpException (the
// calculation's own refusals are ERegraMonofasico).
namespace invoicing {

// The line fields read are those of TBNFSAIDAITEM (NFSI_QUANTIDADE, NFSI_TRIB_QT,
// NFSI_TRIB_UNID, NFSI_IDUNIDADE and the values SP_NFE_RTC_ITEM_PREVIA takes), on the current
// row of `linha`.

// The IBS/CBS base of the line on the date, by SP_NFE_RTC_ITEM_PREVIA.
Currency BaseIBSCBSGLP(platform::db::Query& consulta, const platform::db::MemoryTable& linha,
                       const QDate& data);
// The inputs of the own tax of the line and its taxable unit.
void CalcularFotografiaGLP(platform::db::Query& consultaBase, platform::db::Query& consultaRegra,
                           const platform::db::MemoryTable& linha, TMonoProprioGLP& dados,
                           QString& unidade, const QDate& data);
// The same on queries of its own (the item editor's preview).
void PreverFotografiaGLP(platform::db::Connection& conexao, const platform::db::MemoryTable& linha,
                         QString& unidade, TMonoProprioGLP& dados, const QDate& data);
// Writes the snapshot of every LPG line of the note that has none yet; the connection must be
// in a transaction. A line keeps its first snapshot.
void GravarFotografiasMonofasicas(platform::db::Connection& conexao, int serie, int numero);

}  // namespace invoicing
