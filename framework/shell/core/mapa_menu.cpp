/*
 * Implements the menu model's look-ups and visibility rules. Components, groups and items each
 * live in a vector that keeps the order of adding, next to a hash from name to position, and one
 * helper updates both. Groups refer to their parent and their items by name, so visibility is
 * worked out by walking up the parents. LinkDoItem joins these rules, and ItemUtilizavel rests on
 * it.
 */
#include "framework/shell/core/mapa_menu.h"

#include <array>

namespace framework {

namespace {

// The group gating the items of each Tag, from 1 to 40.
const std::array<const char*, 40> kGruposDasTags = {
    "navg_tabCadastro",
    "navg_bar_CadGeral",
    "navg_dxBarSubItem5",
    "navg_bar_CadProduto",
    "navg_dxBarSubItem1",
    "navg_dxBarSubItem2",
    "navg_bar_CadFiscal",
    "navg_dxBarSubItem3",
    "navg_btnCadVendaTabelas",
    "navg_tabMovimento",
    "navg_bar_MovProduto",
    "navg_bar_Faturamento",
    "navg_bar_outros",
    "navg_tabNFe",
    "navg_barNFe",
    "navg_tabCTe",
    "navg_barCTe",
    "navg_tabMDFe",
    "navg_barMDFe",
    "navg_tabNFSe",
    "navg_barNFSe",
    "navg_tabFinanceiro",
    "navg_bar_FinLancamentos",
    "navg_tabOrdemServico",
    "navg_barOrdemServicoGeral",
    "navg_barOrdemServico",
    "navg_tabRelatorio",
    "navg_dxBarManager1Bar1",
    "navg_btnGraficos",
    "navg_btnRelatoriosCadastros",
    "navg_rel",
    "navg_btnRelatoriosFinanceiros",
    "navg_btnRelatoriosNotasFiscais",
    "navg_tabUtilitario",
    "navg_bar_utilCargaPDV",
    "navg_bar_UtilFerramenta",
    "navg_tabRestaurante",
    "navg_barRestaurante",
    "navg_Backstage",
    "navg_tabCentrais",
};

// The index stores positions, not pointers, because a growing vector may move its elements.
// Changing an entry's Nome in place would leave the index on the old name.
template <typename T>
T* Procurar(std::vector<T>& lista, const QHash<QString, int>& indice, const QString& nome) {
    const auto it = indice.constFind(nome);
    return it == indice.constEnd() ? nullptr : &lista[std::size_t(*it)];
}

template <typename T>
const T* Procurar(const std::vector<T>& lista, const QHash<QString, int>& indice,
                  const QString& nome) {
    const auto it = indice.constFind(nome);
    return it == indice.constEnd() ? nullptr : &lista[std::size_t(*it)];
}

// A duplicate name returns the entry already there and drops the new one's fields. The reference
// may dangle after the next addition, since push_back can reallocate.
template <typename T>
T& Adicionar(std::vector<T>& lista, QHash<QString, int>& indice, const T& novo) {
    if (T* existente = Procurar(lista, indice, novo.Nome)) {
        return *existente;
    }
    // Read before push_back, the size is the position the new entry will get: with 3 entries
    // present, it is 3.
    indice.insert(novo.Nome, int(lista.size()));
    lista.push_back(novo);
    return lista.back();
}

}  // namespace

QString GrupoDaTag(int tag) {
    // Tags count from 1 and the array from 0: tag 1 gives "navg_tabCadastro" and tag 40
    // "navg_tabCentrais", while 0, an item's default, and 41 give an empty string.
    if (tag < 1 || tag > int(kGruposDasTags.size())) {
        return {};
    }
    return QString::fromLatin1(kGruposDasTags[std::size_t(tag - 1)]);
}

QString NomeSemPrefixo(const QString& nome, const QString& prefixo) {
    return nome.startsWith(prefixo) ? nome.mid(prefixo.size()) : nome;
}

TComponenteMenu& TMapaMenu::AdicionarComponente(const TComponenteMenu& componente) {
    return Adicionar(FComponentes, FIndiceComponentes, componente);
}

TGrupoNavegacao& TMapaMenu::AdicionarGrupo(const TGrupoNavegacao& grupo) {
    return Adicionar(FGrupos, FIndiceGrupos, grupo);
}

TItemNavegacao& TMapaMenu::AdicionarItem(const TItemNavegacao& item) {
    return Adicionar(FItens, FIndiceItens, item);
}

// Unknown names are ignored without a sign to the caller, so both must be added first. Linking the
// same pair twice lists the item twice.
void TMapaMenu::Vincular(const QString& grupo, const QString& item) {
    TGrupoNavegacao* g = Grupo(grupo);
    if (g != nullptr && Item(item) != nullptr) {
        g->Links.append(item);
    }
}

TComponenteMenu* TMapaMenu::Componente(const QString& nome) {
    return Procurar(FComponentes, FIndiceComponentes, nome);
}
const TComponenteMenu* TMapaMenu::Componente(const QString& nome) const {
    return Procurar(FComponentes, FIndiceComponentes, nome);
}
TGrupoNavegacao* TMapaMenu::Grupo(const QString& nome) {
    return Procurar(FGrupos, FIndiceGrupos, nome);
}
const TGrupoNavegacao* TMapaMenu::Grupo(const QString& nome) const {
    return Procurar(FGrupos, FIndiceGrupos, nome);
}
TItemNavegacao* TMapaMenu::Item(const QString& nome) {
    return Procurar(FItens, FIndiceItens, nome);
}
const TItemNavegacao* TMapaMenu::Item(const QString& nome) const {
    return Procurar(FItens, FIndiceItens, nome);
}

QStringList TMapaMenu::GruposFilhos(const QString& grupo) const {
    QStringList filhos;
    for (const TGrupoNavegacao& g : FGrupos) {
        if (g.Pai == grupo) {
            filhos.append(g.Nome);
        }
    }
    return filhos;
}

// Prepends each parent on the way up, so the top-level group ends up first. An unknown group gives
// an empty list, and an unknown parent ends the path at the last group found.
QStringList TMapaMenu::Caminho(const QString& grupo) const {
    QStringList caminho;
    const TGrupoNavegacao* g = Grupo(grupo);
    // The depth guard keeps a malformed parent cycle from looping.
    while (g != nullptr && caminho.size() <= int(FGrupos.size())) {
        caminho.prepend(g->Nome);
        g = g->Pai.isEmpty() ? nullptr : Grupo(g->Pai);
    }
    return caminho;
}

bool TMapaMenu::GrupoVisivel(const QString& grupo) const {
    // Walks up without building the path: the menu sync asks this for every item.
    const TGrupoNavegacao* g = Grupo(grupo);
    // A sound chain is no longer than the number of groups, so the bound cuts off only a cycle,
    // which then falls through to false.
    for (std::size_t passos = 0; g != nullptr && passos <= FGrupos.size(); ++passos) {
        if (!g->Visivel) {
            return false;
        }
        if (g->Pai.isEmpty()) {
            return true;
        }
        g = Grupo(g->Pai);
    }
    // A parent name that names no group (or a parent cycle) leaves the chain broken: not
    // shown.
    return false;
}

// The prefix is checked first because NomeSemPrefixo returns a name without it unchanged; a bare
// "btnCadCliente" would otherwise pass as an item.
const TComponenteMenu* TMapaMenu::BotaoDoItem(const QString& item) const {
    if (!item.startsWith(kPrefixoItem)) {
        return nullptr;
    }
    const TComponenteMenu* c = Componente(NomeSemPrefixo(item, kPrefixoItem));
    return c != nullptr && c->Tipo == TTipoComponenteMenu::Botao ? c : nullptr;
}

const TComponenteMenu* TMapaMenu::ComponenteEspelhado(const QString& grupo) const {
    if (!grupo.startsWith(kPrefixoGrupo)) {
        return nullptr;
    }
    const TComponenteMenu* c = Componente(NomeSemPrefixo(grupo, kPrefixoGrupo));
    return c != nullptr && c->Tipo != TTipoComponenteMenu::Botao ? c : nullptr;
}

QStringList TMapaMenu::GruposDoItem(const QString& item) const {
    QStringList grupos;
    for (const TGrupoNavegacao& g : FGrupos) {
        if (g.Links.contains(item)) {
            grupos.append(g.Nome);
        }
    }
    return grupos;
}

bool TMapaMenu::ItemUtilizavel(const QString& item) const {
    return LinkDoItem(item).has_value();
}

// The item's own flags are tested before its groups. Groups are then tried in order, so if the
// first one that links the item is hidden, or sits under a hidden parent, the next visible one is
// returned.
std::optional<TLinkMenu> TMapaMenu::LinkDoItem(const QString& item) const {
    const TItemNavegacao* i = Item(item);
    if (i == nullptr || !i->Habilitado || !i->Visivel) {
        return std::nullopt;
    }
    for (const TGrupoNavegacao& g : FGrupos) {
        if (g.Links.contains(item) && GrupoVisivel(g.Nome)) {
            return TLinkMenu{g.Nome, item};
        }
    }
    return std::nullopt;
}

}  // namespace framework
