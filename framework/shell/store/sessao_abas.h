#pragma once

#include <QString>
#include <QStringList>

namespace framework {

// The tabs each user had open and the state of the navigation bar (TBUSUARIOSESSAOABAS),
// reopened at the next start. The memo's first line is "@menu-lateral=recolhido" or
// "@menu-lateral=aberto", then one nav item name per tab, lines ended by CR LF; a memo of
// older versions is the plain list. Errors go to the caller.
class TSessaoAbasFireDAC {
public:
    static void Salvar(const QString& DefinicaoConexao, int Usuario, bool MenuRecolhido,
                       const QStringList& Abas);
    static void Carregar(const QString& DefinicaoConexao, int Usuario, bool& MenuRecolhido,
                         bool& TemPreferenciaMenu, QStringList& Abas);
};

}  // namespace framework
