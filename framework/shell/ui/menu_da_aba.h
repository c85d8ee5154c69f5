#pragma once

#include <QObject>
#include <QString>

namespace framework {

// Carried by a tab's window that a menu item opened: the item's name, which the saved tab
// session stores. One instance per window, named "MenuDaAbaNaSessao", owned by the window.
class TMenuDaAba : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Menu READ Menu WRITE SetMenu)
public:
    explicit TMenuDaAba(QObject* owner = nullptr);

    QString Menu() const { return FMenu; }
    void SetMenu(const QString& menu) { FMenu = menu; }

    // The instance of the window; null when it has none.
    static TMenuDaAba* Da(const QObject* janela);
    // The instance of the window, created when missing, with Menu set.
    static TMenuDaAba* Marcar(QObject* janela, const QString& menu);

private:
    QString FMenu;
};

inline const QString kNomeMenuDaAba = QStringLiteral("MenuDaAbaNaSessao");

}  // namespace framework
