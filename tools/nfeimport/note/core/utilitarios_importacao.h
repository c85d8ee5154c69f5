#pragma once

#include "dfe/nfe/conversions/core/conversao_nfe.h"

#include <QString>

// Small rules the importer's data module, forms and reading share.
namespace tools::nfeimport {

// True when the text, without surrounding blanks, reads as a number above 0, with the
// Brazilian decimal comma ("12,50") or a decimal point ("12.50"); a text that is no number
// counts as 0.
bool NumeroPositivo(const QString& texto);

// True when the text is a valid GTIN once passed through the Windows code page: a character
// the code page lacks makes it invalid.
bool CodigoBarrasValido(const QString& texto);

// True for the tax-situation key "T" (taxed).
bool Tributado(const QString& situacao);

// The tax-situation key of an item: "S" (service) when the service-list code reads as a number
// above 0; otherwise by the ICMS CST: "I" for 30, 40, 41, 50 and 51, "F" for 60, "T" for any
// other value (an empty or unknown one included).
QString LetraSituacaoTributaria(const QString& cstB, const QString& codigoServico);

// The code letter of an item's ISSQN taxation ("N", "R", "S", "I"); "N" when it has none.
QString CodigoTributacaoISSQN(dfe::nfe::TISSQNcSitTrib tributacao);

}  // namespace tools::nfeimport
