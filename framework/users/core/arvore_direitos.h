#pragma once

#include "framework/shell/core/perfil_usuario.h"

#include <QList>
#include <QString>

namespace framework {

class TMapaMenu;
class TUsuarioDireitos;

// One command of the rights tree: the nav item's caption and the command's check (with the
// four detailed checks when Detalhado).
struct TItemArvoreDireitos {
    QString Legenda;
    TNoDireitoArvore No;
};

// A group node of the rights tree and the commands listed under it.
struct TGrupoArvoreDireitos {
    QString Legenda;
    QList<TItemArvoreDireitos> Itens;
};

// The captions of the four detailed checks, in the order of Inserir, Alterar, Excluir and
// GerarArquivo.
const QStringList& LegendasDireitosDetalhados();

// The rights tree of the users' registration built from the main window's menu: for every
// nav group in order, the items linked in it whose button is a command button with a
// handler, each button once (at its first link). Groups under "Relatórios", "Utilitários"
// and "Configurações e suporte" list their commands without the four detailed checks,
// except "Centrais". A group that lists nothing gives no node. The checks come from the
// rights by the button's name.
QList<TGrupoArvoreDireitos> MontarArvoreDireitos(const TMapaMenu& Mapa,
                                                 const QList<TDireitoPerfilUsuario>& Direitos);

// The command bars' sub-menus are enabled for a limited user only by rights named after
// them, which the tree does not list: after the tree was touched, a sub-menu without an
// entry gets an active one when a command inside it (directly or in a nested sub-menu) is
// active. Stored entries, sub-menus' included, stay as they are.
void DerivarDireitosSubMenus(const TMapaMenu& Mapa, QList<TDireitoPerfilUsuario>& Direitos);

// The rights list of a user as the registration edits it.
QList<TDireitoPerfilUsuario> ListaDireitos(const TUsuarioDireitos& Direitos);

}  // namespace framework
