#pragma once

class QComboBox;

namespace platform::ui {

// The type-ahead of an editable list ignoring accents and case, as the searches do: typing
// "sao p" shows "São Paulo" with the rest of it selected (the first entry, in the list's order,
// whose text starts so). Deleting text never completes it again, and a text that starts no
// entry stays as typed. The list's own completer, which compares accents, is removed.
void CompletarSemAcentos(QComboBox& lista);

}  // namespace platform::ui
