#include "platform/log/log_writer.h"

#include "platform/log/redaction.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform::log {

struct LogWriter::Entry {
    Level level;
    QString text;
    QString tag;
    QDateTime when;
    long threadId;
};

struct LogWriter::Sink {
    QString tag;
    QFile file;
    std::int64_t size = 0;
};

QString LevelName(Level level) {
    switch (level) {
        case Level::Debug:
            return QStringLiteral("DEBUG");
        case Level::Info:
            return QStringLiteral("INFO");
        case Level::Warning:
            return QStringLiteral("WARNING");
        case Level::Error:
            return QStringLiteral("ERROR");
    }
    return QStringLiteral("INFO");
}

QString LogFileName(const QString& module, int number, const QString& tag) {
    return QStringLiteral("%1.%2.%3.log")
        .arg(module)
        .arg(number, 2, 10, QLatin1Char('0'))
        .arg(tag.isEmpty() ? QStringLiteral("geral") : tag);
}

namespace {

LogWriterOptions DefaultOptions() {
    LogWriterOptions options;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        options.folder = QStringLiteral("LOG/");
        options.module = QStringLiteral("programa");
    } else {
        options.folder = QString::fromStdString((exe.parent_path() / "LOG").string()) + '/';
        options.module = QFileInfo(QString::fromStdString(exe.string())).completeBaseName();
    }
    return options;
}

QString FilePath(const LogWriterOptions& options, int number, const QString& tag) {
    return QDir(options.folder).filePath(LogFileName(options.module, number, tag));
}

QByteArray FormatLine(const QDateTime& when, long threadId, Level level, const QString& text) {
    QString body = RedactSecrets(text);
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    body.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    const QString line = QStringLiteral("%1 [TID %2] [%3] %4\n")
                             .arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
                             .arg(threadId)
                             .arg(LevelName(level), body);
    return line.toUtf8();
}

}  // namespace

LogWriter::LogWriter(LogWriterOptions options) : options_(std::move(options)) {
    thread_ = std::thread([this] { Run(); });
}

LogWriter::~LogWriter() {
    Stop();
    std::lock_guard files(fileMutex_);
    CloseSinks();
}

void LogWriter::Write(Level level, const QString& text, const QString& tag) {
    Entry entry{level, text, tag, QDateTime::currentDateTime(), static_cast<long>(::gettid())};
    {
        std::lock_guard lock(mutex_);
        if (!stopped_) {
            queue_.push_back(std::move(entry));
            ++queued_;
            wake_.notify_one();
            return;
        }
    }
    // The writer thread has ended (process exit): write in the caller's thread.
    std::lock_guard files(fileMutex_);
    WriteEntry(entry);
    for (auto& sink : sinks_) {
        sink->file.flush();
    }
}

void LogWriter::Flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = queued_;
    written_.wait(lock, [&] { return stopped_ || done_ >= target; });
}

void LogWriter::Reconfigure(LogWriterOptions options) {
    Flush();
    std::lock_guard files(fileMutex_);
    {
        std::lock_guard lock(mutex_);
        options_ = std::move(options);
    }
    CloseSinks();
}

LogWriterOptions LogWriter::Options() const {
    std::lock_guard lock(mutex_);
    return options_;
}

QString LogWriter::CurrentFile(const QString& tag) const {
    return FilePath(Options(), 0, tag);
}

LogWriter& LogWriter::Global() {
    // Never destroyed, so that lines written by other objects' destructors at exit are
    // still safe; at exit the queue is written and the thread stopped.
    static LogWriter* const writer = [] {
        auto* created = new LogWriter(DefaultOptions());
        std::atexit([] { LogWriter::Global().Stop(); });
        return created;
    }();
    return *writer;
}

void LogWriter::Run() {
    for (;;) {
        std::deque<Entry> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) {
                stopped_ = true;
                written_.notify_all();
                return;
            }
            batch.swap(queue_);
        }
        const auto count = batch.size();
        {
            std::lock_guard files(fileMutex_);
            WriteEntries(batch);
        }
        std::lock_guard lock(mutex_);
        done_ += count;
        written_.notify_all();
    }
}

void LogWriter::WriteEntries(std::deque<Entry>& batch) {
    for (const Entry& entry : batch) {
        WriteEntry(entry);
    }
    for (auto& sink : sinks_) {
        sink->file.flush();
    }
}

void LogWriter::WriteEntry(const Entry& entry) {
    LogWriterOptions options;
    {
        std::lock_guard lock(mutex_);
        options = options_;
    }
    const QString& tag = entry.tag;
    Sink* sink = nullptr;
    for (auto& candidate : sinks_) {
        if (candidate->tag == tag) {
            sink = candidate.get();
            break;
        }
    }
    if (sink == nullptr) {
        sinks_.push_back(std::make_unique<Sink>());
        sink = sinks_.back().get();
        sink->tag = tag;
    }

    const QByteArray line = FormatLine(entry.when, entry.threadId, entry.level, entry.text);
    const auto open = [&] {
        QDir().mkpath(options.folder);
        sink->file.setFileName(FilePath(options, 0, tag));
        if (!sink->file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            return false;
        }
        sink->size = sink->file.size();
        return true;
    };
    if (!sink->file.isOpen() && !open()) {
        return;
    }
    if (sink->size > 0 && sink->size + line.size() > options.maxFileSize) {
        // Rotation: NN becomes NN+1 from the oldest down; the last one kept is dropped.
        sink->file.close();
        const int keep = std::max(1, options.maxFiles);
        QFile::remove(FilePath(options, keep - 1, tag));
        for (int n = keep - 2; n >= 0; --n) {
            const QString from = FilePath(options, n, tag);
            if (QFile::exists(from)) {
                QFile::rename(from, FilePath(options, n + 1, tag));
            }
        }
        if (!open()) {
            return;
        }
    }
    if (sink->file.write(line) == line.size()) {
        sink->size += line.size();
    }
}

void LogWriter::CloseSinks() {
    for (auto& sink : sinks_) {
        sink->file.close();
    }
    sinks_.clear();
}

void LogWriter::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        stopping_ = true;
        wake_.notify_one();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace platform::log
