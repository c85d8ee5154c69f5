// nfeimport: the wizard that enters one supplier NF-e as an open purchase entry. backoffice's
// purchase-entry list starts it without arguments; up to five positional switches ("/1") may
// follow. No single-instance guard and no launch token.
#include "framework/common/core/basico.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/startup/core/config_ini.h"
#include "platform/ui/aplicacao.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"
#include "tools/nfeimport/datamodule/store/leitura_nfe_importacao.h"
#include "tools/nfeimport/wizard/core/regras_assistente.h"
#include "tools/nfeimport/wizard/ui/frm_principal.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    QApplication::setApplicationName(tools::nfeimport::textos_assistente::kTituloPrograma);
    framework::InstalarJanelasMensagens();
    const QString pasta = framework::PastaExecutavel();
    framework::TConfigINI config(pasta + QStringLiteral("config.ini"));
    std::unique_ptr<tools::nfeimport::TdtmConexao> dtm;
    try {
        dtm = tools::nfeimport::TdtmConexao::Criar(config, app.arguments().mid(1), pasta);
    } catch (const tools::nfeimport::EConexaoImportacao& e) {
        // The connection failed: the message, then the end (on standard error offscreen).
        if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
            std::fprintf(stderr, "%s\n", e.Mensagem().toUtf8().constData());
        } else {
            QMessageBox::critical(nullptr, QApplication::applicationName(), e.Mensagem());
        }
        return 1;
    }
    tools::nfeimport::TItensNotaImportacao itens(*dtm);
    tools::nfeimport::TLeituraNFeImportacao leitura(*dtm, itens);
    tools::nfeimport::TfrmPrincipal janela(*dtm, itens, leitura, pasta);
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        std::fprintf(stderr, "nfeimport: %s\n", janela.windowTitle().toUtf8().constData());
    janela.exec();
    return 0;
}
