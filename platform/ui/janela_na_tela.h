#pragma once

class QWidget;

namespace platform::ui {

// Before a program's main window is first shown: its size bounded by the free area of its
// screen less room for the window manager's frame and title bar, and the window centred in
// that area, so that no edge of it, nor a button, falls outside a 1366x768 screen.
void CaberNaTela(QWidget& janela);

}  // namespace platform::ui
