#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace framework {

// The main window's menu apart from its widgets: the hidden command manager (command bars,
// sub-menus and command buttons) and the navigation bar (groups and items) that mirrors it.
//
// Names: a nav item navi_X runs the button X; a nav group navg_X mirrors the command bar or
// sub-menu X when one of that name exists. Items named navi_config... have no button;
// groups named navg_novo... and navg_Backstage exist only in the navigation bar.
//
// The tree of the standard menu (TMapaMenu::Padrao), top-level groups in display order:
//   navg_tabCadastro "Cadastros"
//     navg_bar_CadGeral (caption not shown) > navg_dxBarSubItem1, navg_dxBarSubItem5 (no
//       links, captions not shown), "Pessoas e locais", navg_btnCadVendaTabelas "Pagamentos e
//       vendas", navg_bar_CadProduto "Produtos" > navg_dxBarSubItem2 "Classificação de produtos",
//       navg_bar_CadFiscal "Fiscal" > navg_dxBarSubItem3 "Nota Fiscal", "Tabelas fiscais",
//       "Tabelas gerais" > "Tabelas gerais"
//   navg_tabMovimento "Movimento": navg_bar_MovProduto "Vendas",
//     navg_bar_Faturamento, navg_bar_outros (no links, not shown), "Estoque e produção",
//     "Entrada e distribuição de documentos"
//   navg_tabNFe > navg_barNFe, navg_tabCTe > navg_barCTe, navg_tabMDFe > navg_barMDFe,
//   navg_tabNFSe > navg_barNFSe, navg_tabFinanceiro > navg_bar_FinLancamentos "Lançamentos",
//   navg_tabOrdemServico > navg_barOrdemServicoGeral "Oficina", navg_barOrdemServico
//     "Serviços e contratos"
//   navg_tabRelatorio "Relatórios" (Meus Relatórios) > navg_dxBarManager1Bar1 "Relatórios"
//     > navg_tabCentrais "Centrais", navg_btnGraficos "Gráficos", navg_btnRelatoriosCadastros
//     "Cadastros", navg_rel (no links, not shown), "Vendas", "Produtos e estoque", "Comissões e
//     rentabilidade", "Fiscal e notas" > navg_btnRelatoriosNotasFiscais "Fiscal e notas",
//     navg_btnRelatoriosFinanceiros "Financeiro", "Compras"
//   navg_tabUtilitario > navg_bar_utilCargaPDV "Frente de Caixa", navg_bar_UtilFerramenta
//     "Ferramentas"
//   navg_tabRestaurante > navg_barRestaurante
//   navg_Backstage "Configurações e suporte" > "Configurações", "Ajuda e suporte"
//   navg_novoSair "Sair do Aplicativo"
// An item's Tag group need not hold the item: the groups without a shown caption and without
// links (navg_dxBarSubItem1, navg_dxBarSubItem5, navg_rel, ...) only mirror a sub-menu, and
// the items whose Tag names them are shown only while the sub-menu is enabled. Display
// groups never sit inside a sub-menu's group, so a hidden sub-menu hides only its own items
// (a user with the right "btnCadCliente" sees "Clientes" without any sub-menu right).
// The buttons of a bar or sub-menu are the items whose Tag group mirrors it; each sub-menu
// is linked in the nearest bar above its group.

enum class TTipoComponenteMenu { Barra, SubMenu, Botao };

// A component of the command manager.
struct TComponenteMenu {
    QString Nome;
    QString Legenda;
    TTipoComponenteMenu Tipo = TTipoComponenteMenu::Botao;
    bool Habilitado = true;
    // Visibility "always" (the other visibilities hide the component).
    bool VisivelSempre = true;
    // The button has an OnClick handler.
    bool TemManipulador = true;
    // Bars and sub-menus: the names of the buttons and sub-menus linked in it, in order.
    QStringList Itens;
};

// A group of the navigation bar.
struct TGrupoNavegacao {
    QString Nome;  // navg_...
    QString Legenda;
    bool LegendaExibida = true;
    QString Pai;  // empty for a top-level group
    bool Visivel = true;
    bool Expandido = false;
    // The items linked in the group, in display order.
    QStringList Links;
};

// An item of the navigation bar.
struct TItemNavegacao {
    QString Nome;  // navi_...
    QString Legenda;
    // "caption|text": the tooltip before the bar, the status bar's text after it.
    QString Dica;
    int Tag = 0;
    bool Habilitado = true;
    bool Visivel = true;
};

// A link: the group and the item it shows.
struct TLinkMenu {
    QString Grupo;
    QString Item;
};

inline const QString kPrefixoGrupo = QStringLiteral("navg_");
inline const QString kPrefixoItem = QStringLiteral("navi_");
inline const QString kPrefixoConfig = QStringLiteral("navi_config");

// The group that gates the items of a Tag (1..40); empty outside that range.
QString GrupoDaTag(int tag);
// "navi_btnCadCliente" -> "btnCadCliente"; "navg_bar_CadGeral" -> "bar_CadGeral".
QString NomeSemPrefixo(const QString& nome, const QString& prefixo);

class TMapaMenu {
public:
    // The complete menu of backoffice, every component enabled and visible.
    static TMapaMenu Padrao();

    // Building (groups in display order: a parent before its children). Adding a name that
    // exists replaces nothing and returns the existing entry.
    TComponenteMenu& AdicionarComponente(const TComponenteMenu& componente);
    TGrupoNavegacao& AdicionarGrupo(const TGrupoNavegacao& grupo);
    TItemNavegacao& AdicionarItem(const TItemNavegacao& item);
    // Appends a link of the item in the group (both must exist).
    void Vincular(const QString& grupo, const QString& item);

    // Look-ups by exact name; null when absent. Pointers stay valid until the next Adicionar.
    TComponenteMenu* Componente(const QString& nome);
    const TComponenteMenu* Componente(const QString& nome) const;
    TGrupoNavegacao* Grupo(const QString& nome);
    const TGrupoNavegacao* Grupo(const QString& nome) const;
    TItemNavegacao* Item(const QString& nome);
    const TItemNavegacao* Item(const QString& nome) const;

    // In display order (groups: depth first, as added). Entries may be changed in place;
    // new ones go through Adicionar, so that the look-ups by name know them.
    std::vector<TComponenteMenu>& Componentes() { return FComponentes; }
    const std::vector<TComponenteMenu>& Componentes() const { return FComponentes; }
    std::vector<TGrupoNavegacao>& Grupos() { return FGrupos; }
    const std::vector<TGrupoNavegacao>& Grupos() const { return FGrupos; }
    std::vector<TItemNavegacao>& Itens() { return FItens; }
    const std::vector<TItemNavegacao>& Itens() const { return FItens; }

    // The direct child groups of a group (empty name: the top-level groups), in order.
    QStringList GruposFilhos(const QString& grupo) const;
    // The group and its ancestors, from the top-level group down to it.
    QStringList Caminho(const QString& grupo) const;
    // True when the group and all its ancestors are visible.
    bool GrupoVisivel(const QString& grupo) const;
    // The command button a nav item runs, when the component is a button; null otherwise.
    const TComponenteMenu* BotaoDoItem(const QString& item) const;
    // The command bar or sub-menu a group mirrors; null when none of that name exists.
    const TComponenteMenu* ComponenteEspelhado(const QString& grupo) const;
    // The groups that link the item, in group order.
    QStringList GruposDoItem(const QString& item) const;
    // Usable: enabled, visible and linked in at least one visible group.
    bool ItemUtilizavel(const QString& item) const;
    // The first link of the item in a visible group, when the item is usable.
    std::optional<TLinkMenu> LinkDoItem(const QString& item) const;

private:
    std::vector<TComponenteMenu> FComponentes;
    std::vector<TGrupoNavegacao> FGrupos;
    std::vector<TItemNavegacao> FItens;
    QHash<QString, int> FIndiceComponentes;
    QHash<QString, int> FIndiceGrupos;
    QHash<QString, int> FIndiceItens;
};

}  // namespace framework
