/*
 * Exercises the script window against a real test database, from its start to a run with a failing
 * file, and once against an address that cannot be reached. Each test writes its own config.ini,
 * builds the window on it and reads the public widgets. A TExibidorTeste takes the place of the
 * message display, recording the dialogs and supplying the answers a run asks for.
 */
#include "tools/utilities/scriptrunner/ui/frm_principal_scripts.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace tools::scriptrunner {
namespace {

// ASSERT_TRUE leaves only this helper, not the test that called it. The file is closed, and so
// flushed, when f goes out of scope, which lets the caller read it straight away.
void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

// The database is created once for the whole suite and shared through banco_, while the program
// folder and the message recorder are new for each test, so dialogs counted in one test never
// include those of another.
class JanelaScripts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    // Goes through a real file so that the window gets its server, port and path by the same
    // reading as in use. A second call in one test overwrites the first file.
    std::unique_ptr<framework::TConfigINI> Config(const QString& servidor, int porta,
                                                  const QString& caminho) {
        Gravar(programa_.filePath("config.ini"),
               QStringLiteral("[CONFIG]\nBancoServidor=%1\nBancoPorta=%2\nBancoCaminho=%3\n")
                   .arg(servidor)
                   .arg(porta)
                   .arg(caminho)
                   .toUtf8());
        return std::make_unique<framework::TConfigINI>(programa_.filePath("config.ini"));
    }
    static framework::LoginBanco Login() {
        return {banco_->Params().user, banco_->Params().password};
    }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir programa_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
};

testsupport::BancoTeste* JanelaScripts::banco_ = nullptr;

TEST_F(JanelaScripts, StartsOnTheDefaultDatabaseAndRunsTheSelectedFiles) {
    const auto& p = banco_->Params();
    const auto config = Config(p.server, p.port, p.database);
    TfrmPrincipal janela(*config, programa_.path(), programa_.filePath("scriptrunner.log"),
                         Login());
    // A child of a window that was never shown reports isVisible() as false, so without this call
    // the progress bar checks would pass whatever the code did.
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Executor de scripts"));
    ASSERT_EQ(janela.cbxEmpresas->count(), 1);
    EXPECT_EQ(janela.cbxEmpresas->itemText(0), kEntradaPadrao);
    EXPECT_TRUE(QFile::exists(programa_.filePath("empresas.xml")));
    // Only the beginning is compared, because the version that follows depends on the database.
    EXPECT_TRUE(janela.lblStringConexaoBD->text().startsWith(
        QStringLiteral("Conectado a: ") +
        TConfigBD{p.server, p.port, p.database}.GetStringConexao() +
        QString::fromUtf8("       Versão: ")))
        << janela.lblStringConexaoBD->text().toStdString();
    EXPECT_EQ(janela.edtPastaScripts->text(), programa_.path());
    EXPECT_FALSE(janela.ProgressBar1->isVisible());
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty());

    QTemporaryDir scripts;
    // The insert names a table that does not exist, so this file is the one that fails; A.sql
    // checks that the filter ignores letter case, and LEIA.TXT that other files are left out.
    Gravar(scripts.filePath("C.SQL"), "insert into TBPARAMETROS_INEXISTENTE values (1);\n");
    Gravar(scripts.filePath("A.sql"), "select 1 from rdb$database;\n");
    Gravar(scripts.filePath("B.SQL"), "select 2 from rdb$database;\n");
    Gravar(scripts.filePath("LEIA.TXT"), "-");
    janela.edtPastaScripts->setText(scripts.path());
    ASSERT_EQ(janela.lstScripts->count(), 3);
    EXPECT_EQ(janela.lstScripts->item(0)->text(), QStringLiteral("A.sql"));
    // Selected from the last to the first: they run in the list's order all the same.
    janela.lstScripts->item(2)->setSelected(true);
    janela.lstScripts->item(0)->setSelected(true);
    // The answer must be set before the click: click() returns only after the whole run, dialogs
    // included.
    exibidor_->ResponderDialogo(framework::mrNo);
    janela.btnScriptExecutar->click();
    const QStringList linhas = janela.memRetorno->toPlainText().split('\n');
    ASSERT_GE(linhas.size(), 6);
    // A.sql was selected second, yet its statement comes first. The empty line after it is the gap
    // that ScriptConsolePut adds after a command.
    EXPECT_EQ(linhas[0], QStringLiteral("select 1 from rdb$database"));
    EXPECT_EQ(linhas[1], QString());
    EXPECT_EQ(linhas[2], QStringLiteral("@C.SQL"));
    EXPECT_EQ(linhas[4], QStringLiteral("insert into TBPARAMETROS_INEXISTENTE values (1)"));
    ASSERT_EQ(exibidor_->Dialogos.size(), 2);
    EXPECT_TRUE(
        exibidor_->Dialogos[0].Mensagem.startsWith(QStringLiteral("Ocorreram \"1\" erros")));
    // The failed script did not prevent the connection, so the handler hides the bar, enables the
    // button and fills the label again.
    EXPECT_TRUE(janela.btnScriptExecutar->isEnabled());
    EXPECT_FALSE(janela.ProgressBar1->isVisible());
    EXPECT_TRUE(janela.lblStringConexaoBD->text().contains(QString::fromUtf8("Versão: ")));

    // "Procurar" cancelled leaves the field and the list empty.
    janela.EscolherPasta = [](const QString&) { return QString(); };
    janela.btnProcurarPasta->click();
    EXPECT_TRUE(janela.edtPastaScripts->text().isEmpty());
    EXPECT_EQ(janela.lstScripts->count(), 0);
}

// Port 1 on the local machine stands for a server that does not answer. The label still shows the
// address, the folder is never filled in, and the failure is reported in exactly one error dialog.
TEST_F(JanelaScripts, AConnectionFailureAtStartLeavesTheFolderEmpty) {
    const auto config = Config(QStringLiteral("127.0.0.1"), 1, QStringLiteral("/nao/ha.fdb"));
    TfrmPrincipal janela(*config, programa_.path(), programa_.filePath("scriptrunner.log"),
                         Login());
    EXPECT_EQ(janela.lblStringConexaoBD->text(),
              QStringLiteral("Conectado a: 127.0.0.1/1:/nao/ha.fdb"));
    EXPECT_TRUE(janela.edtPastaScripts->text().isEmpty());
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(exibidor_->Dialogos[0].Tipo, framework::TTipoMensagem::tmErro);
}

}  // namespace
}  // namespace tools::scriptrunner
