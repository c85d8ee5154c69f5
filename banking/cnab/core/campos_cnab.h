#pragma once

#include <QString>
#include <cstdint>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

namespace banking {

// Field fitting of the fixed-width CNAB records. Positions are 1-based everywhere.
//
// Every value first loses its control characters (line breaks included), so that no value
// can start a new record or carry a layout's placeholder mark (layouts use control
// characters for their marks). Text fields are cut to their width; a numeric field whose
// value is longer than the field raises EFxBoleto naming the field, never a silent cut.

// The value without control characters (below 32, and 127).
QString LimparValorCampo(const QString& valor);

// Left-aligned, padded on the right with the fill character (blank: "space-filled"; "0":
// "zero-padded right"), cut to the width.
QString CampoTexto(const QString& valor, int largura, QChar preenchimento = QChar(' '));

// Right-aligned, padded on the left ("0": "zero-filled"; blank: "left-blank"). A longer
// value raises "O campo <campo> excede <largura> posições: <valor>".
QString CampoNumerico(const QString& valor, int largura, const QString& campo,
                      QChar preenchimento = QChar('0'));
QString CampoNumerico(std::int64_t valor, int largura, const QString& campo);
// The same, naming the field by a UTF-8 text that is only converted when an error needs it.
QString CampoNumerico(const QString& valor, int largura, const char* campo,
                      QChar preenchimento = QChar('0'));
QString CampoNumerico(std::int64_t valor, int largura, const char* campo);

// An amount in whole cents (× 100, ties to even), zero-filled; a negative amount raises.
QString CampoValor(platform::base::Currency valor, int largura, const QString& campo);
QString CampoValor(platform::base::Currency valor, int largura, const char* campo);
// Cents of an amount, ties to even.
std::int64_t Centavos(platform::base::Currency valor);
// A floating value × 10^casas rounded to an integer (ties to even), zero-filled.
QString CampoEscalado(double valor, int casas, int largura, const QString& campo);
QString CampoEscalado(double valor, int casas, int largura, const char* campo);

// n blanks, or n zeros. Up to a record's width they share one constant text (no copy is made
// until the text is changed).
QString CampoBrancos(int n);
QString CampoZeros(int n);

// A date by a picture of "dd", "mm", "yy", "yyyy", "hh", "nn" (minutes) and "ss"
// ("ddmmyy", "ddmmyyyy", "hhmmss", "dd/mm/yyyy"); other characters are copied.
QString FormatarDataCnab(platform::base::TDateTime data, const QString& formato);

// An amount as "#,##0.00" with "," for decimals and "." between thousands, whatever the
// process locale (half away from zero): 1234.5 gives "1.234,50".
QString FormatarValorMilhar(platform::base::Currency valor);

// Upper case of the letters a-z only (accented letters are left as they are).
QString MaiusculasAscii(const QString& texto);

// Raises when a record does not have the length its table gives.
void ConferirTamanhoRegistro(const QString& registro, int tamanho, const QString& registroNome);
void ConferirTamanhoRegistro(const QString& registro, int tamanho, const char* registroNome);

}  // namespace banking
