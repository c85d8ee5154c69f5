#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QApplication;

namespace framework {

class TConfigINI;
class TfrmEntrarSistema;
class TfrmPrincipalAbas;
class TfrmSplash;

// What a program adds to the framework's start-up.
struct TProgramaPrincipal {
    // The program's data modules, created after the login in this order, before the main
    // window (the framework cannot name them: they live in higher levels).
    std::vector<std::function<void()>> CriarModulosSessao;
    // Frees them at exit, after the main window.
    std::function<void()> LiberarModulosSessao;

    // The settings file; the program's config.ini by default.
    TConfigINI* Config = nullptr;
    // empresas.xml, SCRIPTS and LOG default to the program's folder.
    QString ArquivoEmpresas;
    QString PastaScripts;
    QString PastaLog;

    // Called once each window is on screen: after each splash step was painted, once the
    // login window's loop runs, once the main window's loop runs.
    std::function<void(TfrmSplash&)> AoExibirEtapa;
    std::function<void(TfrmEntrarSistema&)> AoExibirEntrada;
    std::function<void(TfrmPrincipalAbas&)> AoExibirPrincipal;

    // Creates the program's main window after the login (its own start-up checks run
    // here); the bare tab host when empty.
    std::function<std::unique_ptr<TfrmPrincipalAbas>()> CriarPrincipal;
};

// The program from the pilot switch to the exit steps: the splash with its six steps
// (settings and regional formats, connection definition, schema updater, interface,
// session user, ready), the login window, and after a successful login the message
// service's session, the program's modules, the main window and its loop. The exit steps
// (session end, message service end, windows and modules freed) always run; an error
// before the loop then goes on to the caller. True when a login succeeded.
bool ExecutarProgramaPrincipal(QApplication& app, TProgramaPrincipal& programa);

}  // namespace framework
