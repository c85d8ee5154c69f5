#pragma once

namespace platform::db {
class Connection;
}

// The check of a sales return (type "E", finality "D") inside the save's transaction.
namespace invoicing {

class TRascunhoNFSaidaFireDAC;

// The origin of a stored return never changes; the origin document is locked; every line came
// from the origin (or is an unchanged stored line without origin) and its quantity fits the
// balance the other returns of the key left, one line after the other. The note's own stored
// lines do not count against it. Other notes, or a return without a referenced NF-e, pass.
// Refusals raise EDevolucao; a lock held by another save fails at once.
void ValidarDevolucaoVenda(platform::db::Connection& conexao, int serie,
                           TRascunhoNFSaidaFireDAC& original, TRascunhoNFSaidaFireDAC& atual);

}  // namespace invoicing
