#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "transport/ciot/operacao/core/operacao_ciot.h"

// What each channel accepts before it declares a saved draft. The e-Frete and Pamcard sets
// start with the draft rules; the ANTT set checks everything it needs itself, partly with
// stricter patterns. None raises; a non-empty list stops the declaration.

namespace transport {

// True for an 11-character CPF or a 14-character CNPJ with correct check digits.
using TValidadorDocumentoCIOT = std::function<bool(const QString&)>;
// The suite's CPF/CNPJ check (alphanumeric CNPJ included), by the text's length.
bool DocumentoValidoCIOT(const QString& documento);

QStringList ValidarDeclaracaoANTT(const TRascunhoCIOT& rascunho,
                                  const TComplementosDeclaracaoCIOT& complementos,
                                  const QString& documentoDeclarante,
                                  const TValidadorDocumentoCIOT& validador = DocumentoValidoCIOT);
QStringList ValidarDeclaracaoEFrete(const TRascunhoCIOT& rascunho,
                                    const TComplementosEFreteCIOT& complementos);
QStringList ValidarDeclaracaoPamcard(const TRascunhoCIOT& rascunho,
                                     const TComplementosPamcardCIOT& complementos);

}  // namespace transport
