// scaleload: the scales' product-load files. backoffice starts it with the installation's
// launch token as the only argument; without it the program does not start. A second start
// brings the running one forward.
#include "framework/common/core/basico.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/format_settings.h"
#include "platform/ui/aplicacao.h"
#include "tools/utilities/core/lancamento.h"
#include "tools/utilities/scaleload/store/bd_balanca.h"
#include "tools/utilities/scaleload/ui/frm_principal_balanca.h"
#include "tools/utilities/ui/encerramento.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    QApplication::setApplicationName(
        QStringLiteral("Morlan Zidedurev - Módulo Gerador de Balanças"));
    if (tools::utilities::VerificarInstanciaAnterior(1)) {
        return 0;
    }
    framework::TConfigINI config(framework::PastaExecutavel() + QStringLiteral("config.ini"));
    if (!tools::utilities::LancamentoAutorizado(QApplication::arguments().mid(1),
                                                framework::TokenExecucao())) {
        return tools::utilities::EncerrarAntesDaJanela(
            tools::utilities::kMensagemLancamentoRecusado);
    }
    // The Brazilian formats, as backoffice sets them (the Urano price has its comma).
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    tools::scaleload::TBD bd(framework::ParametrosConexaoInstalacao(config));
    framework::InstalarJanelasMensagens();
    tools::scaleload::TfrmPrincipal janela(bd, config);
    janela.exec();
    return 0;
}
