// pricecheck: the product file of the shop's price-query terminals. backoffice starts it with
// the installation's launch token as the first argument and, optionally, a skin's name as the
// second; without the token the program does not start. A second start brings the running
// one forward.
#include "framework/common/core/basico.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/format_settings.h"
#include "platform/ui/aplicacao.h"
#include "tools/utilities/core/lancamento.h"
#include "tools/utilities/pricecheck/core/pacote_skin.h"
#include "tools/utilities/pricecheck/store/bd_tcp.h"
#include "tools/utilities/pricecheck/ui/frm_principal_tcp.h"
#include "tools/utilities/pricecheck/ui/skin.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <memory>

namespace {

// A message before any window: on standard error without a display.
void Mostrar(const QString& mensagem, QMessageBox::Icon icone) {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        std::fprintf(stderr, "%s\n", mensagem.toUtf8().constData());
    } else {
        QMessageBox caixa(icone, QApplication::applicationName(), mensagem, QMessageBox::Ok);
        caixa.exec();
    }
}

// The fatal exit before any window: the message, then the end.
int Encerrar(const QString& mensagem) {
    Mostrar(mensagem, QMessageBox::Critical);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    QApplication::setApplicationName(QStringLiteral("Carga de PDV"));
    if (tools::utilities::VerificarInstanciaAnterior(1)) {
        return 0;
    }
    framework::TConfigINI config(framework::PastaExecutavel() + QStringLiteral("config.ini"));
    const QStringList argumentos = QApplication::arguments().mid(1);
    if (!tools::utilities::LancamentoAutorizado(argumentos, framework::TokenExecucao())) {
        return Encerrar(tools::utilities::MensagemLancamentoRecusado(QStringLiteral("TCP_001")));
    }
    // A skin that cannot be loaded is shown and the program goes on with the plain look: the
    // file matters more than the look.
    const QString skin = argumentos.value(1);
    if (!skin.isEmpty()) {
        try {
            tools::pricecheck::CarregarSkin(tools::pricecheck::ArquivoSkin(), skin, true);
        } catch (const tools::pricecheck::ESkinCarregamento& e) {
            Mostrar(e.Mensagem(), QMessageBox::Warning);
        }
    }
    std::unique_ptr<tools::pricecheck::TBD> bd;
    try {
        bd = std::make_unique<tools::pricecheck::TBD>(
            framework::ParametrosConexaoInstalacao(config));
    } catch (const tools::pricecheck::EConexaoTCP& e) {
        return Encerrar(e.Mensagem());
    }
    // The Brazilian formats, as backoffice sets them (the prices' marks).
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    framework::InstalarJanelasMensagens();
    tools::pricecheck::TfrmPrincipal janela(*bd, config);
    janela.exec();
    return 0;
}
