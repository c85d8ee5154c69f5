#pragma once

#include <QString>
#include <QVariant>

#include "platform/fxutil/texto.h"

namespace tools::xmlexport {

// The number in its display mask: 11 characters "***.***.***-**", 14 "**.***.***/****-**",
// 15 "***.***.***/****-**", any other count the 14 positions without punctuation; the
// characters kept are the digits and the upper-case letters (the alphanumeric CNPJ), cut to
// the mask or filled with blanks on the right.
QString MascararCpfCnpj(const QString& texto);

// The user's temporary folder with its trailing "/" (at most 256 characters).
QString PastaTemporaria();

// The characters "0" to "9" of the text, in order.
using platform::fxutil::SomenteNumeros;

// The whole number of a stored value (null as 0) with zeros on the left to the width.
QString NumeroComZeros(const QVariant& valor, int largura);

// The value rounded to the decimals by ABNT NBR 5891 (platform::fxutil::ArredondarAbnt). A
// value within the tolerance of a tie (half of the last kept decimal) counts as that tie, so
// that sums of binary fractions such as 1.2249999997 round as the 1.225 they stand for.
double ArredondarABNT(double valor, int casas, double tolerancia);

// The mask is a folder and a name pattern ("*" any run, "?" one character; "*.*" every
// name), matched without regard to case against the folder's entries (files and folders)
// whose name does not contain "..". Symbolic links are taken as entries of the folder and
// never followed.
bool ExisteArquivoMascara(const QString& mascara);
// Deletes every matching entry (a link itself, never its target); with the option, an entry
// that cannot be deleted raises EExportadorXML "Erro ao apagar: <path>".
void ApagarArquivosMascara(const QString& mascara, bool erroAoFalhar);

}  // namespace tools::xmlexport
