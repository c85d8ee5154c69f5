// The DAMDFE preview through the program's report output, offscreen: the modal window titled
// "DAMDFe" opens with the manifest's pages and closes.
#include "dfe/report/ui/saida_relatorios_qt.h"
#include "platform/report/testing/test_app.h"
#include "transport/mdfe/library/core/testing/mdfe_componente_teste.h"
#include "transport/mdfe/library/damdfe/core/damdfe_rl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace transport::mdfe {
namespace {

class DAMDFePreviaTest : public teste::ComponenteMDFe {};

TEST_F(DAMDFePreviaTest, ThePreviewOpensOffscreenWithTheManifest) {
    platform::report::testing::EnsureApplication();
    TFxMDFeDAMDFeRL damdfe;
    damdfe.SetFxMDFe(&mdfe_);
    TManifesto& m = Novo();
    m.Assinar();
    dfe::TSaidaRelatoriosQt saida;
    // The installed output is global state and the replacement is a local object, so the previous
    // pointer is kept here and put back once printing returns, before the local one is destroyed.
    dfe::TSaidaRelatorios* anterior = dfe::TSaidaRelatorios::Instalada();
    dfe::TSaidaRelatorios::Instalar(&saida);
    damdfe.MostraPreview = true;
    QString titulo;
    bool visivel = false;
    // Queued before printing because the preview is modal and holds the call until it closes: the
    // lambda runs from the dialog's own event loop, and rejecting there lets printing return. If
    // no dialog is active by then, the title stays empty and the flag false, so both expectations
    // fail.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            titulo = d->windowTitle();
            visivel = d->isVisible();
            d->reject();
        }
    });
    damdfe.ImprimirDAMDFe();
    dfe::TSaidaRelatorios::Instalar(anterior);
    damdfe.SetFxMDFe(nullptr);
    EXPECT_EQ(titulo, "DAMDFe");
    EXPECT_TRUE(visivel);
}

}  // namespace
}  // namespace transport::mdfe
