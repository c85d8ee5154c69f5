#pragma once

#include <QLabel>
#include <QString>

class QLineEdit;

namespace platform::ui {

// Shows a short hint right under the field (a tool tip), saying why it refused a key.
void AvisarRecusa(QWidget* campo, const QString& texto);
// The hint for a line edit that refused input: the field is full ("No máximo N caracteres.")
// or the character does not fit what the field takes.
QString TextoRecusa(const QLineEdit* campo);
// Makes every line edit below `raiz` say why it refuses a key (its validator or maximum
// length), unless it already has a TDicaCampo.
void AvisarRecusasDosCampos(QWidget* raiz);

// A short hint under a text field that says why a typed or pasted character was refused
// (the field's validator or its maximum length), instead of dropping it silently. It appears
// when the field refuses input and disappears at the next accepted edit or when the field
// loses the focus. Put it in the layout right below the field; hidden, it takes no room.
class TDicaCampo : public QLabel {
    Q_OBJECT
public:
    // `caractere`: the text for a refused character; `tamanho`: the text shown when the field
    // is already full (empty: the character text is used for both).
    TDicaCampo(QLineEdit* campo, const QString& caractere, const QString& tamanho = {},
               QWidget* parent = nullptr);

private:
    void Recusou();
    QLineEdit* FCampo;
    QString FCaractere;
    QString FTamanho;
};

}  // namespace platform::ui
