#pragma once
// The documents that justify amounts taken out of the tax bases of an RPS (materials,
// subcontracted services, reimbursements ...): their checks and their sums for the ISSQN base
// and for the IBS/CBS base.

#include "nfse/rps/core/rascunho_rps.h"

#include <QString>
#include <vector>

namespace nfse {

// The two sums of the documents' applied values.
struct TSomaDocumentosAjusteNFSe {
    Currency ISSQN;   // the ISSQN base adjustment (0 without ISSQN)
    Currency IBSCBS;  // the IBS/CBS base adjustments
};

// The ISSQN-only adjustment codes "2", "5" to "9" and "99" (trimmed).
bool CodigoAjusteSomenteISSQN(const QString& ACodigo);

// The message of the document's first fault (type, values and supplier, origin); empty when
// valid. Never raises.
QString ValidarDocumentoAjuste(const TDocumentoAjusteNFSe& ADocumento);
// Appends to the message, one line per fault ("Documento de ajuste <n>. <text>"), trimmed.
void ValidarDocumentosAjusteRPS(const TRascunhoRPS& ARascunho, QString& AMensagem);
// The ISSQN sum (taken only when the operation has ISSQN, without code "105") and the IBS/CBS
// sum (without the ISSQN-only codes).
TSomaDocumentosAjusteNFSe SomarDocumentosAjuste(
    const std::vector<TDocumentoAjusteNFSe>& ADocumentos, bool ATemISSQN);

}  // namespace nfse
