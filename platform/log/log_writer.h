#pragma once

#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::log {

enum class Level { Debug, Info, Warning, Error };

// Text of a level as written in a line ("DEBUG", "INFO", "WARNING", "ERROR").
QString LevelName(Level level);

struct LogWriterOptions {
    QString folder;                          // created when missing
    QString module;                          // first part of every file name
    std::int64_t maxFileSize = 1024 * 1024;  // a new file starts before this size is passed
    int maxFiles = 100;                      // files kept per tag, the current one included
};

// File name of a log file: "{module}.{number}.{tag}.log". The number has two digits
// (00 is the current file, 01 the one before, ...); an empty tag is written "geral".
QString LogFileName(const QString& module, int number, const QString& tag);

// Rotating log writer. Lines are queued by any thread and written, in order, by the
// writer's own thread. Each line reads
//   "2024-05-31 14:02:03.125 [TID 4711] [INFO] text"
// with the moment and the thread of the call; line breaks inside the text are written as
// "\n" so that one call is one line, and secrets are replaced by markers (RedactSecrets)
// before anything reaches the file. When the current file of a tag would pass maxFileSize
// the files move up one number and the oldest beyond maxFiles is deleted. Failures to
// write are the writer's own: the line is dropped and the caller never sees an error.
class LogWriter {
public:
    explicit LogWriter(LogWriterOptions options);
    ~LogWriter();  // writes what is queued, then stops

    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    void Write(Level level, const QString& text, const QString& tag = {});
    void Debug(const QString& text, const QString& tag = {}) { Write(Level::Debug, text, tag); }
    void Info(const QString& text, const QString& tag = {}) { Write(Level::Info, text, tag); }
    void Warning(const QString& text, const QString& tag = {}) { Write(Level::Warning, text, tag); }
    void Error(const QString& text, const QString& tag = {}) { Write(Level::Error, text, tag); }

    // Returns when every line queued before the call is in its file.
    void Flush();

    // Writes what is queued and points the writer at another folder, module or limits.
    void Reconfigure(LogWriterOptions options);
    LogWriterOptions Options() const;

    // Path of the current file of a tag.
    QString CurrentFile(const QString& tag = {}) const;

    // The writer of the process: files "{program}.NN.{tag}.log" in the folder "LOG" beside
    // the executable. Created on first use; at exit it writes what is queued and stops its
    // thread, after which lines are written directly by the caller.
    static LogWriter& Global();

private:
    struct Entry;
    struct Sink;

    void Run();
    void WriteEntries(std::deque<Entry>& batch);
    void WriteEntry(const Entry& entry);
    void CloseSinks();
    void Stop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<Entry> queue_;
    std::uint64_t queued_ = 0;
    std::uint64_t done_ = 0;
    bool stopping_ = false;
    bool stopped_ = false;
    LogWriterOptions options_;

    std::mutex fileMutex_;  // guards the sinks: the writer thread, or callers after Stop
    std::deque<std::unique_ptr<Sink>> sinks_;
    std::thread thread_;
};

}  // namespace platform::log
