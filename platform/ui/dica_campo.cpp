/*
 * Tells the user why a line edit refused input, by a tooltip or by a label of its own, both driven
 * by the inputRejected signal. The label marks its field with boDicaPropria so that
 * AvisarRecusasDosCampos passes over it; the label must therefore exist before that call, or the
 * field gets both.
 */
#include "platform/ui/dica_campo.h"

#include <QLineEdit>
#include <QToolTip>

namespace platform::ui {

void AvisarRecusa(QWidget* campo, const QString& texto) {
    if (!campo || texto.isEmpty()) {
        return;
    }
    QToolTip::showText(campo->mapToGlobal(QPoint(0, campo->height())), texto, campo);
}

QString TextoRecusa(const QLineEdit* campo) {
    // With text selected a full field still has room, as typing replaces the selection, so the
    // character is blamed instead.
    const bool cheio = campo->maxLength() > 0 && campo->text().size() >= campo->maxLength() &&
                       !campo->hasSelectedText();
    return cheio ? QStringLiteral("No máximo %1 caracteres.").arg(campo->maxLength())
                 : QStringLiteral("Caractere não aceito neste campo.");
}

void AvisarRecusasDosCampos(QWidget* raiz) {
    static const char* const kAvisando = "boAvisaRecusa";
    for (QLineEdit* campo : raiz->findChildren<QLineEdit*>()) {
        // The first mark makes repeated calls harmless: a field already connected is not connected
        // twice, while fields added since are picked up.
        if (campo->property(kAvisando).toBool() || campo->property("boDicaPropria").toBool()) {
            continue;
        }
        campo->setProperty(kAvisando, true);
        QObject::connect(campo, &QLineEdit::inputRejected, campo,
                         [campo] { AvisarRecusa(campo, TextoRecusa(campo)); });
    }
}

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
    campo->setProperty("boDicaPropria", true);
    connect(campo, &QLineEdit::inputRejected, this, &TDicaCampo::Recusou);
    // textEdited comes only from the user's edits, so setText does not hide the label.
    connect(campo, &QLineEdit::textEdited, this, &QWidget::hide);
    connect(campo, &QLineEdit::editingFinished, this, &QWidget::hide);
}

void TDicaCampo::Recusou() {
    const bool cheio = FCampo->maxLength() > 0 && FCampo->text().size() >= FCampo->maxLength() &&
                       !FCampo->hasSelectedText();
    // Without a size text, a full field shows the character text too.
    setText(cheio && !FTamanho.isEmpty() ? FTamanho : FCaractere);
    show();
}

}  // namespace platform::ui
