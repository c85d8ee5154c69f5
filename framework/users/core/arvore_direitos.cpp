/*
 * Turns the main window's menu and a user's rights into the tree of checks, and keeps the flat
 * rights list in step with the menu. ListaDireitos flattens the session's rights object into a
 * list; MontarArvoreDireitos walks the menu's groups and looks up each button in such a list;
 * DerivarDireitosSubMenus then completes the list with entries for sub-menus. The exact button or
 * sub-menu name is the key that joins menu and rights throughout. The menu is only read, and the
 * one argument changed is the list given to DerivarDireitosSubMenus.
 */
#include "framework/users/core/arvore_direitos.h"

#include "framework/session/core/usuario_direitos.h"
#include "framework/shell/core/mapa_menu.h"

#include <QHash>
#include <QSet>
#include <functional>

namespace framework {

namespace {

const QString kSeparadorGrupo = QString::fromUtf8(" › ");

// The top-level group above the group (the group itself when it has no parent).
const TGrupoNavegacao* Raiz(const TMapaMenu& mapa, const TGrupoNavegacao& grupo) {
    // An empty path, or a first name the map does not know, falls back to the group itself, so
    // callers can dereference the result without a null check.
    const QStringList caminho = mapa.Caminho(grupo.Nome);
    const TGrupoNavegacao* raiz = caminho.isEmpty() ? nullptr : mapa.Grupo(caminho.first());
    return raiz ? raiz : &grupo;
}

// "Centrais" must be tested before the root: in the test menu it hangs under navg_tabRelatorio, so
// the root rule alone would take its detailed checks away.
bool GrupoDetalhado(const TMapaMenu& mapa, const TGrupoNavegacao& grupo) {
    if (grupo.Nome == QLatin1String("navg_tabCentrais"))
        return true;
    const QString raiz = Raiz(mapa, grupo)->Nome;
    return raiz != QLatin1String("navg_tabRelatorio") &&
           raiz != QLatin1String("navg_tabUtilitario") && raiz != QLatin1String("navg_Backstage");
}

// Returns the first entry with exactly this name, case included, or null. The pointer goes into
// the caller's list and holds only while that list is unchanged.
const TDireitoPerfilUsuario* Procurar(const QList<TDireitoPerfilUsuario>& direitos,
                                      const QString& menu) {
    for (const auto& d : direitos)
        if (d.Menu == menu)
            return &d;
    return nullptr;
}

}  // namespace

const QStringList& LegendasDireitosDetalhados() {
    static const QStringList legendas = {QStringLiteral("Cadastrar"), QStringLiteral("Alterar"),
                                         QStringLiteral("Excluir"),
                                         QStringLiteral("Gerar arquivos")};
    return legendas;
}

QList<TGrupoArvoreDireitos> MontarArvoreDireitos(const TMapaMenu& Mapa,
                                                 const QList<TDireitoPerfilUsuario>& Direitos) {
    QList<TGrupoArvoreDireitos> arvore;
    // Shared by all groups, not reset for each one: this is what keeps a button linked in two
    // groups at its first place only.
    QSet<QString> incluidos;
    for (const auto& grupo : Mapa.Grupos()) {
        const bool detalhado = GrupoDetalhado(Mapa, grupo);
        TGrupoArvoreDireitos no;
        for (const QString& nomeItem : grupo.Links) {
            if (!nomeItem.startsWith(kPrefixoItem))
                continue;
            // The link "navi_btnCadCliente" gives the button "btnCadCliente", the name under which
            // components and rights are looked up.
            const QString botao = nomeItem.mid(kPrefixoItem.size());
            const TComponenteMenu* componente = Mapa.Componente(botao);
            if (!componente || componente->Tipo != TTipoComponenteMenu::Botao ||
                !componente->TemManipulador || incluidos.contains(botao))
                continue;
            incluidos.insert(botao);
            TItemArvoreDireitos item;
            const TItemNavegacao* nav = Mapa.Item(nomeItem);
            item.Legenda = nav ? nav->Legenda : componente->Legenda;
            item.No.Menu = botao;
            item.No.Detalhado = detalhado;
            // A button without a stored right keeps the node's default checks.
            if (const TDireitoPerfilUsuario* d = Procurar(Direitos, botao)) {
                item.No.Ativo = d->Ativo;
                // For a single-check command the four detailed flags are dropped here, even when
                // the stored right has them set.
                if (detalhado) {
                    item.No.Inserir = d->Inserir;
                    item.No.Alterar = d->Alterar;
                    item.No.Excluir = d->Excluir;
                    item.No.GerarArquivo = d->GerarArquivo;
                }
            }
            no.Itens.append(item);
        }
        if (no.Itens.isEmpty())
            continue;
        no.Legenda = grupo.Legenda;
        if (!grupo.Pai.isEmpty()) {
            const TGrupoNavegacao* raiz = Raiz(Mapa, grupo);
            // Only the root and the group itself are named, levels between them are not:
            // navg_tabCentrais, two levels down, reads "Relatórios › Centrais".
            if (raiz != &grupo)
                no.Legenda = raiz->Legenda + kSeparadorGrupo + grupo.Legenda;
        }
        arvore.append(no);
    }
    return arvore;
}

QList<TDireitoPerfilUsuario> ListaDireitos(const TUsuarioDireitos& Direitos) {
    QList<TDireitoPerfilUsuario> lista;
    for (int i = 0; i < Direitos.Count(); ++i) {
        const auto d = Direitos.Items(i);
        if (d)
            lista.append({d->Menu(), d->Ativo(), d->Inserir(), d->Alterar(), d->Excluir(),
                          d->GerarArquivo()});
    }
    return lista;
}

void DerivarDireitosSubMenus(const TMapaMenu& Mapa, QList<TDireitoPerfilUsuario>& Direitos) {
    // Maps each name to its index in the list. Indexes stay right when the appends below make the
    // list reallocate, which pointers to its entries would not.
    QHash<QString, int> posicao;
    for (int i = 0; i < Direitos.size(); ++i)
        posicao.insert(Direitos[i].Menu, i);
    // Depth-first over the sub-menu's items; a loop in the data stops at a repeated name.
    std::function<bool(const QString&, QSet<QString>&)> algumAtivo = [&](const QString& nome,
                                                                         QSet<QString>& vistos) {
        if (vistos.contains(nome))
            return false;
        vistos.insert(nome);
        const TComponenteMenu* componente = Mapa.Componente(nome);
        if (!componente)
            return false;
        if (componente->Tipo == TTipoComponenteMenu::Botao) {
            // A command with no entry in the list gives -1 and counts as inactive.
            const int i = posicao.value(nome, -1);
            return i >= 0 && Direitos[i].Ativo;
        }
        for (const QString& filho : componente->Itens)
            if (algumAtivo(filho, vistos))
                return true;
        return false;
    };
    for (const TComponenteMenu& c : Mapa.Componentes()) {
        if (c.Tipo != TTipoComponenteMenu::SubMenu)
            continue;
        if (posicao.contains(c.Nome))
            continue;
        // Each sub-menu starts with an empty set, since a command already visited for one sub-menu
        // must still count for another that holds it.
        QSet<QString> vistos;
        if (algumAtivo(c.Nome, vistos)) {
            TDireitoPerfilUsuario novo;
            novo.Menu = c.Nome;
            novo.Ativo = true;
            // Taken before the append, so the current size is the index the new entry will get.
            posicao.insert(c.Nome, Direitos.size());
            Direitos.append(novo);
        }
    }
}

}  // namespace framework
