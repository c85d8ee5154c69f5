/*
 * Builds the exporter's objects as locals in the order they depend on each other, shows the window
 * and returns the event loop's exit code. The window takes the passes object, and the export side
 * takes the window, so that side can only be joined to the passes afterwards. All of them live
 * until exec() returns.
 */
#include "apps/xmlexport/programa_xmlexport.h"

#include "framework/messages/ui/exibidor_qt.h"
#include "platform/base/format_settings.h"
#include "platform/ui/aplicacao.h"
#include "platform/ui/janela_na_tela.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/ui/store/passos_exportador.h"
#include "tools/xmlexport/ui/ui/frm_principal.h"
#include "tools/xmlexport/ui/ui/interface_exportacao_janela.h"

#include <QApplication>

namespace xmlexport {

int ExecutarXmlexport(int argc, char** argv,
                      const std::function<void(tools::xmlexport::TfrmPrincipal&)>& Preparar) {
    QApplication app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    QApplication::setApplicationName(QStringLiteral("Morlan - Exportador de Arquivos XML"));
    // The settings exist before the window.
    tools::xmlexport::ConfigINI();
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    framework::InstalarJanelasMensagens();
    tools::xmlexport::TPassosExportador passos;
    tools::xmlexport::TfrmPrincipal janela(passos);
    tools::xmlexport::TInterfaceExportacaoJanela exportacao(janela);
    passos.DefinirInterfaceExportacao(&exportacao);
    platform::ui::CaberNaTela(janela);
    janela.show();
    // An empty function is skipped. Work it queues on a timer waits for the exec() below.
    if (Preparar) {
        Preparar(janela);
    }
    return QApplication::exec();
}

}  // namespace xmlexport
