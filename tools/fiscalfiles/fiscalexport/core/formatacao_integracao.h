#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace tools::fiscalexport {

// The field routines of the accounting-integration file. With `separador` set each puts "|"
// in front of its result (the file's separator mode, for reading it by eye).

// The first `largura` characters of a longer text; otherwise the text followed by as many
// `preenchimento` characters as are missing.
QString CompletarDireita(const QString& texto, int largura, QChar preenchimento,
                         bool separador = false);
// With a positive width, the first `largura` characters of a longer text; otherwise as many
// `preenchimento` characters as are missing followed by the text.
QString CompletarEsquerda(const QString& texto, int largura, QChar preenchimento,
                          bool separador = false);
// The date through the mask (dd, mm, yyyy or yy, in any case; other characters as they are);
// an empty or blank mask means "yyyymmdd". An invalid date is the date type's zero,
// 30/12/1899.
QString FormatarData(const QString& mascara, const QDate& data, bool separador = false);
// The decimal digits of the value (a leading "-" when negative) through CompletarEsquerda:
// the padding stands in front of the sign.
QString FormatarInteiro(std::int64_t valor, int largura, QChar preenchimento,
                        bool separador = false);
// The amount (four decimals) rounded half away from zero to `decimais` places, times ten to
// that power, as a whole 64-bit number through FormatarInteiro.
QString FormatarDecimalFixo(int largura, int decimais, QChar preenchimento,
                            platform::base::Currency valor, bool separador = false);

// The zero of the date type, written for a null date.
inline QDate DataZero() {
    return QDate(1899, 12, 30);
}

}  // namespace tools::fiscalexport
