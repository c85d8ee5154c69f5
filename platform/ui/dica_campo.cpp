#include "platform/ui/dica_campo.h"

#include <QLineEdit>

namespace platform::ui {

TDicaCampo::TDicaCampo(QLineEdit* campo, const QString& caractere, const QString& tamanho,
                       QWidget* parent)
    : QLabel(parent ? parent : campo->parentWidget()),
      FCampo(campo),
      FCaractere(caractere),
      FTamanho(tamanho) {
    setObjectName(campo->objectName() + QStringLiteral("Dica"));
    setWordWrap(true);
    setStyleSheet(QStringLiteral("color: #B00020; font-size: 8pt;"));
    hide();
    connect(campo, &QLineEdit::inputRejected, this, &TDicaCampo::Recusou);
    connect(campo, &QLineEdit::textEdited, this, &QWidget::hide);
    connect(campo, &QLineEdit::editingFinished, this, &QWidget::hide);
}

void TDicaCampo::Recusou() {
    const bool cheio = FCampo->maxLength() > 0 && FCampo->text().size() >= FCampo->maxLength() &&
                       !FCampo->hasSelectedText();
    setText(cheio && !FTamanho.isEmpty() ? FTamanho : FCaractere);
    show();
}

}  // namespace platform::ui
