/*
 * Takes the run from QApplication to the exit code in a fixed order: instance guard, token check,
 * connection, window. A refusal at one of the first three returns before anything later is built.
 * The window works on the connection made here, and a caller may adjust it through preparar just
 * before it shows.
 */
#include "apps/fiscalexport/programa_fiscalexport.h"

#include "framework/common/core/basico.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/config_ini.h"
#include "platform/ui/aplicacao.h"
#include "tools/fiscalfiles/fiscalexport/store/bd_integracao.h"
#include "tools/fiscalfiles/fiscalexport/ui/frm_principal_integracao.h"
#include "tools/utilities/core/lancamento.h"
#include "tools/utilities/ui/encerramento.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <QApplication>
#include <memory>

namespace fiscalexport {

int ExecutarFiscalexport(int argc, char** argv,
                         const std::function<void(tools::fiscalexport::TfrmPrincipal&)>& preparar) {
    QApplication app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    QApplication::setApplicationName(QStringLiteral("Carga de PDV"));
    // This comes before the token check, so a second start ends with 0 whatever its arguments are.
    if (tools::utilities::VerificarInstanciaAnterior(1)) {
        return 0;
    }
    framework::TConfigINI config(framework::PastaExecutavel() + QStringLiteral("config.ini"));
    // mid(1) drops the program's own path: from "fiscalexport X" the check receives just "X".
    if (!tools::utilities::LancamentoAutorizado(QApplication::arguments().mid(1),
                                                framework::TokenExecucao())) {
        return tools::utilities::EncerrarAntesDaJanela(
            tools::utilities::kMensagemLancamentoRecusado);
    }
    std::unique_ptr<tools::fiscalexport::TBD> bd;
    try {
        bd = std::make_unique<tools::fiscalexport::TBD>(config);
    } catch (const tools::fiscalexport::EConexaoIntegracao& e) {
        return tools::utilities::EncerrarAntesDaJanela(e.Mensagem());
    }
    framework::InstalarJanelasMensagens();
    tools::fiscalexport::TfrmPrincipal janela(*bd);
    // The default preparar is an empty std::function, which tests false here; calling it would
    // throw std::bad_function_call.
    if (preparar) {
        preparar(janela);
    }
    janela.exec();
    return 0;
}

}  // namespace fiscalexport
