/*
 * A line edit that masks its text and carries a checkable eye action at its right end. Toggling
 * the action runs MostrarSenha, which sets the echo mode and redraws the icon; callers may run it
 * directly too.
 */
#include "framework/forms/ui/campo_senha.h"

#include "platform/ui/teclas_formulario.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace framework {

namespace {

// A small eye drawn for the show-password button.
QIcon IconeOlho(bool aberto) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x12, 0x37, 0x54), 1.4));
    g.drawEllipse(QRectF(1.5, 4.5, 13, 7));
    g.setBrush(QColor(0x12, 0x37, 0x54));
    g.drawEllipse(QRectF(6, 6, 4, 4));
    // The masked state is the same eye with a stroke across it.
    if (!aberto) {
        g.drawLine(QPointF(2, 14), QPointF(14, 2));
    }
    return QIcon(p);
}

}  // namespace

TCampoSenha::TCampoSenha(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kTamanhoMaximo);
    setEchoMode(QLineEdit::Password);
    // 9679 is the decimal code point of "●" (U+25CF).
    setStyleSheet(QStringLiteral("lineedit-password-character: 9679;"));
    setProperty(platform::ui::TFiltroTeclasFormulario::kPropriedadeSemConversao, true);
    acMostrarSenha = addAction(IconeOlho(false), QLineEdit::TrailingPosition);
    acMostrarSenha->setObjectName(QStringLiteral("acMostrarSenha"));
    acMostrarSenha->setText(QStringLiteral("Mostrar senha"));
    acMostrarSenha->setToolTip(QStringLiteral("Mostra os caracteres da senha."));
    acMostrarSenha->setCheckable(true);
    connect(acMostrarSenha, &QAction::toggled, this, &TCampoSenha::MostrarSenha);
}

void TCampoSenha::MostrarSenha(bool mostrar) {
    setEchoMode(mostrar ? QLineEdit::Normal : QLineEdit::Password);
    acMostrarSenha->setIcon(IconeOlho(mostrar));
    // A direct call must move the button as well. setChecked emits toggled and re-enters here
    // once; by then the states agree, so it stops.
    if (acMostrarSenha->isChecked() != mostrar) {
        acMostrarSenha->setChecked(mostrar);
    }
}

}  // namespace framework
