#pragma once

#include <QColor>
#include <cstdint>

namespace platform::ui {

// A Windows colour value (RGB with red in the low byte, or 0xFF000000 + a system colour
// index) as a QColor. System colours come from the application's palette: window, window
// text, highlight, button face and text, grey text; others from the Windows default scheme.
QColor CorWindows(std::uint32_t cor);

}  // namespace platform::ui
