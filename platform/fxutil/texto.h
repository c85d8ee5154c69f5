#pragma once

#include <QChar>
#include <QString>

namespace platform::fxutil {

// Only the characters 0-9.
QString SomenteNumeros(const QString& texto);
// Only the ASCII letters and digits, case kept.
QString SomenteLetrasENumeros(const QString& texto);
// "The digits" of a CPF or CNPJ: digits and upper-case A-Z (the alphanumeric CNPJ).
QString DigitosDocumento(const QString& texto);
bool ApenasDigitos(const QString& texto);  // false for an empty text
// Only the letters a to z upper-cased; every other character (accented ones too) kept.
QString MaiusculasASCII(const QString& texto);

// The base letter of an accented Latin letter by the Windows-1252 table (À-Æ "A", Ç "C",
// Ø "0", Þ "b", ß "B", ÷ "/", ...); any other character is returned unchanged.
QChar LetraSemAcento(QChar c);
// Accent removal of the fiscal and bank files: each character taken in Windows-1252, accented
// letters to their base letter, then everything except backspace, LF, CR and 32-126 to a blank.
QString RemoverAcentos(const QString& texto);
// Control characters (below 32, and 127) replaced by blanks, so that a value written into a
// fixed-width text file can never split its line.
QString ControlesEmBrancos(const QString& texto);
// Every double blank replaced by one until none is left.
QString ColapsarEspacos(const QString& texto);

// The text normaliser of the address lookups: accents replaced by their base letters, optionally
// every character other than a letter or digit turned into a blank, blanks collapsed, upper case,
// trimmed.
QString NormalizarTexto(const QString& texto, bool somenteLetrasENumeros = false);

// Field fitting: the text padded to n characters with the fill character (on the right for
// text fields, on the left for numeric ones) or cut to its first n characters.
QString AjustarDireita(const QString& texto, int n, QChar preenchimento = QChar(' '));
QString AjustarEsquerda(const QString& texto, int n, QChar preenchimento = QChar('0'));

// Named (HTML 4 Latin-1 and the common typographic ones) and numeric (&#233; &#xE9;) character
// references replaced by their characters; unknown references are left as written.
QString DecodificarEntidadesHtml(const QString& texto);

}  // namespace platform::fxutil
