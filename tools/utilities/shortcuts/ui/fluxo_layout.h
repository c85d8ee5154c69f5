#pragma once

#include <QLayout>
#include <QList>

namespace tools::shortcuts {

// Lays its items left to right, starting a new line when the next one does not fit the
// width (a flow panel).
class TFluxoLayout : public QLayout {
public:
    explicit TFluxoLayout(QWidget* parent = nullptr);
    ~TFluxoLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int indice) const override;
    QLayoutItem* takeAt(int indice) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int largura) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& area) override;

private:
    int Dispor(const QRect& area, bool aplicar) const;

    QList<QLayoutItem*> FItens;
};

}  // namespace tools::shortcuts
