#pragma once

#include "tools/xmlexport/fiscalxml/core/confirmacao_fiscal.h"
#include "tools/xmlexport/road/core/passos_roteiro.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace dfe::nfe {
class TFxNFe;
class TNFe;
}  // namespace dfe::nfe
namespace platform::db {
class Connection;
}

namespace tools::xmlexport {

class TLogTela;

// The commercial fingerprint of a note: a line per item ("ITEM code;qty;unit;value;discount;
// other"), per payment ("PAG form;value") and the change ("TROCO value"), sorted and joined.
QString AssinaturaComercial(const dfe::nfe::TNFe& nota);
// The digits after "<name>:" in the note's infCpl (\b name :\s*([0-9]+)); 0 without them.
int NumeroNoInfCpl(const dfe::nfe::TNFe& nota, const QString& nome);
// A terminal's or the back office's XML loaded into the reader (its list emptied first): false
// for a blank text, one above the size cap or no note read.
bool CarregarXMLRecuperacao(dfe::nfe::TFxNFe& nfe, const QByteArray& xml);
// The reader's note when it holds exactly one.
const dfe::nfe::TNFe* NotaUnicaRecuperacao(dfe::nfe::TFxNFe& nfe);
// Every column exists, tested in order.
bool CamposExistem(platform::db::Connection& conexao, const QString& tabela,
                   const QStringList& campos);

// SEFAZ asked whether the key has that protocol; absent: no confirmation is asked.
using TConfirmadorProtocolo = std::function<bool(const QString& chave, const QString& protocolo)>;
// SEFAZ's answer for a key (raises on a failed query).
using TSituacaoSefaz = std::function<const TConfirmacaoFiscal&(const QString& chave)>;

// What a search keeps from row to row on one terminal connection: the structure found (the
// catalogue does not change during a search) and the three NF-e readers.
struct TCacheBuscaPDV;
struct TCacheBuscaPDVDeleter {
    void operator()(TCacheBuscaPDV* cache) const;
};
std::unique_ptr<TCacheBuscaPDV, TCacheBuscaPDVDeleter> NovoCacheBuscaPDV();

// What one recovery works with.
struct TRecuperacaoPDV {
    platform::db::Connection& Retaguarda;
    platform::db::Connection& PDV;
    QString CNPJ;
    QDate Inicial, Final;
    bool ValidarTotal = true;
    TConfirmadorProtocolo Confirmador;
    // Asked before a sale the terminal does not know is disregarded (see RecuperarXMLDoPDV).
    TSituacaoSefaz Situacao;
    TLogTela& Log;
    // Kept by the search for one terminal connection; none: everything is found per call.
    TCacheBuscaPDV* Cache = nullptr;
};

// Finds the authorised XML of the back-office row in the terminal's database (by key, by
// number and series, by the sale's identity), accepts it only when it names the same note, is
// authorised and matches the sale, has SEFAZ confirm key and protocol and writes it as an
// audited correction (true). A sale the terminal does not know is disregarded as a fiscal
// document only after SEFAZ answered 217 for the row's key (or the local XML's), when one of
// them is valid; an authorised, cancelled or denied answer keeps the row, any other answer
// raises. `mensagem` always holds the outcome.
bool RecuperarXMLDoPDV(const TRecuperacaoPDV& r, qint64 id, QString& mensagem);

}  // namespace tools::xmlexport
