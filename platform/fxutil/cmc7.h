#pragma once

#include <QString>

namespace platform::fxutil {

// The CMC-7 line of a Brazilian cheque: 30 digits in three fields, printed as the 34-character
// band "<" + digits 1-8 + "<" + digits 9-18 + ">" + digits 19-30 + ":".
//   digits 1-3 bank, 4-7 branch, 8 the check digit of digits 9-18;
//   digits 9-11 clearing place, 12-17 cheque number, 18 the cheque's type;
//   digit 19 the check digit of digits 1-7, 20-29 the account, 30 its check digit.
struct TCMC7 {
    QString Banda;    // the 34-character band
    QString Banco;    // band characters 2-4
    QString Agencia;  // band characters 5-8
    QString Numero;   // band characters 14-19
    QString Conta;    // band characters 23-32
};

enum class TResultadoCMC7 {
    Valido,
    QuantidadeInvalida,  // the text does not hold exactly 30 digits
    DigitoInvalido       // a check digit does not match its group
};

// The check digit of a group: the digits multiplied alternately by 1 and 2 (by 2 and 1 when
// ComecaComDois) from the first, a product above 9 counting as the sum of its two digits;
// (10 - sum mod 10) mod 10.
int DigitoCMC7(const QString& Digitos, bool ComecaComDois);

// The band of a text's digits (any other character ignored) with its three check digits
// verified and its fields read.
TResultadoCMC7 LerCMC7(const QString& Texto, TCMC7* Saida = nullptr);

}  // namespace platform::fxutil
