#pragma once

class QLineEdit;

namespace framework {

// The dialog's last field: Enter there confirms at once, as F12 does in the dialog, instead of
// moving on to "Confirmar" first.
void ConfirmarComEnter(QLineEdit* Campo);

}  // namespace framework
