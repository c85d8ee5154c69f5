#pragma once

#include <QString>
#include <QStringList>

namespace banking {

class TFxBoleto;
class TFxTitulo;

// What the CNAB 400 layouts of Banco Fibra and Banco Industrial do Brasil share: the wallets
// given by letter code or number, the nosso-número digit over branch, wallet and number, the
// drawer record "5" and the invoice records "4".

// The wallet number of a title's wallet: "D" and "110" (and "4" where `quatroE110`) are 110,
// "6" and "121" are 121; any other wallet is given back as it is (trimmed).
QString CarteiraLetraOuNumero(const QString& carteira, bool quatroE110);

// The digit over branch, wallet and nosso número with weights 2, 1 from the right, a
// product's digits summed; 10 minus the remainder, 0 for a remainder of 0. A character that is
// not a digit is refused: it would enter the sum by its character code.
QString DigitoAgenciaCarteiraNossoNumero(const QString& texto);

// The drawer record "5" of a title whose drawer has a document (empty otherwise):
// `tipoSacador` at 122-123, the document, the address, CEP, city and state, and `sequencia`.
QString RegistroSacadorAvalista400(TFxBoleto& boleto, const TFxTitulo& titulo,
                                   const QString& tipoSacador, int sequencia);

// The invoice records "4" of a title, three invoices to a record (none without invoices),
// appended to `remessa`, each numbered by its place in the file.
void AnexarRegistrosNotas400(TFxBoleto& boleto, const TFxTitulo& titulo, QStringList& remessa);

}  // namespace banking
