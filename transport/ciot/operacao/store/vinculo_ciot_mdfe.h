#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"

// The managed links between a manifest's CIOT lines and the confirmed CIOT operations of the
// system: the selector's lists, the creation of a link, and the checks that keep manifest and
// operation describing the same trip. Except the list and the link creation, every routine runs
// in the transaction the caller has open on the connection and never commits. Refusals are
// platform::base::ERecusa with the system's texts.

namespace transport {

// A link whose commit was not confirmed: the line may or may not have been stored.
class EConfirmacaoVinculoCIOTIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Fills the table on a connection of its own: with Vinculados, every operation with a link line
// (one row per line, "ESTE MDF-e" in VINCULO_ATUAL for the lines of this manifest); otherwise
// the confirmed, unlinked and unreserved operations of an active configuration of the fiscal
// documents' environment whose tractor has the plate (any plate when empty).
void ListarVinculosCIOTDoMDFe(const QString& definicao, platform::db::MemoryTable& tabela,
                              int numero, int serie, bool vinculados, const QString& placa);

// Links a confirmed operation prepared from this open road manifest, in a transaction of its
// own on the editor's connection, after the reuse, divergence and pendency checks.
void GravarVinculoCIOTConfirmado(platform::db::Connection& conexao, int numero, int serie,
                                 std::int64_t operacao);

void ConferirReaproveitamentoCIOT(platform::db::Connection& conexao, int numero, int serie,
                                  const TVinculoCIOT& vinculo);
void ConferirDivergenciasVinculoCIOT(platform::db::Connection& conexao, int numero, int serie,
                                     std::int64_t operacao);
bool MDFeTemVinculoCIOTGerenciado(platform::db::Connection& conexao, int numero, int serie);
// Holds the linked operation rows locked by the caller's transaction until it ends.
void TravarOperacoesCIOTVinculadas(platform::db::Connection& conexao, int numero, int serie);
// Raises the first pending condition of the manifest's managed lines.
void ConferirPendenciasVinculoCIOT(platform::db::Connection& conexao, int numero, int serie);
// The pendency statement (parameters NUMERO and SERIE): the smallest code digit and CIOT.
QString SqlPendenciasVinculoCIOT();

// Tests: runs right before the commit of a link (a relay is armed there to lose the commit's
// answer); empty by default.
void DefinirAntesDeConfirmarVinculoCIOT(std::function<void()> antes);

}  // namespace transport
