/*
 * Takes the run from QApplication to the exit code: instance guard, connection from config.ini,
 * then the modal window, with no look at the arguments in between. A start stopped by the guard
 * never reaches the database. A caller may pass preparar to reach the finished window before
 * exec() blocks.
 */
#include "apps/sintegragen/programa_sintegragen.h"

#include "framework/common/core/basico.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/startup/core/config_ini.h"
#include "platform/ui/aplicacao.h"
#include "tools/fiscalfiles/sintegra/store/geracao_sintegra.h"
#include "tools/fiscalfiles/sintegra/ui/frm_principal_sintegra.h"
#include "tools/utilities/ui/encerramento.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <QApplication>
#include <memory>

namespace sintegragen {

int ExecutarSintegragen(int argc, char** argv,
                        const std::function<void(tools::sintegra::TfrmPrincipal&)>& preparar) {
    QApplication app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    QApplication::setApplicationName(QStringLiteral("Morlan - Gerador Arquivo Sintegra"));
    if (tools::utilities::VerificarInstanciaAnterior(1)) {
        return 0;
    }
    framework::TConfigINI config(framework::PastaExecutavel() + QStringLiteral("config.ini"));
    // Declared outside the try so that it outlives the block; the window, declared later, is
    // destroyed before it.
    std::unique_ptr<tools::sintegra::TBD> bd;
    try {
        bd = std::make_unique<tools::sintegra::TBD>(config);
    } catch (const tools::sintegra::EConexaoSintegra& e) {
        // Nothing else opens: the message, then the end.
        return tools::utilities::EncerrarAntesDaJanela(e.Mensagem());
    }
    framework::InstalarJanelasMensagens();
    tools::sintegra::TfrmPrincipal janela(*bd, config);
    if (preparar) {
        preparar(janela);
    }
    // The dialog's result is dropped, so the exit code is 0 however the window was closed.
    janela.exec();
    return 0;
}

}  // namespace sintegragen
