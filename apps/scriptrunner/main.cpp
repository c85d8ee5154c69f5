// scriptrunner: runs a chain of SQL script files against the database of config.ini or one
// of empresas.xml, in one transaction the user commits or rolls back. Started by hand.
#include "framework/common/core/basico.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/login_banco.h"
#include "platform/ui/aplicacao.h"
#include "platform/ui/janela_na_tela.h"
#include "tools/utilities/scriptrunner/core/config_bd.h"
#include "tools/utilities/scriptrunner/ui/frm_principal_scripts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    QApplication::setApplicationName(QStringLiteral("Executor de Scripts"));
    const framework::TConfigINI config(framework::PastaExecutavel() + QStringLiteral("config.ini"));
    framework::InstalarJanelasMensagens();
    tools::scriptrunner::TfrmPrincipal janela(
        config, framework::PastaExecutavel(),
        tools::scriptrunner::ArquivoLog(QApplication::applicationFilePath()),
        framework::LerLoginBanco());
    platform::ui::CaberNaTela(janela);
    janela.show();
    return QApplication::exec();
}
