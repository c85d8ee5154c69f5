/*
 * Decides what the main window's menu lets a user see and run, by writing flags into a shared menu
 * model and reading them back. Rights, sibling programs and the service-order mode first change
 * buttons and groups; the sync then derives the navigation items from them, so it has to run again
 * after any such change. The run decision checks the button once more, because its state may have
 * moved since the last sync. The remaining rules, for the narrow window, the backup reminder and
 * the tab menu, are pure functions of their arguments.
 */
#include "framework/shell/core/regras_menu.h"

#include "platform/base/date_time.h"

#include <cmath>

namespace framework {

namespace {

const QString kSairAplicativo = QStringLiteral("navi_btnSairAplicativo");

// Names that the map does not know are passed over silently, so a rule may mention a button that a
// given menu lacks.
void Habilitar(TMapaMenu& mapa, const QString& nome, bool habilitado) {
    if (TComponenteMenu* c = mapa.Componente(nome)) {
        c->Habilitado = habilitado;
    }
}

// Accepts null, so the result of a lookup can be passed in directly.
bool BotaoPronto(const TComponenteMenu* c) {
    return c != nullptr && c->Habilitado && c->VisivelSempre;
}

bool Perguntar(const std::function<bool()>& permissao) {
    // Calling an empty std::function would throw, so it is tested first and counts as a refusal.
    return permissao ? permissao() : false;
}

void MostrarGrupo(TMapaMenu& mapa, const QString& nome, bool visivel) {
    if (TGrupoNavegacao* g = mapa.Grupo(nome)) {
        g->Visivel = visivel;
    }
}

}  // namespace

void AplicarDireitosMenu(TMapaMenu& mapa, bool master, const TUsuarioDireitos& direitos,
                         const TPermissoesCentrais& centrais) {
    if (master) {
        return;
    }
    // Handled by name because the loop below reaches only components linked directly in a bar, and
    // a button inside a sub-menu would otherwise keep its state.
    Habilitar(mapa, QStringLiteral("btnCadTipoTributacao"),
              DireitoAtivo(direitos, QStringLiteral("btnCadTipoTributacao")));
    for (const TGrupoNavegacao& grupo : mapa.Grupos()) {
        const TComponenteMenu* barra = mapa.ComponenteEspelhado(grupo.Nome);
        if (barra == nullptr || barra->Tipo != TTipoComponenteMenu::Barra) {
            continue;
        }
        // A copy of the names, so the loop does not depend on the component while Habilitar writes
        // to the map.
        const QStringList itens = barra->Itens;
        for (const QString& nome : itens) {
            const QString chave =
                nome == QLatin1String("btnCIOT") ? QStringLiteral("btnMDFe") : nome;
            Habilitar(mapa, nome, DireitoAtivo(direitos, chave));
        }
    }
    // Runs after the loop so that the permissions override whatever a right of the same name has
    // set.
    Habilitar(mapa, QStringLiteral("btnCentralGerencial"), Perguntar(centrais.CentralGerencial));
    Habilitar(mapa, QStringLiteral("btnCentralAnalises"), Perguntar(centrais.CentralAnalises));
}

void VerificarProgramasIrmaos(TMapaMenu& mapa,
                              const std::function<bool(const QString& arquivo)>& existe) {
    for (const TProgramaVerificado& programa : ProgramasVerificados()) {
        if (TComponenteMenu* botao = mapa.Componente(programa.Botao)) {
            // The old state comes first in the chain: a button already disabled stays so, and its
            // file is not looked up. An empty predicate disables all the checked buttons.
            botao->Habilitado = botao->Habilitado && existe && existe(programa.Arquivo);
        }
    }
}

void ConfigurarMenusOrdemServico(TMapaMenu& mapa, int modo) {
    const QString aba = QStringLiteral("navg_tabOrdemServico");
    const QString oficina = QStringLiteral("navg_barOrdemServicoGeral");
    const QString servicos = QStringLiteral("navg_barOrdemServico");
    switch (modo) {
        case 0:
            // Only the outer group is hidden; the two inner groups keep their own flags, and modes
            // 1 and 2 set all three again.
            MostrarGrupo(mapa, aba, false);
            break;
        case 1:
            MostrarGrupo(mapa, aba, true);
            MostrarGrupo(mapa, oficina, false);
            MostrarGrupo(mapa, servicos, true);
            break;
        case 2:
            MostrarGrupo(mapa, aba, true);
            MostrarGrupo(mapa, servicos, false);
            MostrarGrupo(mapa, oficina, true);
            break;
        default:
            break;
    }
}

// The order of the steps matters: items copy the button states, groups are settled next, and only
// then can the Tag gate ask which groups are visible. Step 5 corrects two results of the earlier
// steps.
void SincronizarMenuLateral(TMapaMenu& mapa, bool master) {
    // 1. "Meus Relatórios" never runs.
    Habilitar(mapa, QStringLiteral("btnMeusRelatorios"), false);

    // 2. Items follow their buttons; settings entries are always there, the company and
    // NF-e ones only for a master user.
    for (TItemNavegacao& item : mapa.Itens()) {
        bool ativo;
        if (item.Nome.startsWith(kPrefixoConfig)) {
            const bool soMaster = item.Nome == QLatin1String("navi_configEmpresa") ||
                                  item.Nome == QLatin1String("navi_configNFe");
            ativo = !soMaster || master;
        } else {
            ativo = BotaoPronto(mapa.BotaoDoItem(item.Nome));
        }
        item.Habilitado = ativo;
        item.Visivel = ativo;
    }

    // 3. Groups that mirror a sub-menu follow it; bars and top-level groups keep theirs.
    for (TGrupoNavegacao& grupo : mapa.Grupos()) {
        if (grupo.Nome == QLatin1String("navg_tabCentrais")) {
            grupo.Visivel = BotaoPronto(mapa.Componente(QStringLiteral("btnCentralGerencial"))) ||
                            BotaoPronto(mapa.Componente(QStringLiteral("btnCentralAnalises")));
        } else if (grupo.Nome == QLatin1String("navg_Backstage") ||
                   grupo.Nome.startsWith(QLatin1String("navg_novo"))) {
            grupo.Visivel = true;
        } else if (!grupo.Pai.isEmpty()) {
            // The group's name without its prefix is the name of the component it mirrors. With no
            // such component, or with a bar, the flag is left alone; a component that is neither
            // bar nor sub-menu hides the group.
            const TComponenteMenu* c = mapa.Componente(NomeSemPrefixo(grupo.Nome, kPrefixoGrupo));
            if (c != nullptr && c->Tipo != TTipoComponenteMenu::Barra) {
                grupo.Visivel = c->Tipo == TTipoComponenteMenu::SubMenu && BotaoPronto(c);
            }
        }
    }

    // 4. The Tag group gates each item.
    for (TItemNavegacao& item : mapa.Itens()) {
        const QString grupo = GrupoDaTag(item.Tag);
        // A Tag that maps to no group shuts the item off, even when its button is ready.
        if (grupo.isEmpty()) {
            item.Habilitado = false;
            item.Visivel = false;
            continue;
        }
        const bool grupoVisivel = mapa.GrupoVisivel(grupo);
        item.Habilitado = item.Habilitado && grupoVisivel;
        item.Visivel = item.Visivel && grupoVisivel;
    }

    // 5. The closing group and "Meus Relatórios".
    const TItemNavegacao* sair = mapa.Item(kSairAplicativo);
    // Step 3 made this group visible like the other navg_novo groups; here it is tied to its exit
    // item, whose state is final only after step 4.
    MostrarGrupo(mapa, QStringLiteral("navg_novoSair"),
                 sair != nullptr && sair->Visivel && sair->Habilitado);
    if (TItemNavegacao* meus = mapa.Item(QStringLiteral("navi_btnMeusRelatorios"))) {
        // Step 2 hid this item along with its disabled button, so it is shown again here, greyed,
        // whenever the reports group is visible.
        meus->Visivel = mapa.GrupoVisivel(QStringLiteral("navg_tabRelatorio"));
        meus->Habilitado = false;
    }
}

bool ItemMenuDisponivel(const TMapaMenu& mapa, const QString& nome) {
    const TItemNavegacao* item = mapa.Item(nome);
    return item != nullptr && item->Habilitado && item->Visivel;
}

TDecisaoItemMenu DecidirExecucaoItemMenu(const TMapaMenu& mapa, const QString& item,
                                         bool restaurandoAbas, bool haUsuarioSessao) {
    TDecisaoItemMenu decisao;
    if (!mapa.ItemUtilizavel(item)) {
        // The default decision means nothing runs: Nenhum, an empty command and no counting.
        return decisao;
    }
    const bool configuracao = item.startsWith(kPrefixoConfig);
    if (!configuracao) {
        const TComponenteMenu* botao = mapa.BotaoDoItem(item);
        // The item holds a copy of the button's state from the last sync, so the button is asked
        // again; settings entries skip this test.
        if (!BotaoPronto(botao) || !botao->TemManipulador) {
            return decisao;
        }
    }
    decisao.Comando = NomeSemPrefixo(item, kPrefixoItem);
    if (item == QLatin1String("navi_configCentral")) {
        decisao.Despacho = TDespachoItemMenu::CentralConfiguracoes;
    } else if (configuracao) {
        decisao.Despacho = TDespachoItemMenu::ComandoConfiguracao;
    } else {
        decisao.Despacho = TDespachoItemMenu::Botao;
    }
    decisao.ContarUso = !restaurandoAbas && item != kSairAplicativo && haUsuarioSessao;
    return decisao;
}

bool RecolherMenuJanelaEstreita(int largura, bool minimizada) {
    return !minimizada && largura <= kLarguraJanelaEstreita;
}

bool LembrarBackup(bool linhaExiste, const std::optional<QDateTime>& ultimoBackup,
                   const QDateTime& agora) {
    if (!linhaExiste) {
        return false;
    }
    // A null date is TDateTime zero, the oldest date.
    using platform::base::DateTimeToTDateTime;
    const double ultimo =
        ultimoBackup && ultimoBackup->isValid() ? DateTimeToTDateTime(*ultimoBackup) : 0.0;
    const double hoje = DateTimeToTDateTime(agora);
    // A last backup equal to now or in the future ends here without a reminder.
    if (!(hoje > ultimo)) {
        return false;
    }
    // Whole days, as DaysBetween counts them (half a millisecond of tolerance).
    const double dias = std::trunc(hoje - ultimo + 0.5 / 86400000.0);
    return dias > kDiasLembreteBackup;
}

THabilitacaoMenuAbas HabilitarMenuAbas(int abasTrabalho, bool abaInicialSobPonteiro) {
    THabilitacaoMenuAbas h;
    h.FecharTodasAbas = abasTrabalho >= 1;
    h.FecharAbaAtual = !abaInicialSobPonteiro;
    // With the start tab under the pointer, one work tab is already another tab to close; with a
    // work tab under it, a second one is needed.
    h.FecharOutrasAbas = abaInicialSobPonteiro ? abasTrabalho > 0 : abasTrabalho > 1;
    return h;
}

}  // namespace framework
