/*
 * Attaches a menu item's name to a window through a named child object that dies with the window.
 * Marcar reuses what Da finds, so marking again replaces the name without adding a second object.
 */
#include "framework/shell/ui/menu_da_aba.h"

namespace framework {

TMenuDaAba::TMenuDaAba(QObject* owner) : QObject(owner) {
    setObjectName(kNomeMenuDaAba);
}

TMenuDaAba* TMenuDaAba::Da(const QObject* janela) {
    if (!janela) {
        return nullptr;
    }
    // Looking at direct children alone keeps the mark of a nested window from being taken for this
    // one's.
    return janela->findChild<TMenuDaAba*>(kNomeMenuDaAba, Qt::FindDirectChildrenOnly);
}

TMenuDaAba* TMenuDaAba::Marcar(QObject* janela, const QString& menu) {
    if (!janela) {
        return nullptr;
    }
    TMenuDaAba* marca = Da(janela);
    if (!marca) {
        marca = new TMenuDaAba(janela);
    }
    marca->SetMenu(menu);
    return marca;
}

}  // namespace framework
