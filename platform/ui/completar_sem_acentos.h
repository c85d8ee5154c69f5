#pragma once

class QComboBox;

namespace platform::ui {

// The type-ahead of a list ignoring accents and case, as the searches do. In an editable list
// typing "sao p" shows "São Paulo" with the rest of it selected (the first entry, in the list's
// order, whose text starts so); deleting text never completes it again, and a text that starts
// no entry stays as typed. The list's own completer, which compares accents, is removed. In a
// list that cannot be edited, keys typed in quick succession choose the first entry starting
// with them (as the list's own search, which compares accents, does), and the choice is
// reported as the user's (activated).
void CompletarSemAcentos(QComboBox& lista);

}  // namespace platform::ui
