#pragma once

class QLineEdit;

namespace platform::ui {

// Makes a phone editor masked for the area code and eight digits ("(\0\x\x99) 9999.9999;_")
// take eight or nine digits after the area code. With up to eight the number shows as the
// mask has it; a ninth digit typed or set turns it into five and four ("(0xx11) 98765.4321"),
// and taking it away turns it back. The blanks show as spaces. The text read without the
// mask's literals is the digits, as before.
void TelefoneOitoOuNoveDigitos(QLineEdit& campo);

}  // namespace platform::ui
