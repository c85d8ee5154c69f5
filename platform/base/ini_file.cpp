/*
 * Reads and changes INI files without keeping any content between calls. Load turns the file into
 * lines and records its encoding and line ends; FindSection and FindKey then search those lines
 * through Parse. Changes go through Modify, which takes the lock, loads the file afresh, lets a
 * function edit the lines and writes them back with Serialize and ReplaceFile if something
 * changed. The typed readers and writers are conversions on top of ReadString and WriteString. The
 * object's mutex guards only the file name; the lock file keeps writers apart.
 */
#include "platform/base/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/base/format_settings.h"
#include "platform/base/ini_linha.h"
#include "platform/base/locked_file.h"
#include "platform/base/text_encoding.h"

namespace platform::base {

IniFileError::IniFileError(const QString& message) : EErro(message) {}

namespace {

using ini_linha::Kind;
using ini_linha::Line;
using ini_linha::Parse;
using ini_linha::ParseInteger;

// Each value stands for a form that Serialize can write back; the two with Bom get their mark
// again.
enum class Encoding { Utf8, Utf8Bom, Utf16LeBom, Windows1252 };

// The file as lines, with what is needed to write it back in its own form.
struct Document {
    // The defaults describe a new file, and Load returns them with no lines when the file cannot
    // be opened.
    Encoding encoding = Encoding::Utf8;
    QString eol = "\n";
    QStringList lines;
};

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString DecodeUtf16Le(const QByteArray& bytes) {
    QStringDecoder decoder(QStringConverter::Utf16LE);
    return decoder.decode(bytes);
}

// Picks the encoding from the bytes: first the marks, then a check for valid UTF-8, and
// Windows-1252 for what is left. Plain ASCII therefore counts as UTF-8.
Document Load(const QString& path) {
    Document doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return doc;
    }
    QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xFF\xFE")) {
        doc.encoding = Encoding::Utf16LeBom;
        text = DecodeUtf16Le(bytes.mid(2));
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Tested before plain UTF-8, because the mark is itself valid UTF-8 and the file would
        // lose it on the next write.
        doc.encoding = Encoding::Utf8Bom;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (IsValidUtf8(bytes)) {
        text = QString::fromUtf8(bytes);
    } else {
        doc.encoding = Encoding::Windows1252;
        text = DecodeWindows1252(bytes);
    }
    // One CRLF anywhere decides for the whole file, so a file with mixed line ends comes out with
    // CRLF throughout once it is rewritten.
    if (text.contains(QLatin1String("\r\n"))) {
        doc.eol = "\r\n";
    }
    doc.lines = text.split('\n');
    // split() leaves an empty piece after the last line end: "a\nb\n" gives "a", "b" and "". Kept,
    // it would add a blank line on every rewrite. An empty file ends up with no lines at all.
    if (!doc.lines.isEmpty() && doc.lines.last().isEmpty()) {
        doc.lines.removeLast();
    }
    for (QString& l : doc.lines) {
        if (l.endsWith('\r')) {
            l.chop(1);
        }
    }
    return doc;
}

QByteArray Serialize(const Document& doc) {
    QString text;
    // Each line gets a line end, so a last line that lacked one gains it.
    for (const QString& l : doc.lines) {
        text += l;
        text += doc.eol;
    }
    switch (doc.encoding) {
        case Encoding::Utf16LeBom: {
            QStringEncoder encoder(QStringConverter::Utf16LE);
            return QByteArray("\xFF\xFE") + QByteArray(encoder.encode(text));
        }
        case Encoding::Utf8Bom:
            return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        case Encoding::Windows1252:
            if (CabeEmWindows1252(text)) {
                return EncodeWindows1252(text);
            }
            return text.toUtf8();  // rather a UTF-8 file than lost characters
        case Encoding::Utf8:
            break;
    }
    return text.toUtf8();
}

// Lines [begin, end) of the first block of a section, begin being its header.
struct Range {
    qsizetype begin;
    qsizetype end;
};

// The end is the next header of whatever name, or the end of the file. For "[S]", "K=1", "", "[T]"
// the range of S is 0 to 3, the blank line included.
std::optional<Range> FindSection(const QStringList& lines, const QString& section) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line l = Parse(lines.at(i));
        if (l.kind == Kind::Section && SameName(l.name, section)) {
            qsizetype end = i + 1;
            while (end < lines.size() && Parse(lines.at(end)).kind != Kind::Section) {
                ++end;
            }
            return Range{i, end};
        }
    }
    return std::nullopt;
}

std::optional<qsizetype> FindKey(const QStringList& lines, const Range& r, const QString& key) {
    // Starts after the header, which is part of the range.
    for (qsizetype i = r.begin + 1; i < r.end; ++i) {
        const Line l = Parse(lines.at(i));
        if (l.kind == Kind::Key && SameName(l.name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

QString ErrorText(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

[[noreturn]] void Fail(const QString& path, int err) {
    throw IniFileError(
        QString("Não foi possível gravar o arquivo \"%1\": %2").arg(path, ErrorText(err)));
}

// A read-only file stays read-only: the rename would otherwise replace it.
void ReplaceFile(const QString& path, const QByteArray& data) {
    const QByteArray target = QFile::encodeName(path);
    // When the file exists, the second access() is the last call made, so errno holds the reason
    // for the refusal.
    if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0) {
        Fail(path, errno);
    }
    if (const int err = ReplaceFileAtomically(path, data)) {
        Fail(path, err);
    }
}

// The file that a write replaces: the target of a symbolic link rather than the link.
QString WriteTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // Empty when the link points to nothing; the link's own path is then used.
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty()) {
            return target;
        }
    }
    return path;
}

// The one way by which lines are changed. The function gets the lines and returns whether it
// changed them; on false the file is not touched.
template <typename Change>
void Modify(const QString& path, Change change) {
    const QString target = WriteTarget(path);
    // The lock sits on a separate file because a rename puts a new file in place of the target,
    // and a lock on the old one would no longer hold off others. It is named after the resolved
    // target, so writers through a link and writers to the file itself meet at the same lock.
    SideFileLock lock(target + ".lock", 0666);
    if (!lock.Held()) {
        Fail(target, lock.Error());
    }
    // Loaded only once the lock is held; an earlier copy could miss another program's write and
    // undo it.
    Document doc = Load(target);
    if (change(doc.lines)) {
        ReplaceFile(target, Serialize(doc));
    }
}

bool HasLineBreak(const QString& s) {
    return s.contains('\n') || s.contains('\r');
}

// Refuses names that would read back as something else, such as a key ";K", which would turn into
// a comment. Line breaks are looked for in the name as given, since trimming would hide one at
// either end.
void CheckName(const QString& what, const QString& name) {
    const QString t = name.trimmed();
    if (t.isEmpty() || HasLineBreak(name) || t.startsWith('[') || t.startsWith(';') ||
        (what == "chave" && t.contains('=')) || (what == "seção" && t.contains(']'))) {
        throw IniFileError(
            QString("Nome de %1 inválido para o arquivo de configuração: \"%2\".").arg(what, name));
    }
}

}  // namespace

TIniFile::TIniFile(const QString& fileName) : fileName_(fileName) {}

QString TIniFile::FileName() const {
    std::lock_guard guard(mutex_);
    return fileName_;
}

void TIniFile::SetFileName(const QString& fileName) {
    std::lock_guard guard(mutex_);
    fileName_ = fileName;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    // The mutex is free again once the name is copied, so a slow read does not hold up other
    // threads.
    const Document doc = Load(FileName());
    const auto range = FindSection(doc.lines, section);
    if (!range) {
        return def;
    }
    const auto index = FindKey(doc.lines, *range, key);
    // A key with an empty value returns that empty text; the default stands in only for a missing
    // key or section.
    return index ? Parse(doc.lines.at(*index)).value : def;
}

// Names and value are checked before Modify, so a refused write creates neither file nor lock.
// Inside, there are three cases: no section, an existing key, or a new key in an existing section.
void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    CheckName("seção", section);
    CheckName("chave", key);
    if (HasLineBreak(value)) {
        throw IniFileError(
            QString("O valor de [%1] %2 não pode conter quebra de linha.").arg(section, key));
    }
    Modify(FileName(), [&](QStringList& lines) {
        const auto range = FindSection(lines, section);
        if (!range) {
            // Sets the new section off with a blank line, unless the file is empty or already ends
            // in one.
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) {
                lines.append(QString());
            }
            lines.append('[' + section + ']');
            lines.append(key + '=' + value);
            return true;
        }
        if (const auto index = FindKey(lines, *range, key)) {
            const QString& old = lines.at(*index);
            // Keeps the key as the file spells it and drops the blanks around it: "  Chave  = x"
            // written with y becomes "Chave=y".
            const QString line = old.left(old.indexOf('=')).trimmed() + '=' + value;
            if (line == old) {
                // Writing the value already there does not rewrite the file.
                return false;
            }
            lines[*index] = line;
            return true;
        }
        // Steps back over the blank lines that close the section, so the key joins the others.
        // With "[A]", "K1=1", "", "[B]" the end is 3 and the key goes in at 2; the header stops
        // the walk in an empty section.
        qsizetype at = range->end;
        while (at - 1 > range->begin && lines.at(at - 1).trimmed().isEmpty()) {
            --at;
        }
        lines.insert(at, key + '=' + value);
        return true;
    });
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    return ParseInteger(ReadString(section, key, QString())).value_or(def);
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    const auto value = ParseInteger(ReadString(section, key, QString()));
    // The stored integer wins over the default even when it is 0; only text that is no integer
    // gives the default.
    return value ? *value != 0 : def;
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

QDate TIniFile::ReadDate(const QString& section, const QString& key, const QDate& def) const {
    const QString text = ReadString(section, key, QString());
    if (text.isEmpty()) {
        return def;
    }
    return TextToDate(text).value_or(def);
}

void TIniFile::WriteDate(const QString& section, const QString& key, const QDate& value) {
    // An invalid date becomes an empty text, which ReadDate answers with its default.
    WriteString(section, key, DateToText(value));
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double def) const {
    return TextToFloat(ReadString(section, key, QString())).value_or(def);
}

void TIniFile::WriteFloat(const QString& section, const QString& key, double value) {
    WriteString(section, key, FloatToText(value));
}

bool TIniFile::SectionExists(const QString& section) const {
    // Goes by the keys, so a header with nothing but comments or blanks below it counts as absent.
    return !ReadSection(section).isEmpty();
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    const Document doc = Load(FileName());
    const auto range = FindSection(doc.lines, section);
    return range && FindKey(doc.lines, *range, key).has_value();
}

// Lists the first block of that name only; a key repeated in it appears as often as it stands
// there.
QStringList TIniFile::ReadSection(const QString& section) const {
    const Document doc = Load(FileName());
    QStringList keys;
    const auto range = FindSection(doc.lines, section);
    if (!range) {
        return keys;
    }
    for (qsizetype i = range->begin + 1; i < range->end; ++i) {
        const Line l = Parse(doc.lines.at(i));
        if (l.kind == Kind::Key) {
            keys.append(l.name);
        }
    }
    return keys;
}

QStringList TIniFile::ReadSections() const {
    const Document doc = Load(FileName());
    QStringList names;
    for (const QString& text : doc.lines) {
        const Line l = Parse(text);
        // For "[S]" followed by "[s]" only "S" is listed, in the spelling found first.
        if (l.kind == Kind::Section && !names.contains(l.name, Qt::CaseInsensitive)) {
            names.append(l.name);
        }
    }
    return names;
}

void TIniFile::EraseSection(const QString& section) {
    // Without this check Modify would take its lock, and leave a lock file, just to remove
    // nothing.
    if (!QFileInfo::exists(FileName())) {
        return;
    }
    Modify(FileName(), [&](QStringList& lines) {
        bool changed = false;
        // Searches from the top again after every removal, because the line numbers have shifted.
        // The blank lines up to the next header go with the block.
        while (const auto range = FindSection(lines, section)) {
            lines.remove(range->begin, range->end - range->begin);
            changed = true;
        }
        return changed;
    });
}

// Removes only the first line with that key; where the section repeats the key, the next one then
// becomes the one that is read.
void TIniFile::DeleteKey(const QString& section, const QString& key) {
    if (!QFileInfo::exists(FileName())) {
        return;
    }
    Modify(FileName(), [&](QStringList& lines) {
        const auto range = FindSection(lines, section);
        if (!range) {
            return false;
        }
        const auto index = FindKey(lines, *range, key);
        if (!index) {
            return false;
        }
        lines.removeAt(*index);
        return true;
    });
}

}  // namespace platform::base
