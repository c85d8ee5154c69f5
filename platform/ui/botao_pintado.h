#pragma once

#include <QPushButton>
#include <functional>

class QPainter;

namespace platform::ui {

// A push button whose whole painting is done by its owner (the platform's own painting is
// suppressed while a painter function is set).
class TBotaoPintado : public QPushButton {
    Q_OBJECT
public:
    using TPintar = std::function<void(QPainter&, TBotaoPintado&)>;

    explicit TBotaoPintado(QWidget* parent = nullptr);

    void DefinirPintura(TPintar pintar);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    TPintar pintar_;
};

// Fills a rounded rectangle with anti-aliasing (pen none when outline is invalid).
void PintarRetanguloArredondado(QPainter& painter, const QRectF& retangulo, qreal raio,
                                const QColor& preenchimento, const QColor& contorno = QColor(),
                                qreal larguraContorno = 1.0);

}  // namespace platform::ui
