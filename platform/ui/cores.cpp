/*
 * Turns a 32-bit Windows colour number into a QColor, either by splitting its bytes or by looking
 * up a system colour in the application's palette.
 */
#include "platform/ui/cores.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform::ui {

QColor CorWindows(std::uint32_t cor) {
    // Only a top byte of exactly 0xFF marks a system colour; any other top byte is ignored. For
    // example, 0x000080FF gives red 255, green 128, blue 0.
    if ((cor & 0xFF000000u) != 0xFF000000u) {
        return QColor(static_cast<int>(cor & 0xFF), static_cast<int>((cor >> 8) & 0xFF),
                      static_cast<int>((cor >> 16) & 0xFF));
    }
    // Read on each system colour lookup, so a changed palette takes effect at the next call.
    const QPalette paleta = QGuiApplication::palette();
    // The low byte alone picks the case; an index not listed becomes the window colour.
    switch (cor & 0xFFu) {
        case 0x05:
            return paleta.color(QPalette::Active, QPalette::Base);
        case 0x08:
            return paleta.color(QPalette::Active, QPalette::Text);
        case 0x0D:
            return paleta.color(QPalette::Active, QPalette::Highlight);
        case 0x0E:
            return paleta.color(QPalette::Active, QPalette::HighlightedText);
        case 0x0F:
            return paleta.color(QPalette::Active, QPalette::Button);
        case 0x11:
            return paleta.color(QPalette::Disabled, QPalette::Text);
        case 0x12:
            return paleta.color(QPalette::Active, QPalette::ButtonText);
        case 0x10:
            return QColor(160, 160, 160);
        case 0x0C:
            return QColor(171, 171, 171);
        default:
            return paleta.color(QPalette::Active, QPalette::Window);
    }
}

}  // namespace platform::ui
