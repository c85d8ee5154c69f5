#include "apps/efdcontrib/programa_efdcontrib.h"

#include "framework/common/core/basico.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/startup/core/config_ini.h"
#include "platform/ui/aplicacao.h"
#include "tools/sped/efdcontrib/store/dtm_conexao_contribuicoes.h"
#include "tools/sped/efdcontrib/ui/frm_principal_contribuicoes.h"
#include "tools/utilities/ui/encerramento.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <QApplication>
#include <memory>

namespace efdcontrib {

int ExecutarEfdContrib(int argc, char** argv,
                       const std::function<void(tools::efdcontrib::TfrmPrincipal&)>& preparar) {
    QApplication app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    QApplication::setApplicationName(QStringLiteral("Geração SPED Pis/Cofins"));
    if (tools::utilities::VerificarInstanciaAnterior(1)) {
        return 0;
    }
    framework::TConfigINI config(framework::PastaExecutavel() + QStringLiteral("config.ini"));
    std::unique_ptr<tools::efdcontrib::TdtmConexao> dm;
    try {
        dm = std::make_unique<tools::efdcontrib::TdtmConexao>(config);
    } catch (const platform::base::EErro& e) {
        const QString mensagem =
            e.Mensagem().startsWith(tools::efdcontrib::kMensagemFalhaConexaoContribuicoes)
                ? e.Mensagem()
                : tools::efdcontrib::kMensagemFalhaConexaoContribuicoes + e.Mensagem();
        // Nothing else opens: the message, then the end.
        return tools::utilities::EncerrarAntesDaJanela(mensagem);
    }
    framework::InstalarJanelasMensagens();
    tools::efdcontrib::TfrmPrincipal janela(*dm, config);
    if (preparar) {
        preparar(janela);
    }
    janela.exec();
    return 0;
}

}  // namespace efdcontrib
