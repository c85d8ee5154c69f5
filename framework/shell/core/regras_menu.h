#pragma once

#include "framework/session/core/usuario_direitos.h"
#include "framework/shell/core/comandos_menu.h"
#include "framework/shell/core/mapa_menu.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace framework {

// The main window's menu rules, applied to the menu model.

// The permissions of the two management centres, standing in for their subsystem; an empty
// function answers false.
struct TPermissoesCentrais {
    std::function<bool()> CentralGerencial;  // at least one viewable section
    std::function<bool()> CentralAnalises;   // the "PAINEL" catalogue is allowed
};

// Rights on the command buttons. A master user is not restricted. Otherwise
// btnCadTipoTributacao and every component linked directly in a command bar are enabled only
// by an active right named like them (btnCIOT by "btnMDFe"); the two centres by their
// permissions.
void AplicarDireitosMenu(TMapaMenu& mapa, bool master, const TUsuarioDireitos& direitos,
                         const TPermissoesCentrais& centrais = {});

// First show: each of the five checked sibling-program buttons stays enabled only when its
// file exists (the predicate gets the file name, to be looked up in the program's folder).
void VerificarProgramasIrmaos(TMapaMenu& mapa,
                              const std::function<bool(const QString& arquivo)>& existe);

// The company's service-order mode: 0 hides "Ordem de Serviço"; 1 shows it with "Serviços e
// contratos" only; 2 with "Oficina" only; any other value changes nothing.
void ConfigurarMenusOrdemServico(TMapaMenu& mapa, int modo);

// Makes the navigation bar follow the buttons (the five steps of the sync).
void SincronizarMenuLateral(TMapaMenu& mapa, bool master);

// True when a nav item of that name exists and is enabled and visible (the settings
// centre's permission test).
bool ItemMenuDisponivel(const TMapaMenu& mapa, const QString& nome);

// How a nav item is run by the dispatcher.
enum class TDespachoItemMenu {
    Nenhum,                // nothing happens
    CentralConfiguracoes,  // navi_configCentral
    ComandoConfiguracao,   // another settings or support entry (Comando names it)
    Botao,                 // the button's OnClick (Comando names the button)
};

struct TDecisaoItemMenu {
    TDespachoItemMenu Despacho = TDespachoItemMenu::Nenhum;
    // The button, or the item minus navi_ for settings entries.
    QString Comando;
    // Count the use for the start page (TMenuFrequente.Registrar).
    bool ContarUso = false;
};

// The decision part of ExecutarItemMenu: the item must be usable; a non-settings item's
// button must be enabled, always visible and have a handler. Use is counted unless tabs are
// being restored or the item is navi_btnSairAplicativo, and only with a session user.
TDecisaoItemMenu DecidirExecucaoItemMenu(const TMapaMenu& mapa, const QString& item,
                                         bool restaurandoAbas, bool haUsuarioSessao);

// The narrow-window rule: true when the navigation bar must be collapsed (width 1024 or
// less and not minimised). The rule never expands it.
inline constexpr int kLarguraJanelaEstreita = 1024;
bool RecolherMenuJanelaEstreita(int largura, bool minimizada);

// The backup reminder: a TBCONTROLE row exists, now is later than the last backup and the
// whole days between them exceed 14. A null date counts as the oldest date.
inline constexpr int kDiasLembreteBackup = 14;
inline const QString kTituloLembreteBackup = QStringLiteral("Backup em atraso");
inline const QString kTextoLembreteBackup = QStringLiteral(
    "O último backup foi realizado há 15 dias ou mais. Faça um novo backup para proteger "
    "seus dados.");
inline constexpr int kSegundosLembreteBackup = 10;
bool LembrarBackup(bool linhaExiste, const std::optional<QDateTime>& ultimoBackup,
                   const QDateTime& agora);

// The tab context menu's entries for the tab under the pointer.
struct THabilitacaoMenuAbas {
    bool FecharTodasAbas = false;   // "Fechar todas as abas"
    bool FecharOutrasAbas = false;  // "Fechar todas menos a atual"
    bool FecharAbaAtual = false;    // "Fechar a aba atual"
};
THabilitacaoMenuAbas HabilitarMenuAbas(int abasTrabalho, bool abaInicialSobPonteiro);

}  // namespace framework
