#pragma once

// Display forms of the company's document and of the database version.

#include <QString>

namespace framework {

// The company's CNPJ or CPF as the start page and the about window show it: its digits and
// upper-case letters (the alphanumeric CNPJ; lower-case letters count as upper case),
// punctuated by their number: 11 "***.***.***-**" (CPF), 14 "**.***.***/****-**" (CNPJ),
// 15 "***.***.***/****-**"; any other number is shown as kept, without punctuation.
QString FormatarDocumentoEmpresa(const QString& documento);

// The database version under the mask "9.9.9.9;0;<branco>": its first four digits with a
// point between each two ("2521" gives "2.5.2.1"); missing digits show the blank character
// (a space on the start page and the about window, "_" on the status bar).
QString FormatarVersaoBanco(const QString& versao, QChar branco = QLatin1Char(' '));

}  // namespace framework
