#pragma once

#include <QLineEdit>
#include <QVariant>

namespace banking {

// A percentage shown and edited as ",0.00 %;(,0.00) %" ("2,50 %", "(1,00) %"): the typed text
// is read when the editing ends (comma or point as the decimal separator, the sign or the
// brackets for a negative value) and shown again in the format. An empty text is no value.
class TEditorPercentual : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditorPercentual(QWidget* parent = nullptr);

    // The value as a Currency, or null when empty.
    QVariant Valor() const { return FValor; }
    void DefinirValor(const QVariant& valor);

    // The text in the format; empty for a null value.
    static QString Formatar(const QVariant& valor);
    // Reads a typed text into valor (a Currency, or null when empty); false when the text is
    // not a number.
    static bool Ler(const QString& texto, QVariant& valor);

signals:
    // The value changed by the user.
    void ValorEditado(const QVariant& valor);

private:
    void Concluir();

    QVariant FValor;
};

}  // namespace banking
