#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/base/currency.h"

// Number and text conversions of the SPED line writer. The decimal separator is always the
// comma, whatever the process locale: the file requires it.
namespace tools::sped {

// The value with exactly `decimais` decimals (none when 0 or less), rounded half away from
// zero on its shortest decimal form (so 1.005 counts as 1.005), "-" before negatives, comma,
// no thousands separator. A value that is not finite raises EFxTXTClassErro.
QString FormatarDecimais(double valor, int decimais);

// The amount written with a numeric mask of "0" (digit always written), "#" (digit written
// when significant), "." (where the decimal comma goes) and "," (thousands grouping with "."):
// "#0.00" gives "12,50". The decimals are rounded half away from zero. Other characters of
// the mask are written where they stand, before or after the number.
QString FormatarComMascara(platform::base::Currency valor, const QString& mascara);

// A text value made safe for a delimited line: every occurrence of the delimiter removed and
// every control character (CR, LF, tab and the others) turned into a blank.
QString LimparTextoCampo(const QString& valor, const QString& delimitador);

// Trimming of the line writer: leading and trailing characters with code 32 or less removed.
QString AparaSped(const QString& texto);

// The bytes of the file: Windows-1252 limited to what ISO 8859-1 holds (no byte 0x80-0x9F).
// Typographic quotes, dashes and the ellipsis become their plain look-alikes; any other
// character outside ISO 8859-1 (a control character of 0x80-0x9F included) becomes "?". A
// control character below 0x20 becomes a blank: the line breaks are the writer's.
QByteArray CodificarLinhaSped(const QString& linha);

// Delphi-style message formatting: each %s or %d takes the next argument, "%%" is "%".
QString FormatarMensagem(const QString& formato, const QStringList& argumentos);

}  // namespace tools::sped
