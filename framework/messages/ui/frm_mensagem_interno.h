#pragma once

// What the files of the message window share: colours and palettes. Internal to this folder.

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "platform/ui/cores.h"

namespace framework::mensagem_ui {

inline QColor Rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

inline QColor Cor(TColor c) {
    return platform::ui::CorWindows(c);
}

inline void DefinirCorTexto(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    p.setColor(QPalette::Text, cor);
    p.setColor(QPalette::ButtonText, cor);
    w->setPalette(p);
}

inline void DefinirFundo(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace framework::mensagem_ui
