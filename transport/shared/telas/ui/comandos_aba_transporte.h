#pragma once

// What the transport documents' register tabs share in running their commands and keys.

#include <functional>

class QKeyEvent;

namespace framework {
class TfrmBasicaCadastroAba;
}

namespace transport {

// Runs a command of a tab's button: a refusal or a database error becomes the tab's validation
// notice, any other failure the error message.
void ExecutarNaAba(framework::TfrmBasicaCadastroAba& Aba, const std::function<void()>& Comando);

// While a sub-editor is shown inside a tab (a CT-e's paper note, an MDF-e's trailer or toll
// voucher) the unmodified F12 saves it and Esc cancels it; true when the key went to it.
bool TeclaDoSubEditor(framework::TfrmBasicaCadastroAba* SubEditor, const QKeyEvent& Tecla);

}  // namespace transport
