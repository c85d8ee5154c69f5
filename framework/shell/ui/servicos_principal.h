#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace framework {

// The shell's own services: what the main window's start-up sequence and its own commands
// (company, settings centre, about window) need from other areas, given by the program when
// it builds the window. An empty entry stands for an area not built yet: the window says so
// instead of doing nothing. The other windows of the settings menu (accountant, NF-e, bank
// slip) are single windows each area registers in the command registry under its class.
struct TServicosPrincipal {
    // Company row missing: the company registration in insert mode, modally; true on OK.
    std::function<bool()> CadastrarEmpresaInicial;
    // No real user yet: the first administrator's registration, modally; true on OK.
    std::function<bool()> CadastrarPrimeiroAdministrador;
    // The company registration as a tab; the callback runs after each save.
    std::function<void(QWidget* owner, std::function<void()> aoGravar)> AbrirCadastroEmpresaEmAba;
    // The settings centre as a tab: the callback after the company section is saved, and
    // the permission test of its sections (a nav item name answers whether it is usable).
    std::function<void(QWidget* owner, std::function<void()> aoGravarEmpresa,
                       std::function<bool(const QString&)> itemDisponivel)>
        AbrirCentralConfiguracoes;
    // The class name of the settings centre's window, to find an open one.
    QString ClasseCentralConfiguracoes = QStringLiteral("TfrmCentralConfiguracoes");
    // The class name of the company registration's window, to find an open one.
    QString ClasseCadastroEmpresa = QStringLiteral("TfrmEmpresaCadastro");
    std::function<void(QWidget* owner)> AbrirSobre;
    // The approximate-tax table check, once per window.
    std::function<void()> VerificarAtualizacaoIBPT;
    // The NF-e module set up after the start-up checks passed.
    std::function<void()> ConfigurarNFe;
    // Whether the session user may see a section of the management centre, and the
    // "PAINEL" catalogue of the analysis centre.
    std::function<bool()> PermissaoCentralGerencial;
    std::function<bool()> PermissaoCentralAnalises;
    // Ends the program at once with the code (a failed start-up check); by default the
    // process exits. Tests observe it instead.
    std::function<void(int codigo)> Terminar;
};

}  // namespace framework
