#include "platform/ui/janela_na_tela.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform::ui {
namespace {

// A window with its frame and title bar (as CaberNaTela leaves room for them) lies inside the
// screen's free area, whatever size the program asked for.
TEST(CaberNaTela, TheWindowAndItsFrameStayInsideTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QSize pedido :
         {QSize(1366, 768), QSize(960, 655), QSize(640, 600), QSize(4000, 3000), QSize(300, 200)}) {
        SCOPED_TRACE(
            QStringLiteral("%1x%2").arg(pedido.width()).arg(pedido.height()).toStdString());
        QWidget janela;
        janela.resize(pedido);
        CaberNaTela(janela);
        const QRect moldura(janela.pos(), janela.size() + QSize(16, 40));
        EXPECT_TRUE(area.contains(moldura))
            << moldura.x() << "," << moldura.y() << " " << moldura.width() << "x"
            << moldura.height() << " em " << area.width() << "x" << area.height();
        // Nothing shrinks that fits.
        if (pedido.width() + 16 <= area.width() && pedido.height() + 40 <= area.height()) {
            EXPECT_EQ(janela.size(), pedido);
        }
    }
}

}  // namespace
}  // namespace platform::ui
