#pragma once
// A small main-window menu for the tests of the rights tree (test support, header only).

#include "framework/shell/core/mapa_menu.h"

namespace framework::teste {

inline void GrupoTeste(TMapaMenu& m, const QString& nome, const QString& legenda,
                       const QString& pai, const QStringList& links) {
    TGrupoNavegacao g;
    g.Nome = nome;
    g.Legenda = legenda;
    g.Pai = pai;
    g.Links = links;
    m.AdicionarGrupo(g);
}

inline void ItemTeste(TMapaMenu& m, const QString& botao, const QString& legenda,
                      TTipoComponenteMenu tipo = TTipoComponenteMenu::Botao,
                      bool manipulador = true) {
    TItemNavegacao i;
    i.Nome = kPrefixoItem + botao;
    i.Legenda = legenda;
    i.Tag = 1;
    m.AdicionarItem(i);
    TComponenteMenu c;
    c.Nome = botao;
    c.Legenda = legenda;
    c.Tipo = tipo;
    c.TemManipulador = manipulador;
    m.AdicionarComponente(c);
}

// Cadastros › Pessoas e locais: Clientes, Fornecedores (and a sub-menu and a button without
// handler, which the tree skips); Relatórios › Relatórios › Centrais: Central gerencial;
// Relatórios › Cadastros: Relação de clientes and Clientes again; Configurações e suporte ›
// Configurações: Usuários (no button).
inline TMapaMenu MapaDireitosTeste() {
    TMapaMenu m;
    ItemTeste(m, "btnCadCliente", "Clientes");
    ItemTeste(m, "btnCadFornecedor", "Fornecedores");
    ItemTeste(m, "dxBarSubItem1", "Mais cadastros", TTipoComponenteMenu::SubMenu);
    ItemTeste(m, "btnSemAcao", "Sem ação", TTipoComponenteMenu::Botao, false);
    ItemTeste(m, "btnCentralGerencial", "Central gerencial");
    ItemTeste(m, "btnRelCliente", QString::fromUtf8("Relação de clientes"));
    TItemNavegacao config;
    config.Nome = QStringLiteral("navi_configUsuarios");
    config.Legenda = QString::fromUtf8("Usuários");
    m.AdicionarItem(config);

    GrupoTeste(m, "navg_tabCadastro", "Cadastros", {}, {});
    GrupoTeste(m, "navg_bar_CadGeral", "Pessoas e locais", "navg_tabCadastro",
               {"navi_btnCadCliente", "navi_dxBarSubItem1", "navi_btnSemAcao",
                "navi_btnCadFornecedor", "navi_btnInexistente", "outro_btnCadCliente"});
    GrupoTeste(m, "navg_tabRelatorio", QString::fromUtf8("Relatórios"), {}, {});
    GrupoTeste(m, "navg_dxBarManager1Bar1", QString::fromUtf8("Relatórios"), "navg_tabRelatorio",
               {});
    GrupoTeste(m, "navg_tabCentrais", "Centrais", "navg_dxBarManager1Bar1",
               {"navi_btnCentralGerencial"});
    GrupoTeste(m, "navg_btnRelatoriosCadastros", "Cadastros", "navg_dxBarManager1Bar1",
               {"navi_btnRelCliente", "navi_btnCadCliente"});
    GrupoTeste(m, "navg_Backstage", QString::fromUtf8("Configurações e suporte"), {}, {});
    GrupoTeste(m, "navg_novoConfig", QString::fromUtf8("Configurações"), "navg_Backstage",
               {"navi_configUsuarios"});
    return m;
}

}  // namespace framework::teste
