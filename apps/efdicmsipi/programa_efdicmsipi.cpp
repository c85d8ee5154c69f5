#include "apps/efdicmsipi/programa_efdicmsipi.h"

#include "framework/common/core/basico.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/startup/core/config_ini.h"
#include "platform/ui/aplicacao.h"
#include "tools/sped/efdicmsipi/store/dtm_conexao.h"
#include "tools/sped/efdicmsipi/ui/frm_principal_efd.h"
#include "tools/utilities/ui/encerramento.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <QApplication>
#include <memory>

namespace efdicmsipi {

int ExecutarEfdIcmsIpi(int argc, char** argv,
                       const std::function<void(tools::efdicmsipi::TfrmPrincipal&)>& preparar) {
    QApplication app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    QApplication::setApplicationName(QStringLiteral("Geração SPED Pis/Cofins"));
    if (tools::utilities::VerificarInstanciaAnterior(1)) {
        return 0;
    }
    framework::TConfigINI config(framework::PastaExecutavel() + QStringLiteral("config.ini"));
    std::unique_ptr<tools::efdicmsipi::TdtmConexao> dm;
    try {
        dm = std::make_unique<tools::efdicmsipi::TdtmConexao>(config);
    } catch (const tools::efdicmsipi::EConexaoEfd& e) {
        // Nothing else opens: the message, then the end.
        return tools::utilities::EncerrarAntesDaJanela(e.Mensagem());
    }
    framework::InstalarJanelasMensagens();
    tools::efdicmsipi::TfrmPrincipal janela(*dm, config);
    if (preparar) {
        preparar(janela);
    }
    janela.exec();
    return 0;
}

}  // namespace efdicmsipi
