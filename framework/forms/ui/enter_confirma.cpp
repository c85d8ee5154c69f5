#include "framework/forms/ui/enter_confirma.h"

#include "platform/ui/teclas_formulario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace framework {

void ConfirmarComEnter(QLineEdit* Campo) {
    // The form's key filter leaves Enter to the field; the field hands the form its F12.
    Campo->setProperty(platform::ui::TFiltroTeclasFormulario::kPropriedadeEnterProprio, true);
    QObject::connect(Campo, &QLineEdit::returnPressed, Campo, [Campo] {
        QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        QApplication::sendEvent(Campo, &f12);
    });
}

}  // namespace framework
