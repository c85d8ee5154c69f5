#pragma once

#include <QString>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// The value formats of the DANFSe, in the Brazilian number form whatever the locale.

namespace nfse::library::danfse {

using platform::base::Currency;
using platform::base::TDateTime;

// "1.234,56".
QString Numero(Currency valor);
// "R$ 1.234,56"; "-" when not above zero.
QString Moeda(Currency valor);
// "R$ " and the number, zero included.
QString MoedaSempre(Currency valor);
// "5,00%"; "-" when not above zero.
QString Percentual(Currency valor);
// "dd/mm/yyyy" and "dd/mm/yyyy hh:nn:ss"; an unset moment (0) prints empty.
QString Data(TDateTime valor);
QString DataHora(TDateTime valor);
// The first 65 characters and "..." when longer.
QString Nome(const QString& nome);
// Street, number, complement (when there is one) and district, cut at 77 characters with
// "..." when longer.
QString Endereco(const QString& endereco, const QString& numero, const QString& complemento,
                 const QString& bairro);
// The postal code's digits padded to 8 (five digits get "000" on the right, other counts
// zeros on the left) as "99999-999"; no digits print empty.
QString CEP(const QString& cep);
// CNPJ or CPF by the platform's formatter.
QString Documento(const QString& documento);
// Telephone by the platform's formatter.
QString Fone(const QString& fone);

}  // namespace nfse::library::danfse
