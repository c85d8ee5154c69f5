#pragma once

#include <QPushButton>

namespace tools::shortcuts {

// A shortcut's button: flat, its background in the button colour, its picture (if any) on
// the left and its caption wrapped to the lines the button has.
class TBotaoAtalhoProduto : public QPushButton {
    Q_OBJECT
public:
    explicit TBotaoAtalhoProduto(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
};

}  // namespace tools::shortcuts
