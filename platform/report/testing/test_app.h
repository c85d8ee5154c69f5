#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

// Readable QString values in test failure messages.
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace platform::report::testing {

// One QApplication for the test run, on the offscreen platform (no display here).
inline void EnsureApplication() {
    if (QCoreApplication::instance()) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "platform_report_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

// Runs a program and returns its standard output; empty when it fails.
inline QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Number of pages pdfinfo reports, -1 when it cannot read the file.
inline int PdfPageCount(const QString& path) {
    const QString info = RunTool("pdfinfo", {path});
    for (const QString& line : info.split('\n')) {
        if (line.startsWith("Pages:")) {
            return line.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

// The text of a PDF (layout kept) from pdftotext.
inline QString PdfText(const QString& path) {
    return RunTool("pdftotext", {"-layout", path, "-"});
}

}  // namespace platform::report::testing
