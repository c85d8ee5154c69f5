/*
 * Turns the caller's TProgramaPrincipal into the list of steps that ExecutarPrograma runs: login,
 * message session, modules, loop and exit. The login step runs the splash first, which creates the
 * connection and the schema updater that the login controller then uses. The lambdas share these
 * objects through one TModulosPrograma and capture locals by reference, so they are valid only
 * until ExecutarProgramaPrincipal returns. The exit steps take the objects down again, the window
 * before the connection.
 */
#include "framework/app/ui/programa_principal.h"

#include "framework/app/ui/frm_splash.h"
#include "framework/app/ui/localizacao_portugues.h"
#include "framework/login/store/entrada_sistema.h"
#include "framework/login/ui/frm_entrar_sistema.h"
#include "framework/messages/core/configuracao_mensagens.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/config_registro.h"
#include "framework/startup/core/inicializacao_programa.h"
#include "framework/startup/store/atualizar_bd.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/os/program_info.h"

#include <QApplication>
#include <QTimer>
#include <memory>

namespace framework {

namespace {

// The objects of the start-up that live until the program ends.
struct TModulosPrograma {
    // Members are destroyed in reverse order, so the window goes before the updater and the
    // updater before the connection even if the exit step did not reset them.
    std::unique_ptr<TDtmConn> DtmConn;
    std::unique_ptr<TdtmAtualizarBD> AtualizarBD;
    std::unique_ptr<TfrmPrincipalAbas> Principal;
};

// The splash steps 5 to 10; the splash is freed afterwards in every case.
void ExecutarEtapasSplash(QApplication& app, TProgramaPrincipal& programa, TConfigINI& config,
                          TModulosPrograma& modulos) {
    auto splash = std::make_unique<TfrmSplash>();
    // Set before the first ExibirEtapa, so that the hook sees the first step too.
    splash->AoExibirEtapa = programa.AoExibirEtapa;
    splash->show();
    // No event loop runs yet, so the pending events are handled here to get the window on screen;
    // user input stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    splash->ExibirEtapa(TEtapaInicializacao::eiConfiguracao);
    AtivarLocalizacaoPortugues(&app);
    ConfigRegistro().ConfigurarComputadorPadraoBrasil();
    ConfigRegistro().SetDiretorioInstalacao(PastaPrograma());
    ConfigRegistro().SetVersaoAplicativo(VersaoAplicativo());
    ConfigRegistro().SetCaminhoPadrao(platform::os::ExecutablePath());

    splash->ExibirEtapa(TEtapaInicializacao::eiConexao);
    // Kept in modulos and not in a local, because the login controller and the session need it
    // after the splash is gone.
    modulos.DtmConn = std::make_unique<TDtmConn>(config);

    splash->ExibirEtapa(TEtapaInicializacao::eiBanco);
    modulos.AtualizarBD = std::make_unique<TdtmAtualizarBD>(
        [](const QString& texto, const QString& titulo) {
            TMensagemControl::ShowAviso(titulo, texto);
        },
        programa.PastaScripts, programa.PastaLog);

    // The shared images and styles of the windows are built by each window on Qt.
    splash->ExibirEtapa(TEtapaInicializacao::eiInterface);

    splash->ExibirEtapa(TEtapaInicializacao::eiSessao);
    CriarUsuarioSessao();

    splash->ExibirEtapa(TEtapaInicializacao::eiPronto);
}

}  // namespace

bool ExecutarProgramaPrincipal(QApplication& app, TProgramaPrincipal& programa) {
    // The isolation must come before the splash steps, which write the installation folder,
    // version and paths to ConfigRegistro.
    if (PedePiloto(app.arguments())) {
        ConfigRegistro().IsolarPreferenciasDoPiloto(PastaPrograma());
    }
    // Only the main window's closing ends the program, not the splash's or the login's.
    app.setQuitOnLastWindowClosed(false);
    TConfigINI& config = programa.Config ? *programa.Config : ConfigINI();
    TModulosPrograma modulos;

    TEtapasPrograma etapas;
    etapas.Login = [&] {
        // Comes before the splash because the updater's callback shows its warnings through
        // TMensagemControl.
        InicializarMensagens();
        ExecutarEtapasSplash(app, programa, config, modulos);
        TControleEntradaSistema controle(config, *modulos.DtmConn, *modulos.AtualizarBD,
                                         ConfigRegistro());
        TfrmEntrarSistema janela(controle, config, programa.ArquivoEmpresas);
        janela.AoExibir = programa.AoExibirEntrada;
        return janela.exec() == QDialog::Accepted;
    };
    etapas.IniciarSessaoMensagens = [] { IniciarSessaoMensagens(UsuarioSessao().Nome()); };
    // This is a copy of the caller's list, so appending the main window below puts it last without
    // changing programa.
    etapas.CriarModulos = programa.CriarModulosSessao;
    etapas.CriarModulos.push_back([&] {
        modulos.Principal = programa.CriarPrincipal ? programa.CriarPrincipal()
                                                    : std::make_unique<TfrmPrincipalAbas>();
        modulos.Principal->ExibirSessao(UsuarioSessao().Nome(),
                                        config.AcessoBanco().StringConexao());
    });
    etapas.ExecutarLaco = [&] {
        TfrmPrincipalAbas& principal = *modulos.Principal;
        principal.show();
        if (programa.AoExibirPrincipal) {
            // The zero timer fires only once app.exec is processing events; with the window as
            // context, the call is dropped if the window is destroyed first.
            QTimer::singleShot(0, &principal,
                               [&programa, &principal] { programa.AoExibirPrincipal(principal); });
        }
        // From here on, closing the last window makes app.exec return.
        app.setQuitOnLastWindowClosed(true);
        app.exec();
    };
    // The session ends first, while the connection still exists; the objects are freed last.
    etapas.Saida = {
        [] { EncerrarUsuarioSessao(); },
        [] { FinalizarMensagens(); },
        [&] {
            // Turned off again so that destroying the window cannot request another quit.
            app.setQuitOnLastWindowClosed(false);
            modulos.Principal.reset();
            // Also reached after a refused login, when no module was created, so the callback must
            // cope with having nothing to free.
            if (programa.LiberarModulosSessao) {
                programa.LiberarModulosSessao();
            }
            modulos.AtualizarBD.reset();
            modulos.DtmConn.reset();
        },
    };
    return ExecutarPrograma(etapas);
}

}  // namespace framework
