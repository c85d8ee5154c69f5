#pragma once

#include <QDoubleSpinBox>
#include <QString>

namespace transport {

// A money or quantity editor of the CIOT screens on Currency's four places, shown with a
// display format in the Brazilian way ("1.234,5").
class TEditorValorCIOT : public QDoubleSpinBox {
public:
    TEditorValorCIOT(const QString& formato, QWidget* parent);
    QString textFromValue(double valor) const override;
    double valueFromText(const QString& texto) const override;
    QValidator::State validate(QString& texto, int& posicao) const override;

private:
    QString FFormato;
};

}  // namespace transport
