// xmlexport: checks the period's NFC-e against their XML and SEFAZ and exports the period's
// fiscal XML for the accountant. backoffice starts it from its menu without arguments.
#include "framework/messages/ui/exibidor_qt.h"
#include "platform/base/format_settings.h"
#include "platform/ui/aplicacao.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/ui/store/passos_exportador.h"
#include "tools/xmlexport/ui/ui/frm_principal.h"
#include "tools/xmlexport/ui/ui/interface_exportacao_janela.h"

#include <QApplication>

int main(int argc, char** argv) {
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
    janela.show();
    return QApplication::exec();
}
