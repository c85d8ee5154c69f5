#pragma once

#include <QString>
#include <QStringList>

namespace framework {

// The per-user count of menu commands run (TBUSUARIOMENUACESSO), behind the start page's
// most used shortcuts. Failures only reach the application log: counting never stops a
// command and listing gives an empty list.
class TMenuFrequente {
public:
    // Counts one use of the nav item AMenu by the user.
    static void Registrar(const QString& ADefinicao, int AUsuario, const QString& AMenu);
    // The user's item names, most used first; on equal counts the most recent first, then
    // by name.
    static void Listar(const QString& ADefinicao, int AUsuario, QStringList& AMenus);
};

}  // namespace framework
