/*
 * Drives the NF-e configuration window through its own widgets and checks the results in the
 * messages collected in janelas_, in the configuration row of a test database, in the editing
 * session and in the workstation's config.ini. The windows open on the fixture's database with one
 * test key, and most checks follow an edit, a save or a discard. The two ways of saving refuse
 * differently: btConfirma reports through a dialog, while GravarNaCentral throws an exception
 * carrying the text. Simulated edits must emit the user's signal by hand, because setting a
 * widget's value from code does not send it.
 */
#include "invoicing/nfeconfig/ui/frm_nfeletronica_config.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/empresa/testing/banco_configuracao_teste.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/servico_teste.h"

namespace invoicing {
namespace {

// GoogleTest builds a new fixture object for each test, so a test starts from its own banco_ and
// inserts the configuration row itself when it needs a stored one.
class ConfiguracaoNFeJanela : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        // Qt widgets cannot be created without a QApplication. The skip returns from SetUp before
        // the base class is set up, and GoogleTest then does not run the test body.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        ServicoMensagensTest::SetUp();
    }
    // As typed: the text and the edit signal the user's typing sends.
    static void Digitar(QLineEdit* campo, const QString& texto) {
        campo->setText(texto);
        // QLineEdit::setText sends textChanged but not textEdited, so without this emit a handler
        // of the user's edits would not see the new text.
        emit campo->textEdited(texto);
    }
    dfe::testing::BancoConfiguracao banco_;
};

TEST_F(ConfiguracaoNFeJanela, DefaultsMandatoryItemsAndTheSave) {
    TfrmNFEletronicaConfig f(nullptr, banco_.Definicao(), dfe::testing::kChave);
    EXPECT_EQ(f.Abas->count(), 5);
    EXPECT_EQ(f.Abas->tabText(0), "&1 Geral");
    EXPECT_EQ(f.btConfirma->text(), "Salvar");
    // It fits the smallest common screen.
    EXPECT_LE(f.sizeHint().width(), 1366);
    EXPECT_LE(f.sizeHint().height(), 700);
    // A new row: "Salvar" at once, the defaults shown.
    EXPECT_TRUE(f.btConfirma->isEnabled());
    EXPECT_TRUE(f.Orientacao->button(0)->isChecked());
    EXPECT_TRUE(f.Ambiente->button(0)->isChecked());
    EXPECT_TRUE(f.ModoFuso->button(0)->isChecked());
    EXPECT_FALSE(f.FusoManual->isEnabled());
    // The mandatory items first.
    f.btConfirma->click();
    // An ASSERT rather than an EXPECT, so the test stops here instead of indexing an empty list on
    // the next lines.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, "Configuração da NF-e");
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem.toStdString(),
              "Preencha os campos obrigatórios.\r\nNúmero do certificado, na página \"Geral\"\r\n"
              "Email, na página \"Envio de e-mail\"\r\nUF, na página \"Geral\"");
    // The refused click must not leave a partly filled row behind.
    EXPECT_FALSE(dfe::ExisteConfiguracaoNFe(banco_.Definicao()));
    // Typed: the certificate number in upper case, the UF, the reply address and passwords.
    Digitar(f.Campo("CERTIFICADO_NUMERO"), "1a2b3c");
    EXPECT_EQ(f.Campo("CERTIFICADO_NUMERO")->text(), "1A2B3C");
    Digitar(f.Campo("CERTIFICADO_SENHA"), "segredo");
    EXPECT_EQ(f.Campo("CERTIFICADO_SENHA")->echoMode(), QLineEdit::Password);
    f.UF->setCurrentIndex(f.UF->findData("MG"));
    // QComboBox sends activated when the user picks an item, not on setCurrentIndex, so the choice
    // of "MG" has to be announced by hand.
    emit f.UF->activated(f.UF->currentIndex());
    Digitar(f.Campo("EMAIL"), "nfe@empresa.com.br");
    // click() goes through the button's normal signals, so no emit is needed. Id 1 is stored as
    // "H" for the environment here and as "P" for the orientation on the next line, as the row
    // read back below confirms.
    f.Ambiente->button(1)->click();
    f.Orientacao->button(1)->click();
    f.btConfirma->click();
    // The count is still 1 from the first refusal, which means the second click raised no new
    // dialog. The streamed text is evaluated only when the check fails, and then it shows the
    // unexpected message.
    EXPECT_EQ(janelas_->Dialogos.size(), 1) << janelas_->Dialogos.back().Mensagem.toStdString();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Reading needs the key the window was opened with: it gives back "segredo", while the raw
    // column checked further down holds something else.
    const auto c = dfe::LerConfiguracaoNFe(banco_.Definicao(), dfe::testing::kChave);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->CertificadoNumero, "1A2B3C");
    EXPECT_EQ(c->CertificadoSenha, "segredo");
    EXPECT_EQ(c->UFDestino, "MG");
    EXPECT_EQ(c->TipoAmbiente, "H");
    EXPECT_EQ(c->OrientacaoDANFE, "P");
    EXPECT_NE(banco_.Scalar("select CERTIFICADO_SENHA from TB_NFELETRONICA_CFG").toString(),
              "segredo");
    // Opened again: the stored password is not shown; nothing to save.
    TfrmNFEletronicaConfig g(nullptr, banco_.Definicao(), dfe::testing::kChave);
    EXPECT_EQ(g.Campo("CERTIFICADO_SENHA")->text(), "");
    EXPECT_EQ(g.Campo("CERTIFICADO_NUMERO")->text(), "1A2B3C");
    EXPECT_FALSE(g.btConfirma->isEnabled());
}

TEST_F(ConfiguracaoNFeJanela, ManualTimeZoneOnlyInManualMode) {
    // Mode 1 is stored together with a manual zone, a pair the window itself would not leave after
    // a click on mode 0, to prove that loading does not apply the clearing done on a mode change.
    banco_.Exec(
        "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, TIMEZONE_MODO, TIMEZONE_MANUAL) "
        "values (1, 1, '-03:00')");
    TfrmNFEletronicaConfig f(nullptr, banco_.Definicao(), dfe::testing::kChave);
    // Loading keeps the stored zone.
    EXPECT_TRUE(f.ModoFuso->button(1)->isChecked());
    EXPECT_EQ(f.FusoManual->currentText(), "-03:00");
    EXPECT_FALSE(f.FusoManual->isEnabled());
    f.ModoFuso->button(2)->click();
    EXPECT_TRUE(f.FusoManual->isEnabled());
    f.FusoManual->setCurrentIndex(f.FusoManual->findText("-04:00"));
    emit f.FusoManual->activated(f.FusoManual->currentIndex());
    EXPECT_EQ(f.Sessao()->Valor("TIMEZONE_MANUAL").toString(), "-04:00");
    // Leaving manual mode clears the zone both in the list and in the session, so the "-04:00"
    // chosen above is not saved with a mode that does not use it.
    f.ModoFuso->button(0)->click();
    EXPECT_FALSE(f.FusoManual->isEnabled());
    EXPECT_EQ(f.FusoManual->currentText(), "");
    EXPECT_EQ(f.Sessao()->Valor("TIMEZONE_MANUAL").toString(), "");
}

TEST_F(ConfiguracaoNFeJanela, TheSettingsCentresSave) {
    TfrmNFEletronicaConfig f(nullptr, banco_.Definicao(), dfe::testing::kChave);
    // Hiding the e-mail page takes the tabs from five to four and also changes the page named in
    // the mandatory message, from "Envio de e-mail" to "E-mail".
    f.OcultarEnvioEmail();
    EXPECT_EQ(f.Abas->count(), 4);
    EXPECT_EQ(f.Abas->currentIndex(), 0);
    // In the centre the e-mail is on the centre's own "E-mail" page.
    try {
        f.GravarNaCentral(true);
        // Reached only if the call above did not throw. FAIL returns from the test, so the later
        // checks do not run on a row saved by mistake.
        FAIL() << "saved without the mandatory items";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QString::fromUtf8("\r\nEmail, na página \"E-mail\"")))
            << e.what();
    }
    // An e-mail field alone leaves the emission signature as it was.
    const QString semEmail = f.AssinaturaSemEmail();
    const QString todos = f.AssinaturaDados();
    f.DefinirValorCampo("EMAIL", "nfe@empresa.com.br");
    EXPECT_EQ(f.ValorCampo("EMAIL").toString(), "nfe@empresa.com.br");
    EXPECT_EQ(f.AssinaturaSemEmail(), semEmail);
    EXPECT_NE(f.AssinaturaDados(), todos);
    // Validating the emission settings refuses the missing items; without it the row saves.
    try {
        // The e-mail set through DefinirValorCampo now counts as filled, so the list of mandatory
        // items shrinks from three to two.
        f.GravarNaCentral(true);
        FAIL() << "saved without the mandatory items";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()).toStdString(),
                  "Preencha os campos obrigatórios da NF-e.\r\nNúmero do certificado, na página "
                  "\"Geral\"\r\nUF, na página \"Geral\"");
    }
    EXPECT_FALSE(dfe::ExisteConfiguracaoNFe(banco_.Definicao()));
    // With false the mandatory check is left out, so the row is created although the certificate
    // number and the UF are still empty.
    f.GravarNaCentral(false);
    EXPECT_TRUE(dfe::ExisteConfiguracaoNFe(banco_.Definicao()));
    EXPECT_FALSE(f.AlteracoesEmCache());
}

// The certificate folder of this workstation is set in the window: chosen through
// "Escolher...", refused when it does not exist, written to config.ini on saving, and the
// certificate is looked for there from the moment it is typed.
TEST_F(ConfiguracaoNFeJanela,
       TheCertificateFolderIsSetInTheWindowAndSavedInTheWorkstationsSettings) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // Points the settings at a file in the temporary folder, so the saves below write there and
    // the folder starts out empty.
    framework::UsarArquivoConfigINI(pasta.filePath(QStringLiteral("config.ini")));
    const QString certificados = pasta.filePath(QStringLiteral("certificados"));
    ASSERT_TRUE(QDir().mkpath(certificados));
    // The row already has the mandatory number, UF and e-mail, which leaves the certificate folder
    // as the one thing that can refuse the save.
    banco_.Exec(
        "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, CERTIFICADO_NUMERO, "
        "WS_UF_DESTINO, EMAIL) values (1, '1A2B3C', 'SP', 'nfe@empresa.com.br')");

    TfrmNFEletronicaConfig f(nullptr, banco_.Definicao(), dfe::testing::kChave);
    ASSERT_NE(f.PastaCertificados, nullptr);
    EXPECT_TRUE(f.PastaCertificados->text().isEmpty());
    EXPECT_FALSE(f.btConfirma->isEnabled()) << "nothing changed yet";
    // Starts as "-" so that the later isEmpty check proves two things: the folder dialog was asked
    // for, and it received an empty starting folder.
    QString inicio = QStringLiteral("-");
    f.SelecionarPasta = [&](const QString& de) {
        inicio = de;
        return pasta.filePath(QStringLiteral("nao-existe"));
    };
    f.EscolherPasta->click();
    EXPECT_TRUE(inicio.isEmpty());
    // The row itself is unchanged, so a change of folder alone is enough to enable the save and to
    // count as a pending change.
    EXPECT_TRUE(f.btConfirma->isEnabled());
    EXPECT_TRUE(f.AlteracoesEmCache());
    f.btConfirma->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QString::fromUtf8("A pasta dos certificados \"%1\" não existe.")
                  .arg(pasta.filePath(QStringLiteral("nao-existe"))));
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_TRUE(framework::ConfigINI().EnvioNFe().PastaCertificados().isEmpty());

    // A folder that exists: saved with the row; a cancelled choice changes nothing.
    f.SelecionarPasta = [&](const QString&) { return certificados; };
    f.EscolherPasta->click();
    f.SelecionarPasta = [](const QString&) { return QString(); };
    f.EscolherPasta->click();
    EXPECT_EQ(f.PastaCertificados->text(), QDir::toNativeSeparators(certificados));
    f.btConfirma->click();
    EXPECT_EQ(janelas_->Dialogos.size(), 1) << janelas_->Dialogos.back().Mensagem.toStdString();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(framework::ConfigINI().EnvioNFe().PastaCertificados(),
              QDir::toNativeSeparators(certificados));
    // Reads the file directly with QSettings, where "WEBSERVICE/PastaCertificados" means the key
    // PastaCertificados in section [WEBSERVICE], to prove that the value reached the disk under
    // that name.
    QSettings ini(pasta.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("WEBSERVICE/PastaCertificados")).toString(),
              QDir::toNativeSeparators(certificados));

    // Opened again it shows the saved folder; a typed change discarded goes back to it.
    TfrmNFEletronicaConfig g(nullptr, banco_.Definicao(), dfe::testing::kChave);
    EXPECT_EQ(g.PastaCertificados->text(), QDir::toNativeSeparators(certificados));
    EXPECT_FALSE(g.AlteracoesEmCache());
    // The folder belongs to the signature without e-mail, so typing another one must change it,
    // unlike the e-mail field in the settings centre test.
    const QString antes = g.AssinaturaSemEmail();
    Digitar(g.PastaCertificados, pasta.path());
    EXPECT_TRUE(g.AlteracoesEmCache());
    EXPECT_NE(g.AssinaturaSemEmail(), antes);
    g.DescartarAlteracoes();
    EXPECT_EQ(g.PastaCertificados->text(), QDir::toNativeSeparators(certificados));
    EXPECT_FALSE(g.AlteracoesEmCache());
    framework::ConfigINI().EnvioNFe().SetPastaCertificados(QString());
}

}  // namespace
}  // namespace invoicing
