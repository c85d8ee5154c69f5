/*
 * Tests the opening of files and of addresses. The fixture writes a small shell script into a
 * temporary folder, and that script reports through a FIFO. A test therefore calls OpenFile first
 * and reads the report afterwards, which shows the working folder and the arguments the started
 * program really received. The address tests look at the plan alone.
 */
#include "platform/os/launcher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using platform::os::LaunchError;
using platform::os::PlanOpenAddress;
using platform::os::PlanOpenFile;

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        fifo_ = dir_.path() + "/saida.fifo";
        // Opening a FIFO for reading waits for a writer, which a plain file would not do.
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo_).constData(), 0600), 0);
        // The started script inherits this variable and learns from it where to report, so it must
        // be set before OpenFile.
        qputenv("LAUNCH_TEST_FIFO", QFile::encodeName(fifo_));
        script_ = dir_.path() + "/bin/registrar";
        ASSERT_TRUE(QDir().mkpath(dir_.path() + "/bin"));
        QFile file(script_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Test helper: reports its working folder and arguments through the FIFO.
        file.write(
            "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"[$a]\"; done; } > "
            "\"$LAUNCH_TEST_FIFO\"\n");
        // Linux refuses to execute a file that is still open for writing, so the script is closed
        // before any test starts it.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override {
        qunsetenv("LAUNCH_TEST_FIFO");
        qunsetenv("BACKOFFICE_OPENER");
    }

    // Blocks until the started program has written its report.
    QString ReadReport() const {
        QFile file(fifo_);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir dir_;
    QString fifo_;
    QString script_;
};

TEST_F(LauncherTest, StartsAProgramInItsFolderWithoutAShell) {
    // The assertion comes first because ReadReport would block on a FIFO that no program ever
    // opens for writing. The quotes join two words into one argument, while ';' and $HOME arrive
    // as plain text.
    ASSERT_TRUE(platform::os::OpenFile(script_, "\"um dois\" tres;rm $HOME"));
    EXPECT_EQ(ReadReport().toStdString(),
              (dir_.path() + "/bin\n[um dois]\n[tres;rm]\n[$HOME]\n").toStdString());
}

TEST_F(LauncherTest, HandsADocumentToTheOpener) {
    qputenv("BACKOFFICE_OPENER", QFile::encodeName(script_));
    // A name beginning with '-' could pass for an option; the report expects the absolute path
    // instead, with the surrounding spaces gone and "ignorado" not passed on.
    QFile doc(dir_.path() + "/-relatorio.pdf");
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    const bool started = platform::os::OpenFile("  -relatorio.pdf ", "ignorado");
    // Restored before the assertion, so a failure does not leave later tests in a folder about to
    // be removed.
    QDir::setCurrent(previous);
    ASSERT_TRUE(started);
    EXPECT_EQ(ReadReport().toStdString(),
              (dir_.path() + "\n[" + dir_.path() + "/-relatorio.pdf]\n").toStdString());
}

TEST_F(LauncherTest, EmptyNamesStartNothing) {
    EXPECT_TRUE(PlanOpenFile("   ").program.isEmpty());
    EXPECT_FALSE(platform::os::OpenFile("   ", "x"));
}

TEST(LauncherAddress, OpensOnlyWebAndMailAddresses) {
    const std::pair<const char*, const char*> good[] = {
        {"http://morlan.com.br/suporte", "http://morlan.com.br/suporte"},
        {" HTTPS://exemplo.com/a b?q=\"x\"", "https://exemplo.com/a%20b?q=%22x%22"},
        {"mailto:contato@exemplo.com.br", "mailto:contato@exemplo.com.br"},
    };
    for (const auto& [address, opened] : good) {
        const auto plan = PlanOpenAddress(QString::fromUtf8(address));
        EXPECT_EQ(plan.arguments, QStringList{QString::fromUtf8(opened)});
    }
    // The second argument replaces the accepted schemes, so mailto is refused here.
    EXPECT_THROW(PlanOpenAddress("mailto:a@b.com", {"http", "https"}), LaunchError);
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "C:\\Windows\\calc.exe",
                            "/usr/bin/xterm", "smb://servidor/pasta", "-help", "http//x", ""}) {
        try {
            PlanOpenAddress(QString::fromUtf8(bad));
            ADD_FAILURE() << "accepted " << bad;
        } catch (const LaunchError& e) {
            EXPECT_EQ(e.Mensagem(), QStringLiteral("Endereço não permitido: somente endereços "
                                                   "http, https ou mailto podem ser abertos."));
        }
    }
}

}  // namespace
