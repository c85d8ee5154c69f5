// labelprint: price labels for shelves and goods. backoffice starts it from "Códigos de
// Barras"; it reads no argument. A second start brings the running one forward. The
// database is reached at the first query, whose failure is shown with the driver's text.
#include "framework/common/core/basico.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/format_settings.h"
#include "platform/ui/aplicacao.h"
#include "tools/utilities/labels/store/bd_etiqueta.h"
#include "tools/utilities/labels/ui/frm_principal_etiqueta.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    QApplication::setApplicationName(QStringLiteral("Emissor de Etiquetas"));
    if (tools::utilities::VerificarInstanciaAnterior(1)) {
        return 0;
    }
    framework::TConfigINI config(framework::PastaExecutavel() + QStringLiteral("config.ini"));
    // The Brazilian formats, as backoffice sets them (the prices on the labels).
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    tools::labels::TBD bd(framework::ParametrosConexaoInstalacao(config));
    framework::InstalarJanelasMensagens();
    tools::labels::TfrmPrincipal janela(bd, config);
    janela.exec();
    return 0;
}
