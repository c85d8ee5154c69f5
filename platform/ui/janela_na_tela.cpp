/*
 * Shrinks a window that is too large for its screen's free area and centres it there.
 */
#include "platform/ui/janela_na_tela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform::ui {

namespace {

// What the window manager adds around a window: its borders and its title bar.
constexpr int kBordas = 16;
constexpr int kTitulo = 40;

}  // namespace

void CaberNaTela(QWidget& janela) {
    QScreen* tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
    if (!tela) {
        return;
    }
    const QRect area = tela->availableGeometry();
    const QSize espaco(std::max(320, area.width() - kBordas),
                       std::max(240, area.height() - kTitulo));
    // The minimum size is applied last, so it wins over the available space.
    const QSize alvo = janela.size().boundedTo(espaco).expandedTo(janela.minimumSize());
    if (alvo != janela.size()) {
        janela.resize(alvo);
    }
    // For an area 1366 wide and a window of 960, the offset is (1366 - 16 - 960) / 2 = 195; a
    // window too wide starts at the left edge.
    const int x = area.left() + std::max(0, (area.width() - kBordas - janela.width()) / 2);
    const int y = area.top() + std::max(0, (area.height() - kTitulo - janela.height()) / 2);
    janela.move(x, y);
}

}  // namespace platform::ui
