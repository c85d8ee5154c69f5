#pragma once

#include "platform/base/erro.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <mutex>
#include <stdexcept>

namespace platform::base {

// A file that cannot be written (or a value that cannot be stored); the message carries the
// system's error text.
class IniFileError : public platform::base::EErro {
public:
    explicit IniFileError(const QString& message);
};

// A Windows INI file read and written on every call, as the Windows profile functions do:
// - sections and keys are compared without regard to case; the first section or key of a
//   name wins when a file repeats one;
// - nothing is cached: every read parses the file again, every write reaches the file at
//   once, so two programs sharing the file see each other's writes;
// - a write takes an exclusive flock() on "<file>.lock", re-reads the file, changes it and
//   replaces it atomically (temporary file + rename, keeping the file's permissions), so
//   two programs writing at once never lose each other's keys;
// - lines that are neither a section, a "key=value" pair nor a ';' comment are kept as they
//   are on every rewrite;
// - values are stored as written; on reading the blanks around key and value are trimmed;
// - encoding: a new file is written in UTF-8 without BOM. An existing file keeps its
//   encoding: UTF-16LE or UTF-8 with their BOM, plain UTF-8, and a file that is not valid
//   UTF-8 is read as Windows-1252 (files written by the Windows programs). When a value
//   written into a Windows-1252 file does not fit that code page, the file is rewritten as
//   UTF-8 rather than losing characters. CRLF line ends are kept; new files use LF.
// Reading never fails: an unreadable or missing file reads as empty. Writing raises
// IniFileError with the system's error text.
class TIniFile {
public:
    explicit TIniFile(const QString& fileName);
    virtual ~TIniFile() = default;
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    QString FileName() const;
    // Binds the object to another file (nothing is read).
    void SetFileName(const QString& fileName);

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // Raises IniFileError for a line break in the value or a key that cannot be stored
    // (empty, with '=' or a line break, or starting with '[' or ';').
    void WriteString(const QString& section, const QString& key, const QString& value);

    // Decimal, or hexadecimal after "0x" (up to 8 digits, wrapping into 32 bits as the
    // Windows programs do); anything else, or out of range, gives the default.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    void WriteInteger(const QString& section, const QString& key, int value);

    // Any integer other than 0 is true; a value that is not an integer gives the default.
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    void WriteBool(const QString& section, const QString& key, bool value);  // "1" / "0"

    // In the short date format of FormatSettings(); empty or unreadable gives the default.
    // Writing an invalid date (no date) stores an empty value.
    QDate ReadDate(const QString& section, const QString& key, const QDate& def) const;
    void WriteDate(const QString& section, const QString& key, const QDate& value);

    // With the decimal separator of FormatSettings().
    double ReadFloat(const QString& section, const QString& key, double def) const;
    void WriteFloat(const QString& section, const QString& key, double value);

    // True when the section holds at least one key (as the Delphi run-time answers).
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSection(const QString& section) const;  // the keys, in file order
    QStringList ReadSections() const;                       // each name once, in file order
    void EraseSection(const QString& section);              // every block of that name
    void DeleteKey(const QString& section, const QString& key);

private:
    mutable std::mutex mutex_;
    QString fileName_;
};

}  // namespace platform::base
