/*
 * Provides a push button that hands its painting to a stored function, and a helper that draws
 * rounded rectangles for such painters. Setting the function requests a repaint, and the paint
 * event then calls it with a painter opened on the button.
 */
#include "platform/ui/botao_pintado.h"

#include <QPainter>

namespace platform::ui {

TBotaoPintado::TBotaoPintado(QWidget* parent) : QPushButton(parent) {}

void TBotaoPintado::DefinirPintura(TPintar pintar) {
    pintar_ = std::move(pintar);
    update();
}

void TBotaoPintado::paintEvent(QPaintEvent* evento) {
    // An empty function brings back the normal button look.
    if (!pintar_) {
        QPushButton::paintEvent(evento);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    pintar_(painter, *this);
}

void PintarRetanguloArredondado(QPainter& painter, const QRectF& retangulo, qreal raio,
                                const QColor& preenchimento, const QColor& contorno,
                                qreal larguraContorno) {
    // Pen, brush and render hint are restored at the end, so the caller's painter comes back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(preenchimento.isValid() ? QBrush(preenchimento) : QBrush(Qt::NoBrush));
    if (contorno.isValid()) {
        painter.setPen(QPen(contorno, larguraContorno));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.drawRoundedRect(retangulo, raio, raio);
    painter.restore();
}

}  // namespace platform::ui
