#pragma once

#include <QString>
#include <functional>

namespace dfe::nfe {
class TFxNFe;
}
namespace platform::db {
class Connection;
}

namespace tools::xmlexport {

class TTransacaoCorrecao;

// Runs after the history is prepared, right before the commit (tests fail there).
using TAntesDoCommit = std::function<void()>;

// The common first check of both rebuilds, inside their transaction: one note in the reader,
// its own identity valid (key, issuer, environment, signature), the coupon row locked and
// present, its stored XML the same text as the note's, its key and protocol the note's, and the
// coupon active (not cancelled) with status 100 or 150. Raises EExportadorXML with the refusal.
void ConferirRegistroAtual(platform::db::Connection& conexao, TTransacaoCorrecao& transacao,
                           dfe::nfe::TFxNFe& nfe, qint64 idCupom);

// The coupon's items rewritten from its authorised XML in one audited transaction: position n
// of the XML into CFI_IDITEM n (updated or inserted), positions past the XML's items deleted,
// the rows read back against the XML before the commit. Refuses (EExportadorXML, nothing
// changed) whenever it would have to invent a product or a tax classification, or when the row
// or its XML changed. The execution id reaches the history, which does not record it.
void ReconstruirItens(platform::db::Connection& conexao, const QString& xml, qint64 idCupom,
                      const QString& execucao, const TAntesDoCommit& antesDoCommit = {});

// The coupon's payments rewritten from its XML: the methods by their NFC-e payment code (the
// one stored at the same position when the code maps to several), the whole change on payment
// 1, the net checked against the note's total and read back before the commit. Same contract.
void ReconstruirPagamentos(platform::db::Connection& conexao, const QString& xml, qint64 idCupom,
                           const QString& execucao, const TAntesDoCommit& antesDoCommit = {});

}  // namespace tools::xmlexport
