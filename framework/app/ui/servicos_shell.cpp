/*
 * Fills the callbacks of TServicosPrincipal and the command registry so that the main window can
 * open company, settings, about, accountant and user screens without including them. The lambdas
 * capture nothing, so they remain usable after MontarServicosShell returns. It has to run before
 * the main window uses these services.
 */
#include "framework/app/ui/servicos_shell.h"

#include "framework/app/ui/frm_principal_new.h"
#include "framework/cnae/ui/frm_cnae_busca.h"
#include "framework/company/ui/editores_empresa.h"
#include "framework/company/ui/frm_contador_cadastro.h"
#include "framework/company/ui/frm_empresa_cadastro.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/store/vigencia_ibpt.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/startpage/ui/frm_sobre.h"
#include "framework/users/ui/registro_usuarios.h"

#include <QLabel>
#include <QPixmap>

namespace framework {

void MontarServicosShell(TServicosPrincipal& Servicos, TRegistroComandos& Comandos) {
    // The company form receives its CNAE search as a callback instead of calling the search window
    // directly.
    TfrmEmpresaCadastro::DefinirBuscaCNAE([](QWidget* dono) { return PesquisarCNAE(dono); });
    RegistrarEditoresEmpresa(RegistroEditoresConfiguracao());

    Servicos.CadastrarEmpresaInicial = [] { return CadastrarEmpresaInicial(nullptr); };
    // The widget is ignored; only the callback to run after saving is passed on.
    Servicos.AbrirCadastroEmpresaEmAba = [](QWidget*, std::function<void()> aoGravar) {
        AbrirCadastroEmpresa(std::move(aoGravar));
    };
    Servicos.AbrirCentralConfiguracoes = [](QWidget*, std::function<void()> aoGravarEmpresa,
                                            std::function<bool(const QString&)> disponivel) {
        AbrirCentralConfiguracoes(std::move(aoGravarEmpresa), std::move(disponivel));
    };
    Servicos.AbrirSobre = [](QWidget* dono) {
        QPixmap logo;
        // Only TfrmPrincipal_new has the logo; with another owner, or none, the about window gets
        // a null pixmap.
        if (auto* principal = qobject_cast<TfrmPrincipal_new*>(dono)) {
            logo = principal->imgLogomarcaMenu->pixmap();
        }
        MostrarSobre(dono, logo);
    };
    Servicos.VerificarAtualizacaoIBPT = [] { VerificarAtualizacaoIBPT(); };
    Comandos.RegistrarJanelaUnica(
        QStringLiteral("TfrmContadorCadastro"),
        [](QWidget* dono, const QString&) { AbrirCadastroContador(dono); });
    // Needs both objects, since the users' area adds commands as well as services.
    RegistrarUsuarios(Comandos, Servicos);
}

}  // namespace framework
