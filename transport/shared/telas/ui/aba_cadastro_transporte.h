#pragma once

// What the transport documents' register tabs share: their name and title, the running of their
// commands and a sub-editor's keys.

#include <QString>

#include <functional>

class QCloseEvent;
class QKeyEvent;
class QVBoxLayout;

namespace framework {
class TfrmBasicaCadastroAba;
}

namespace transport {

// Names the tab, gives it the title (the window's and the title bar's, without the record's code)
// and returns the column of its page.
QVBoxLayout* ColunaDaAba(framework::TfrmBasicaCadastroAba& Aba, const QString& Nome,
                         const QString& Titulo);

// Runs a command of a tab's button: a refusal or a database error becomes the tab's validation
// notice, any other failure the error message; true when the command ran through.
bool ExecutarNaAba(framework::TfrmBasicaCadastroAba& Aba, const std::function<void()>& Comando);

// While a sub-editor is shown inside a tab (a CT-e's paper note, an MDF-e's trailer or toll
// voucher) the unmodified F12 saves it and Esc cancels it; true when the key went to it.
bool TeclaDoSubEditor(framework::TfrmBasicaCadastroAba* SubEditor, const QKeyEvent& Tecla);

// A tab's close goes on only when the tab may close (no sub-editor left open); otherwise the
// close event is ignored and the tab stays. True when the close goes on.
bool FechamentoAceito(QCloseEvent& Evento, bool PodeFechar);

}  // namespace transport
