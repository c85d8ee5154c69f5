#pragma once

#include <QAction>
#include <QLayout>
#include <QVector>
#include <QWidget>

class QToolButton;

namespace analytics {

// Lays its items out left to right and starts a new line where the width ends, so that every
// button of a long toolbar stays in view on a narrow screen.
class TLayoutFluxoAnalise : public QLayout {
public:
    explicit TLayoutFluxoAnalise(QWidget* parent = nullptr);
    ~TLayoutFluxoAnalise() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    int Dispor(const QRect& rect, bool aplicar) const;

    QVector<QLayoutItem*> FItens;
};

// A toolbar of text buttons, one per action, with a bar between groups; the buttons wrap onto
// a second line when the window is narrower than the bar.
class TBarraAcoesAnalise : public QWidget {
public:
    explicit TBarraAcoesAnalise(QWidget* parent = nullptr);

    QToolButton* Adicionar(QAction* Acao);
    void AdicionarSeparador();
    // The button of an action (null when it has none here).
    QToolButton* Botao(const QAction* Acao) const;

private:
    TLayoutFluxoAnalise* FLayout;
    QVector<QToolButton*> FBotoes;
};

}  // namespace analytics
