#pragma once

#include <QString>

namespace serviceorders {

// How the workshop order prints its number, documents, phones, postal codes and plates.

// 123 as "000.123": six digits with a dot after the third.
QString NumeroImpressaoOSMecanica(int Numero);
// A CPF or CNPJ by the count of its digits and letters (11 or 14, the alphanumeric CNPJ
// kept); any other text as stored.
QString DocumentoImpressaoOSMecanica(const QString& Documento);
// "(0xx11) 3456.7890" for ten digits, "(0xx11) 98765.4321" for eleven; else as stored.
QString FoneImpressaoOSMecanica(const QString& Fone);
// "12.345-678" for eight digits; else as stored.
QString CEPImpressaoOSMecanica(const QString& CEP);
// The old pattern (three letters, four digits) with its hyphen, "ABC-1234"; a Mercosul plate
// ("ABC1D23") and anything else as stored.
QString PlacaImpressaoOSMecanica(const QString& Placa);

}  // namespace serviceorders
