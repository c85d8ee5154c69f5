#pragma once

#include <QString>
#include <ostream>

class QLineEdit;

namespace testsupport {

// A phone field of a window in the table test of the phone editors: the window's name for the
// test's row and the number typed (the area code and eight or nine digits).
struct TCasoTelefoneJanela {
    const char* janela;
    const char* numero;
};
void PrintTo(const TCasoTelefoneJanela& c, std::ostream* os);

// Types the number into the phone editor as a user does: focus, the old text selected and
// deleted, then one key event per digit from the start of the field. Gives the digits the
// editor shows afterwards, the fixed "0xx" before the area code left out, so that a row
// compares them with the number typed.
QString DigitarTelefone(QLineEdit& campo, const QString& numero);

// Types the mobile (the area code and nine digits) as DigitarTelefone does and expects it kept
// whole, shown five and four ("98765.4321").
void EsperarCelularDigitado(QLineEdit& campo, const QString& celular);

}  // namespace testsupport
