#pragma once

#include <QLayout>
#include <QList>
#include <QWidget>

class QAction;
class QToolButton;

namespace analytics {

// Lays its items out in rows, left to right, starting a new row where the next item would
// not fit: a bar whose every item stays in view at any width.
class TDisposicaoFluxo : public QLayout {
public:
    explicit TDisposicaoFluxo(QWidget* parent = nullptr, int Espaco = 4);
    ~TDisposicaoFluxo() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(FItens.size()); }
    QLayoutItem* itemAt(int indice) const override { return FItens.value(indice); }
    QLayoutItem* takeAt(int indice) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largura) const override {
        return Dispor(QRect(0, 0, largura, 0), false);
    }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;

private:
    int Dispor(const QRect& r, bool Aplicar) const;

    QList<QLayoutItem*> FItens;
    int FEspaco;
};

// The dashboard's bar "Ações": one tool button per action (text only), group separators, and
// menu buttons, wrapping into a second row on a narrow window.
class TBarraAcoesCentral : public QWidget {
    Q_OBJECT
public:
    explicit TBarraAcoesCentral(const QString& Titulo, QWidget* parent = nullptr);

    QToolButton* AdicionarAcao(QAction* Acao);
    QToolButton* AdicionarMenu(const QString& Nome, const QString& Legenda);
    void AdicionarSeparador();
    // The button of an action of the bar; null for another.
    QToolButton* BotaoDaAcao(QAction* Acao) const;
    // The buttons follow their actions' visibility.
    void Sincronizar();

private:
    TDisposicaoFluxo* FDisposicao;
    QList<QPair<QAction*, QToolButton*>> FBotoes;
};

}  // namespace analytics
