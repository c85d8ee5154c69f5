/*
 * Checks that one registration call fills both registries, then runs the settings centre's factory
 * without the installation key to see the failure end as a recorded dialog and a null editor.
 */
#include "invoicing/nfeconfig/ui/registro_telas_nfe.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/testing/servico_teste.h"

namespace invoicing {
namespace {

class RegistroTelasNFe : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so the base fixture is not prepared for a skipped test.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        ServicoMensagensTest::SetUp();
    }
};

TEST_F(RegistroTelasNFe, TheMenuWindowAndTheSettingsCentresEditor) {
    framework::TRegistroComandos comandos;
    framework::TRegistroEditoresConfiguracao editores;
    RegistrarTelasNFe(comandos, editores);
    EXPECT_TRUE(static_cast<bool>(comandos.JanelaUnica("TfrmNFEletronicaConfig")));
    EXPECT_TRUE(editores.Registrado(framework::TEditor::edNFe));
    // Without the installation's key the window cannot open: the reason is shown, nothing
    // opens and nothing is raised into the settings centre.
    const QByteArray chave = qgetenv("BACKOFFICE_CHAVE_SENHAS");
    // The environment belongs to the whole process, which is why the value was read first.
    qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    std::unique_ptr<QWidget> editor;
    EXPECT_NO_THROW(editor = editores.Criar(framework::TEditor::edNFe, nullptr));
    EXPECT_EQ(editor, nullptr);
    // Asserted rather than expected, because Dialogos[0] below needs the entry to exist.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_TRUE(janelas_->Dialogos[0].Mensagem.contains("chave"))
        << janelas_->Dialogos[0].Mensagem.toStdString();
    if (!chave.isEmpty())
        qputenv("BACKOFFICE_CHAVE_SENHAS", chave);
}

}  // namespace
}  // namespace invoicing
