#pragma once

#include <QList>

class QAction;
class QToolBar;

namespace framework {

class TfrmBasicaManutencao;

// The command bar of a list window keeps every command a button in view with its whole caption:
// a command behind a bar's extension button is one a user may never find. Where a row of text
// buttons is narrower than its commands, the groups (between separators) that do not fit go on
// a continuation row under it, on as many rows as needed, and come back when the window widens.
// A list may also put its own commands on a second row of their own (SegundaBarraFerramenta),
// which flows the same way. Every row is disabled with the bar while a register tab is shown.

// Lays the bar out on the list's width (the base calls it on showing, resizing and whenever a
// row's commands change).
void DistribuirBarraFerramenta(TfrmBasicaManutencao& Lista);
// The second row, for the list's own commands: created on the first call, under the base's bar
// and its continuation rows, in the bar's style.
QToolBar* SegundaBarraFerramenta(TfrmBasicaManutencao& Lista);
// The second row when the list has one, else null.
QToolBar* SegundaBarraFerramentaExistente(const TfrmBasicaManutencao& Lista);
// Every row of the bar in their order on the screen, and their commands in that order.
QList<QToolBar*> LinhasBarraFerramenta(const TfrmBasicaManutencao& Lista);
QList<QAction*> AcoesBarraFerramenta(const TfrmBasicaManutencao& Lista);
// Enables or disables every row of the bar.
void HabilitarBarraFerramenta(TfrmBasicaManutencao& Lista, bool Habilitada);

}  // namespace framework
