// shortcutcfg: the point of sale's product shortcut buttons. backoffice starts it from its
// product list, without arguments; every change is written to the database at once.
#include "framework/common/core/basico.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/aplicacao.h"
#include "platform/ui/janela_na_tela.h"
#include "tools/utilities/shortcuts/store/bd_atalhos.h"
#include "tools/utilities/shortcuts/ui/frm_principal_atalhos.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    framework::TConfigINI config(framework::PastaExecutavel() + QStringLiteral("config.ini"));
    std::unique_ptr<tools::shortcuts::TBDAtalhos> bd;
    try {
        bd = std::make_unique<tools::shortcuts::TBDAtalhos>(
            framework::ParametrosConexaoInstalacao(config));
    } catch (const tools::shortcuts::EConexaoAtalhos& e) {
        // The fatal exit before any window: the message, then the end.
        if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
            std::fprintf(stderr, "%s\n", e.Mensagem().toUtf8().constData());
        } else {
            QMessageBox caixa(QMessageBox::Critical, QString(), e.Mensagem(), QMessageBox::Ok);
            caixa.exec();
        }
        return 1;
    }
    framework::InstalarJanelasMensagens();
    tools::shortcuts::TfrmPrincipal janela(*bd);
    janela.resize(1366, 768);
    platform::ui::CaberNaTela(janela);
    janela.exec();
    return 0;
}
