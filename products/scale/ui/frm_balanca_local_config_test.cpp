/*
 * Drives the settings dialog against a balanca.cfg in a temporary directory. The fixture redirects
 * the dialog's static path before each test and clears it afterwards, while janelas_ from the base
 * class supplies the answers to message boxes and records them. One test checks how file values
 * appear in the controls, the other how a confirm writes them back.
 */
#include "products/scale/ui/frm_balanca_local_config.h"

#include "framework/testing/servico_teste.h"
#include "products/scale/core/configuracao_balanca.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace products {
namespace {

using namespace mensagens_config_balanca;

class BalancaConfigJanelaTest : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        arquivo_ = dir_.filePath(QStringLiteral("balanca.cfg"));
        TfrmBalancaLocalConfig::DefinirArquivo(arquivo_);
    }
    void TearDown() override {
        // The path is static and outlives the fixture; left set, it would point later dialogs at a
        // directory that dir_ has removed.
        TfrmBalancaLocalConfig::DefinirArquivo({});
        framework::ServicoMensagensTest::TearDown();
    }
    void Escrever(const QByteArray& conteudo) {
        QFile f(arquivo_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    // Needs a checked button in the group, which the dialog's constructor provides.
    static QString Marcado(QButtonGroup* g) { return g->checkedButton()->text(); }
    QTemporaryDir dir_;
    QString arquivo_;
};

TEST_F(BalancaConfigJanelaTest, OpensWithTheDefaultsOrTheFileValues) {
    {
        // No file has been written yet, so this dialog shows the defaults.
        TfrmBalancaLocalConfig d;
        EXPECT_EQ(d.windowTitle(), kTitulo);
        EXPECT_EQ(d.cbxModelo->currentText(), "Nenhuma");
        EXPECT_EQ(d.cbxPorta->currentText(), "COM1");
        EXPECT_EQ(d.cbxPorta->count(), 10);
        EXPECT_EQ(d.cbxVelocidade->currentText(), "9600");
        EXPECT_EQ(d.edtTimeout->value(), 1000);
        EXPECT_EQ(Marcado(d.rgDataBits), "8");
        EXPECT_EQ(Marcado(d.rgStopBits), "1");
        EXPECT_EQ(Marcado(d.rgParidade), "Nenhuma");
        EXPECT_EQ(Marcado(d.rgControleFluxo), "Nenhuma");
    }
    // Uses the last positions for model, parity and flow control, where a list that is too short
    // would show. COM99 and the time-out of 0 must fall back to COM1 and 1000.
    Escrever(
        "MODELO=3\r\nPORTA=COM99\r\nVELOCIDADE=19200\r\nDATA_BITS=2\r\nSTOP_BITS=2\r\n"
        "PARIDADE=4\r\nHAND_SHAKE=3\r\nTIME_OUT=0\r\n");
    TfrmBalancaLocalConfig d;
    EXPECT_EQ(d.cbxModelo->currentText(), "Urano");
    EXPECT_EQ(d.cbxPorta->currentText(), "COM1") << "a port outside the list";
    EXPECT_EQ(d.cbxVelocidade->currentText(), "19200");
    EXPECT_EQ(d.edtTimeout->value(), 1000);
    EXPECT_EQ(Marcado(d.rgDataBits), "7");
    EXPECT_EQ(Marcado(d.rgStopBits), "2");
    EXPECT_EQ(Marcado(d.rgParidade), "Space");
    EXPECT_EQ(Marcado(d.rgControleFluxo), "DTR / DTS");
}

TEST_F(BalancaConfigJanelaTest, ConfirmAsksThenReplacesTheFile) {
    TfrmBalancaLocalConfig d;
    d.cbxModelo->setCurrentIndex(2);
    d.cbxPorta->setCurrentText(QStringLiteral("COM3"));
    d.rgStopBits->button(1)->click();
    // The answer is set before the click because the click runs the whole confirm, question
    // included, before it returns.
    janelas_->ResponderDialogo(framework::mrNo);
    d.btConfirma->click();
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, kPerguntaGravar);
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, kTituloGravar);
    // No file existed before, so a refusal must not create one.
    EXPECT_FALSE(QFile::exists(arquivo_));
    EXPECT_NE(d.result(), QDialog::Accepted);

    janelas_->ResponderDialogo(framework::mrYes);
    d.btConfirma->click();
    // The question was recorded first, so the last dialog is now the success message.
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, kGravadas);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto c = LerConfiguracaoBalanca(arquivo_);
    EXPECT_EQ(c.Modelo, 2);
    EXPECT_EQ(c.Porta, "COM3");
    EXPECT_EQ(c.StopBits, 1);
    // Never touched in the dialog, so the default position 3 must be written.
    EXPECT_EQ(c.DataBits, 3);
    TfrmBalancaLocalConfig reaberto;
    EXPECT_EQ(reaberto.cbxPorta->currentText(), "COM3");
    EXPECT_EQ(reaberto.cbxModelo->currentText(), "Toledo");
}

}  // namespace
}  // namespace products
