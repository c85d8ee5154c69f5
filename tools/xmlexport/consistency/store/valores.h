#pragma once

#include "platform/base/currency.h"
#include "tools/xmlexport/road/core/passos_roteiro.h"

#include <QString>

namespace tools::xmlexport {

// The position of a payment kind (its tPag code) in the payment summaries and its
// description: the table's eighteen kinds, and every other code (20, 21, 22, 23, 24, 91) as
// "other" (17), under its xPag when not blank, else "Outro", so that no money leaves the
// summaries.
struct TTipoPagamentoResumo {
    int Posicao = 17;
    QString Descricao;
};
TTipoPagamentoResumo TipoPagamentoResumo(const QString& codigoTPag, const QString& xPag);

// The amount as ",#0.00" writes it in the current formats (thousands and decimal separators,
// rounded half away from zero to cents).
QString FormatarMoeda(platform::base::Currency valor);

// The third consistency pass: the period's sold NFC-e read from their XML, their numbers
// compared, items, totals and payments summed and every payment collected into the run's
// payments table; returns the pendencies (number mismatches that count).
int VerificarValores(TContextoRoteiro& contexto);

}  // namespace tools::xmlexport
