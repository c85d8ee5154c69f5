/*
 * Checks that the log functions write lines with level, prefix and text, and that the version and
 * prefix texts are built as expected. The log writer and the settings are shared by the whole
 * process, so the fixture swaps both to a temporary folder before each log test and puts them back
 * afterwards. A log test calls the functions and then reads the current log file back as lines.
 * The AppInfo test needs no fixture, since it only compares texts and folders.
 */
#include "framework/startup/core/app_log.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "platform/log/log_writer.h"
#include "platform/os/program_info.h"

namespace {

using platform::log::LogWriter;

// Points the process's log writer and config.ini at a temporary folder.
class AppLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = LogWriter::Global().Options();
        // Starts from the current options so that only the folder changes.
        platform::log::LogWriterOptions options = previous_;
        options.folder = dir_.path() + "/LOG/";
        LogWriter::Global().Reconfigure(options);
        framework::UsarArquivoConfigINI(dir_.path() + "/config.ini");
    }
    void TearDown() override {
        LogWriter::Global().Reconfigure(previous_);
        framework::UsarArquivoConfigINI(framework::PastaPrograma() + "config.ini");
    }
    QStringList Lines() const {
        // Flushed first, so that lines the writer still holds reach the file before it is read.
        LogWriter::Global().Flush();
        QFile file(LogWriter::Global().CurrentFile());
        if (!file.open(QIODevice::ReadOnly)) {
            // A file that cannot be opened, such as one not created yet, counts as no lines.
            return {};
        }
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir_;
    platform::log::LogWriterOptions previous_;
};

TEST_F(AppLogTest, DebugLinesFollowTheSettingAtEachCall) {
    // At this point the temporary config.ini does not exist, so Debug has its default, false, and
    // nothing may be written.
    framework::RegistrarLogDepuracao("antes");
    EXPECT_TRUE(Lines().isEmpty());

    framework::ConfigINI().WriteString("CONFIG", "Debug", "1");
    framework::RegistrarLogDepuracao("depois");
    framework::ConfigINI().WriteString("CONFIG", "Debug", "0");
    framework::RegistrarLogDepuracao("desligado");

    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("[DEBUG] " + framework::PrefixoLog() + " depois"))
        << lines[0].toStdString();
}

TEST_F(AppLogTest, EachLevelWritesPrefixAndText) {
    framework::RegistrarLogInfo("info");
    framework::RegistrarLogAviso("aviso");
    framework::RegistrarLogErro("erro");
    framework::RegistrarLogInfoFormatado("Nota %1 de %2: %3", 123, "ANA", 1.5);
    // The first argument is itself the text "%1": it must come out literally and not be filled by
    // the second argument, and true is shown as True.
    framework::RegistrarLogErroFormatado("Falha %1 (%2)", QStringLiteral("%1"), true);
    const QString prefix = framework::PrefixoLog();
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].endsWith("[INFO] " + prefix + " info"));
    EXPECT_TRUE(lines[1].endsWith("[WARNING] " + prefix + " aviso"));
    EXPECT_TRUE(lines[2].endsWith("[ERROR] " + prefix + " erro"));
    EXPECT_TRUE(lines[3].endsWith("[INFO] " + prefix + " Nota 123 de ANA: 1.5"));
    EXPECT_TRUE(lines[4].endsWith("[ERROR] " + prefix + " Falha %1 (True)"));
    EXPECT_EQ(QFileInfo(LogWriter::Global().CurrentFile()).fileName(),
              platform::os::ProgramName() + ".00.geral.log");
}

TEST(AppInfo, VersionComesFromTheExecutableDate) {
    const QFileInfo exe(platform::os::ExecutablePath());
    const QString version = framework::VersaoAplicativo();
    EXPECT_EQ(version, exe.lastModified().toString("yyyy.MM.dd.zzz"));
    EXPECT_EQ(framework::DataExecutavel(), version);
    // Only the date and the milliseconds enter the text: of 14:02:03.007 just 007 is left.
    EXPECT_EQ(framework::TextoVersaoData(QDateTime(QDate(2024, 5, 31), QTime(14, 2, 3, 7))),
              "2024.05.31.007");
    EXPECT_EQ(framework::TextoVersaoData(QDateTime()), "");

    // Without a version resource the date version fills the prefix.
    EXPECT_EQ(framework::PrefixoLog(), "[ " + version.rightJustified(20) + " ]");
    EXPECT_EQ(framework::PrefixoLogPara(framework::TVersaoArquivo{3, 1, 0, 27}, version),
              "[             3.1.0.27 ]");
    EXPECT_EQ(framework::PastaPrograma(), platform::os::ProgramFolder());
    EXPECT_EQ(framework::PastaLog(), platform::os::ProgramFolder() + "LOG/");
}

}  // namespace
