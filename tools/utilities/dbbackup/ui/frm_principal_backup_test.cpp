/*
 * Exercises the backup window through its public widgets and replaceable functions, against a test
 * database that the whole suite shares. Message boxes go to a recorder whose list the tests
 * inspect, and each test works in a temporary folder of its own. The longest test takes one window
 * through cancel, failure and success in that order, and its later checks count on what the
 * earlier steps left behind.
 */
#include "tools/utilities/dbbackup/ui/frm_principal_backup.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/dialogo_arquivo.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

namespace tools::dbbackup {
namespace {

class JanelaBackup : public ::testing::Test {
protected:
    // Created once for the suite, so whatever one test writes stays visible to the next; the check
    // for a null DTULTIMO_BKP needs that no earlier test completed a backup.
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        // From here message boxes are recorded in Dialogos, so a click that reports something
        // returns without a user; TearDown takes the recorder out again.
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        config_.ServidorIp = QStringLiteral("LocalHost");
        config_.ServidorPorta = QStringLiteral("3050");
        config_.PathArquivoBanco = banco_->Params().database;
        // With this flag the connection string is expected to be the database path alone, without
        // the server and port set above; the status label is checked against it.
        config_.Embarcado = true;
        QDir(pasta_.path()).mkdir("programa");
        QDir(pasta_.path()).mkdir("temp");
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir pasta_;
    TConfigBackup config_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
};

testsupport::BancoTeste* JanelaBackup::banco_ = nullptr;

// The window's own file dialog is the program's: its kinds are in Portuguese ("Pasta", not
// "Folder"), as in the back office's dialogs.
TEST_F(JanelaBackup, TheBackupFileDialogSpeaksPortuguese) {
    TBancoBackup bd(banco_->Params());
    TfrmPrincipal janela(bd, config_, pasta_.filePath("programa"), pasta_.filePath("temp"));
    janela.show();
    bool visto = false;
    // Queued before the call below because EscolherArquivo blocks in exec(): the timer fires
    // inside the dialog's own event loop, when the dialog is already the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        auto* arvore = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(arvore, nullptr);
        // The delegate's type is the evidence that the dialog went through PrepararDialogoArquivo;
        // no text in the list is compared.
        visto =
            qobject_cast<platform::ui::TDelegateDataArquivo*>(arvore->itemDelegate()) != nullptr;
        // Ends exec(), so that EscolherArquivo returns its empty path and the test goes on.
        dialogo->reject();
    });
    EXPECT_TRUE(janela.EscolherArquivo(QStringLiteral("backup.zip")).isEmpty());
    EXPECT_TRUE(visto) << "the dialog shows the file model's English kinds";
}

TEST_F(JanelaBackup, CancelFailureAndSuccessEachLeaveTheWindowReady) {
    TBancoBackup bd(banco_->Params());
    TfrmPrincipal janela(bd, config_, pasta_.filePath("programa"), pasta_.filePath("temp"));
    // A fixed day makes the proposed name, the temporary name and the stored date predictable.
    janela.Hoje = [] { return QDate(2025, 12, 31); };
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Backup v2.00"));
    EXPECT_EQ(janela.pnlStatus0->text(), banco_->Params().database);
    EXPECT_LE(janela.width(), 1366);
    EXPECT_LE(janela.height(), 768);

    // Cancelled: nothing happens, the buttons are back.
    QString proposto;
    // Records the name the window proposes and answers as a cancelled dialog does, with an empty
    // path.
    janela.EscolherArquivo = [&](const QString& nome) {
        proposto = nome;
        return QString();
    };
    janela.btnBackup->click();
    EXPECT_EQ(proposto, QStringLiteral("MRL_20251231"));
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty());
    EXPECT_TRUE(janela.btnBackup->isEnabled());
    EXPECT_TRUE(janela.btnFechar->isEnabled());
    EXPECT_TRUE(janela.PathArquivoZip().isEmpty());

    // A place the archive cannot go: the error after the window is ready again, no date.
    janela.EscolherArquivo = [&](const QString&) {
        // The folder nao-ha is not created, so the failure comes when the finished temporary
        // archive is moved to its place, as the expected message says.
        return pasta_.filePath("nao-ha/MRL_20251231.zip");
    };
    janela.btnBackup->click();
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(exibidor_->Dialogos[0].Titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(exibidor_->Dialogos[0].Mensagem.startsWith(QString::fromUtf8(
        "Ocorreu o seguinte erro ao efetuar o backup:\nErro ao mover o arquivo temporário de "
        "backup:\n")))
        << exibidor_->Dialogos[0].Mensagem.toStdString();
    EXPECT_TRUE(janela.Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(janela.pnlStatus1->text().isEmpty());
    EXPECT_TRUE(janela.btnBackup->isEnabled());
    // The temporary name has no underscore, unlike the proposed MRL_20251231, and can still be
    // read after the failure.
    EXPECT_EQ(janela.PathArquivoZipTMP(), pasta_.filePath("temp") + "/MRL20251231.tmp");
    {
        // The inner block closes this second connection before the next run begins.
        platform::db::Connection c(banco_->Params());
        EXPECT_TRUE(c.ExecScalar("select DTULTIMO_BKP from TBCONTROLE").isNull());
    }

    // A good run: the archive, the date, the message, the log box empty again.
    const QString zip = pasta_.filePath("MRL_20251231.zip");
    janela.EscolherArquivo = [&](const QString&) { return zip; };
    janela.btnBackup->click();
    // The recorder accumulates: entry 0 is still the earlier error, and entry 1 is the success
    // message.
    ASSERT_EQ(exibidor_->Dialogos.size(), 2);
    EXPECT_EQ(exibidor_->Dialogos[1].Titulo, QStringLiteral("Backup"));
    EXPECT_EQ(exibidor_->Dialogos[1].Mensagem, kMensagemSucesso)
        << exibidor_->Dialogos[1].Mensagem.toStdString();
    EXPECT_GT(QFileInfo(zip).size(), 0);
    EXPECT_TRUE(janela.Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(janela.btnFechar->isEnabled());
    {
        platform::db::Connection c(banco_->Params());
        // The stored date is the one Hoje supplied, not the system's.
        EXPECT_EQ(c.ExecScalar("select DTULTIMO_BKP from TBCONTROLE").toDate(),
                  QDate(2025, 12, 31));
    }
}

TEST_F(JanelaBackup, OnlyFecharClosesTheWindow) {
    TBancoBackup bd(banco_->Params());
    TfrmPrincipal janela(bd, config_, pasta_.filePath("programa"), pasta_.filePath("temp"));
    janela.show();
    // The close event is ignored because "&Fechar" was not pressed, so the window must still be
    // visible.
    janela.close();
    EXPECT_TRUE(janela.isVisible());
    // Sent straight to the window, without needing keyboard focus; QDialog turns Esc into a call
    // to reject().
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&janela, &esc);
    EXPECT_TRUE(janela.isVisible());
    janela.btnFechar->click();
    EXPECT_FALSE(janela.isVisible());
}

}  // namespace
}  // namespace tools::dbbackup
