// The back-office program for its own screenshot test, built with the tests only and never
// shipped: the program of programa_backoffice.h with a hook that pictures its windows and
// may log a user in from the environment.
#include "apps/backoffice/programa_backoffice.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/app/ui/frm_splash.h"
#include "framework/app/ui/programa_principal.h"
#include "framework/forms/ui/campo_senha.h"
#include "framework/login/ui/frm_entrar_sistema.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

// BO_TESTE_CAPTURA names a folder that receives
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

}  // namespace

int main(int argc, char** argv) {
    return backoffice::ExecutarBackoffice(argc, argv, PrepararCaptura);
}
