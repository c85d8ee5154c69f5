// dbbackup: backs the database up through the server's backup service into a ZIP archive the
// user chooses and records the date for backoffice's reminder. backoffice starts it without
// arguments; it can be started by hand.
#include "framework/common/core/basico.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/startup/core/login_banco.h"
#include "tools/utilities/dbbackup/core/config_backup.h"
#include "tools/utilities/dbbackup/store/backup_banco.h"
#include "tools/utilities/dbbackup/ui/frm_principal_backup.h"

#include "platform/ui/aplicacao.h"
#include "tools/utilities/ui/encerramento.h"

#include <QApplication>
#include <QDir>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    QApplication::setApplicationName(QStringLiteral("Morlan - Backup"));
    const QString pasta = framework::PastaExecutavel();
    const auto config = tools::dbbackup::TConfigBackup::Ler(pasta + QStringLiteral("config.ini"));
    if (config.PathArquivoBanco.isEmpty()) {
        return tools::utilities::EncerrarAntesDaJanela(tools::dbbackup::kMensagemSemBanco);
    }
    const framework::LoginBanco login = framework::LerLoginBanco();
    std::unique_ptr<tools::dbbackup::TBancoBackup> bd;
    try {
        bd = std::make_unique<tools::dbbackup::TBancoBackup>(
            config.Parametros(login.usuario, login.senha));
    } catch (const tools::dbbackup::EBackup& e) {
        return tools::utilities::EncerrarAntesDaJanela(e.Mensagem());
    }
    framework::InstalarJanelasMensagens();
    tools::dbbackup::TfrmPrincipal janela(*bd, config, pasta, QDir::tempPath());
    janela.exec();
    return 0;
}
