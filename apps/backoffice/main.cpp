// The back-office program: the framework's start-up (splash, login, main window, exit
// steps) with the program's session modules, created after the login in this order: NF-e,
// bank slips, NFS-e.
#include "banking/bancobrasil/core/fx_banco_brasil.h"
#include "banking/bancobrasil/core/fx_banco_pensebank.h"
#include "banking/boleto_dm/core/boleto_dm.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/caixa/core/fx_caixa_economica.h"
#include "banking/santander/core/fx_banco_santander.h"
#include "banking/sicredi/core/fx_banco_sicredi.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/app/ui/frm_splash.h"
#include "framework/app/ui/programa_principal.h"
#include "framework/app/ui/servicos_shell.h"
#include "framework/forms/ui/campo_senha.h"
#include "framework/login/ui/frm_entrar_sistema.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/startup/core/app_log.h"
#include "invoicing/nfe_dm/core/nf_eletronica.h"
#include "nfse/emissao_dm/core/nfse_emissao_fx.h"
#include "registrations/customergroups/ui/frm_cliente_grupo.h"
#include "registrations/customers/ui/registro_telas_clientes.h"
#include "registrations/registries/ui/registro_telas.h"
#include "tax/telas/ui/registrar_telas_tax.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

// The failure report of an error before the message loop (the message service serves the
// loop only): standard error, the application log and, on a desktop, a plain box.
void RelatarFalhaInicial(const QString& texto) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(texto));
    try {
        framework::RegistrarLogErro(texto);
    } catch (...) {
    }
    const QString plataforma = QGuiApplication::platformName();
    if (plataforma != QLatin1String("offscreen") && plataforma != QLatin1String("minimal")) {
        QMessageBox::critical(nullptr, framework::kTituloAplicacao, texto);
    }
}

// For the program's own screenshot test only: BO_TESTE_CAPTURA names a folder that receives
// a picture of each splash step, of the login window and of the main window. The login
// window is then cancelled, which ends the program, or, with BO_TESTE_USUARIO and
// BO_TESTE_SENHA, confirmed with them; the main window closes once pictured.
void PrepararCaptura(framework::TProgramaPrincipal& programa) {
    const QString pasta = qEnvironmentVariable("BO_TESTE_CAPTURA");
    if (pasta.isEmpty()) {
        return;
    }
    QDir().mkpath(pasta);
    programa.AoExibirEtapa = [pasta](framework::TfrmSplash& s) {
        s.grab().save(QDir(pasta).filePath(
            QStringLiteral("splash-%1.png").arg(static_cast<int>(s.Etapa()) + 1)));
    };
    programa.AoExibirEntrada = [pasta](framework::TfrmEntrarSistema& j) {
        j.grab().save(QDir(pasta).filePath(QStringLiteral("login.png")));
        const QString usuario = qEnvironmentVariable("BO_TESTE_USUARIO");
        if (usuario.isEmpty()) {
            j.btCancela->click();
            return;
        }
        j.edtUsuario->setText(usuario);
        j.edtSenha->setText(qEnvironmentVariable("BO_TESTE_SENHA"));
        j.btConfirma->click();
    };
    programa.AoExibirPrincipal = [pasta](framework::TfrmPrincipalAbas& p) {
        p.grab().save(QDir(pasta).filePath(QStringLiteral("principal.png")));
        p.close();
    };
}

// The main window with the framework's screens and the registrations built so far; every
// other menu command says its screen is not available yet.
std::unique_ptr<framework::TfrmPrincipalAbas> CriarJanelaPrincipal() {
    framework::TServicosPrincipal servicos;
    auto comandos = std::make_shared<framework::TRegistroComandos>();
    framework::MontarServicosShell(servicos, *comandos);
    comandos->RegistrarTelaLista(
        QStringLiteral("TfrmClienteGrupoManutencaoAba"), [](QWidget* dono, const QString&) {
            registrations::TfrmClienteGrupoManutencaoAba::AbrirPeloMenu(dono);
        });
    registrations::RegistrarTelasRegistros(*comandos);
    registrations::RegistrarTelasClientes(*comandos);
    tax::RegistrarTelasTax(*comandos);
    return std::make_unique<framework::TfrmPrincipal_new>(std::move(servicos), std::move(comandos));
}

}  // namespace

int main(int argc, char** argv) {
    framework::TAplicacaoMensagens app(argc, argv);
    framework::InstalarJanelasMensagens();
    // The bank layouts this build carries; the other collection types refuse their
    // operations naming the bank.
    banking::RegistrarLayoutSicredi();
    banking::RegistrarLayoutBradesco();
    banking::RegistrarLayoutBancoBrasil();
    banking::RegistrarLayoutPenseBank();
    banking::RegistrarLayoutSantander();
    banking::RegistrarLayoutCaixa();

    std::unique_ptr<invoicing::TNFEletronica> nfe;
    std::unique_ptr<banking::TBoleto> boleto;
    std::unique_ptr<nfse::TdmNFSeEmissaoFx> nfseEmissao;
    framework::TProgramaPrincipal programa;
    programa.CriarModulosSessao = {
        [&] { nfe = std::make_unique<invoicing::TNFEletronica>(); },
        [&] { boleto = std::make_unique<banking::TBoleto>(); },
        [&] { nfseEmissao = std::make_unique<nfse::TdmNFSeEmissaoFx>(); },
    };
    programa.LiberarModulosSessao = [&] {
        nfseEmissao.reset();
        boleto.reset();
        nfe.reset();
    };
    programa.CriarPrincipal = CriarJanelaPrincipal;
    PrepararCaptura(programa);
    try {
        framework::ExecutarProgramaPrincipal(app, programa);
        return 0;
    } catch (const std::exception& e) {
        RelatarFalhaInicial(QString::fromUtf8(e.what()));
    } catch (...) {
        RelatarFalhaInicial(QStringLiteral("Erro desconhecido na inicialização do programa."));
    }
    return 1;
}
