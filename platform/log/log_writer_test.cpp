#include "platform/log/log_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <thread>
#include <vector>

namespace {

using platform::log::Level;
using platform::log::LogFileName;
using platform::log::LogWriter;
using platform::log::LogWriterOptions;

class LogWriterTest : public ::testing::Test {
protected:
    LogWriterOptions Options(std::int64_t maxSize = 1024 * 1024, int maxFiles = 100) const {
        LogWriterOptions options;
        options.folder = dir_.path() + QStringLiteral("/LOG/");
        options.module = QStringLiteral("backoffice");
        options.maxFileSize = maxSize;
        options.maxFiles = maxFiles;
        return options;
    }

    QString PathOf(int number, const QString& tag = {}) const {
        return dir_.path() + QStringLiteral("/LOG/") +
               LogFileName(QStringLiteral("backoffice"), number, tag);
    }

    static QStringList LinesOf(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) {
            lines.removeLast();
        }
        return lines;
    }

    // Every line of every file of a tag, oldest file first.
    QStringList AllLines(int maxFiles, const QString& tag = {}) const {
        QStringList lines;
        for (int n = maxFiles - 1; n >= 0; --n) {
            lines += LinesOf(PathOf(n, tag));
        }
        return lines;
    }

    static QString TextOf(const QString& line) {
        static const QRegularExpression layout(
            QStringLiteral(R"(^\S+ \S+ \[TID \d+\] \[\w+\] (.*)$)"));
        return layout.match(line).captured(1);
    }

    QTemporaryDir dir_;
};

TEST_F(LogWriterTest, NamesFilesByModuleNumberAndTag) {
    EXPECT_EQ(LogFileName(QStringLiteral("backoffice"), 0, {}),
              QStringLiteral("backoffice.00.geral.log"));
    EXPECT_EQ(LogFileName(QStringLiteral("nfeimport"), 7, QStringLiteral("nfe")),
              QStringLiteral("nfeimport.07.nfe.log"));
    EXPECT_EQ(LogWriterOptions{}.maxFileSize, 1024 * 1024);
    EXPECT_EQ(LogWriterOptions{}.maxFiles, 100);
}

TEST_F(LogWriterTest, WritesTimeThreadLevelAndOneLinePerCall) {
    LogWriter writer(Options());
    writer.Warning(QStringLiteral("primeira\nsegunda"), QStringLiteral("nfe"));
    writer.Error(QStringLiteral("Conexão recusada: senha=masterkey"));
    writer.Flush();

    const QStringList tagged = LinesOf(PathOf(0, QStringLiteral("nfe")));
    ASSERT_EQ(tagged.size(), 1);
    const QRegularExpression layout(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[TID (\d+)\] \[WARNING\] )"
                       R"(primeira\\nsegunda$)"));
    const auto match = layout.match(tagged[0]);
    ASSERT_TRUE(match.hasMatch()) << tagged[0].toStdString();
    EXPECT_EQ(match.captured(1).toLong(), static_cast<long>(::gettid()));

    const QStringList plain = LinesOf(PathOf(0));
    ASSERT_EQ(plain.size(), 1);
    EXPECT_TRUE(plain[0].endsWith(QStringLiteral("[ERROR] Conexão recusada: senha=******")))
        << plain[0].toStdString();
}

TEST_F(LogWriterTest, RotatesBySizeAndDropsTheOldestBeyondTheLimit) {
    constexpr int kFiles = 5;
    constexpr std::int64_t kSize = 2000;
    {
        LogWriter writer(Options(kSize, kFiles));
        for (int i = 0; i < 400; ++i) {
            writer.Info(QStringLiteral("linha %1").arg(i, 4, 10, QLatin1Char('0')));
        }
    }
    for (int n = 0; n < kFiles; ++n) {
        ASSERT_TRUE(QFile::exists(PathOf(n))) << n;
        EXPECT_LE(QFileInfo(PathOf(n)).size(), kSize);
        EXPECT_GT(QFileInfo(PathOf(n)).size(), kSize / 2);
    }
    EXPECT_FALSE(QFile::exists(PathOf(kFiles)));
    EXPECT_EQ(QDir(dir_.path() + "/LOG").entryList(QDir::Files).size(), kFiles);

    // What is kept is the newest lines, contiguous, ending with the last one written.
    const QStringList lines = AllLines(kFiles);
    ASSERT_FALSE(lines.isEmpty());
    const int first = TextOf(lines.first()).mid(6).toInt();
    EXPECT_GT(first, 0);
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(TextOf(lines[i]),
                  QStringLiteral("linha %1").arg(first + i, 4, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(first + lines.size() - 1, 399);
}

TEST_F(LogWriterTest, KeepsAtMostOneHundredFiles) {
    {
        LogWriter writer(Options(300));
        for (int i = 0; i < 600; ++i) {
            writer.Info(QStringLiteral("mensagem %1").arg(i));
        }
    }
    QStringList expected;
    for (int n = 0; n < 100; ++n) {
        expected << LogFileName(QStringLiteral("backoffice"), n, {});
    }
    QStringList found = QDir(dir_.path() + "/LOG").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(found, expected);
}

TEST_F(LogWriterTest, ContinuesTheCurrentFileAfterARestart) {
    {
        LogWriter writer(Options(1000, 3));
        writer.Info(QStringLiteral("primeira ").repeated(66));
    }
    {
        LogWriter writer(Options(1000, 3));
        writer.Info(QStringLiteral("curta"));
        writer.Info(QStringLiteral("terceira ").repeated(66));
    }
    EXPECT_EQ(LinesOf(PathOf(1)).size(), 2);  // the long first line and "curta"
    EXPECT_EQ(LinesOf(PathOf(0)).size(), 1);
    EXPECT_FALSE(QFile::exists(PathOf(2)));
}

TEST_F(LogWriterTest, LosesNoLineFromConcurrentThreads) {
    constexpr int kThreads = 8;
    constexpr int kLines = 4000;
    LogWriter writer(Options(64 * 1024));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&writer, t] {
            for (int i = 0; i < kLines; ++i) {
                writer.Write(i % 2 ? Level::Info : Level::Debug,
                             QStringLiteral("t%1 n%2").arg(t).arg(i));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    writer.Flush();

    const QStringList lines = AllLines(100);
    ASSERT_EQ(lines.size(), kThreads * kLines);
    QSet<QString> seen;
    std::vector<int> next(kThreads, 0);
    const QRegularExpression shape(
        QStringLiteral(R"(^\S+ \S+ \[TID \d+\] \[(INFO|DEBUG)\] t(\d) n(\d+)$)"));
    for (const QString& line : lines) {
        const auto m = shape.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const int t = m.captured(2).toInt();
        EXPECT_EQ(m.captured(3).toInt(), next[t]) << "lines of one thread stay in order";
        ++next[t];
        seen.insert(m.captured(2) + ':' + m.captured(3));
    }
    EXPECT_EQ(seen.size(), kThreads * kLines);
}

TEST_F(LogWriterTest, ReconfigureMovesLaterLinesToTheNewFolder) {
    LogWriter writer(Options());
    writer.Info(QStringLiteral("antes"));
    QTemporaryDir other;
    LogWriterOptions moved = Options();
    moved.folder = other.path();
    moved.module = QStringLiteral("nfeimport");
    writer.Reconfigure(moved);
    writer.Info(QStringLiteral("depois"));
    writer.Flush();
    EXPECT_EQ(LinesOf(PathOf(0)).size(), 1);
    const QStringList later = LinesOf(other.path() + "/" + LogFileName("nfeimport", 0, {}));
    ASSERT_EQ(later.size(), 1);
    EXPECT_TRUE(later[0].endsWith(QStringLiteral("depois")));
}

TEST(LogWriterGlobal, WritesBesideTheExecutable) {
    const LogWriterOptions options = LogWriter::Global().Options();
    EXPECT_TRUE(options.folder.endsWith(QStringLiteral("/LOG/")));
    EXPECT_EQ(options.module, QStringLiteral("platform_log_tests"));
    EXPECT_EQ(&LogWriter::Global(), &LogWriter::Global());
}

}  // namespace
