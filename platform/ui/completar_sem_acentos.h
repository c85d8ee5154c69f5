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
//
// With TBuscaNome::Contem the text is looked for anywhere in the entries instead: while the user
// types in an editable list, a list under it shows, in the list's order, the entries containing
// the text ("sao" shows "São Paulo" and "Barra de São Francisco"), and choosing one there picks
// it as the user's (activated); a text no entry contains closes it and stays as typed. Keys
// typed on a list that cannot be edited choose the first entry containing them.
enum class TBuscaNome { Inicio, Contem };

void CompletarSemAcentos(QComboBox& lista, TBuscaNome busca = TBuscaNome::Inicio);

}  // namespace platform::ui
