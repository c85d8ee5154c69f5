/*
 * Keeps a registry tree as text and turns that text back into a tree. The tree is a flat list of
 * keys, each with its full path, so nesting exists only in the path text and lookups are linear
 * scans that ignore case. Loading runs each line through ParseRegistry, and Quote and Unquote must
 * stay exact opposites for texts to survive the trip. RegistryFile::Update ties the parts
 * together: lock, load, change, serialize, replace, in that order.
 */
#include "platform/os/registry_file.h"

#include "platform/base/locked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace platform::os {

namespace {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Line breaks must be escaped because ParseRegistry cuts the text at each '\n' before it looks at
// quotes. For example, C:\new is written as "C:\\new", which cannot be mistaken for an escaped
// line break.
QString Quote(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\\n");
        } else if (c == QLatin1Char('\r')) {
            out += QLatin1String("\\r");
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// Reads a quoted text starting at pos (on the opening quote); pos ends after the closing one.
bool Unquote(const QString& line, qsizetype& pos, QString& out) {
    if (pos >= line.size() || line[pos] != QLatin1Char('"')) {
        return false;
    }
    out.clear();
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return true;
        }
        // The character after a backslash is consumed together with it, so an escaped quote does
        // not end the text and an escaped backslash does not begin another escape.
        if (c == QLatin1Char('\\') && pos + 1 < line.size()) {
            const QChar next = line[++pos];
            out += next == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
                   : next == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                              : next;
        } else {
            out += c;
        }
    }
    // The line ended before a closing quote; out then holds a partial text that the caller must
    // not use.
    return false;
}

// On a false return value may be partly filled, so ParseRegistry gives each line a new one and
// drops it on failure.
bool ParseValueLine(const QString& line, RegistryValue& value) {
    qsizetype pos = 0;
    // A value really named "@" is written in quotes, so a bare @ can stand for the empty name.
    if (line.startsWith(QLatin1Char('@'))) {
        value.name.clear();
        pos = 1;
    } else if (!Unquote(line, pos, value.name)) {
        return false;
    }
    if (pos >= line.size() || line[pos] != QLatin1Char('=')) {
        return false;
    }
    ++pos;
    if (pos < line.size() && line[pos] == QLatin1Char('"')) {
        value.type = RegistryValueType::String;
        // Anything after the closing quote makes the whole line invalid.
        return Unquote(line, pos, value.text) && pos == line.size();
    }
    const QString rest = line.mid(pos);
    if (!rest.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        return false;
    }
    bool ok = false;
    const qulonglong number = rest.mid(6).toULongLong(&ok, 16);
    // The 14 characters are "dword:" plus eight digits: dword:0000000a is read as 10, while
    // dword:a is refused.
    if (!ok || rest.size() != 14 || number > 0xFFFFFFFFULL) {
        return false;
    }
    value.type = RegistryValueType::Integer;
    value.number = static_cast<std::uint32_t>(number);
    return true;
}

}  // namespace

QStringList SplitKeyPath(const QString& path) {
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

const RegistryValue* RegistryKeyData::Find(const QString& name) const {
    for (const RegistryValue& value : values) {
        if (SameName(value.name, name)) {
            return &value;
        }
    }
    return nullptr;
}

RegistryValue* RegistryKeyData::Find(const QString& name) {
    // Casting const away is valid here because this overload runs on a non-const object. The
    // pointer leads into the list and lasts until values are added or removed.
    return const_cast<RegistryValue*>(std::as_const(*this).Find(name));
}

const RegistryKeyData* RegistryTree::Find(const QString& path) const {
    // Stored paths have no leading, doubled or trailing '\', so the wanted path is brought to the
    // same form before comparing.
    const QString wanted = SplitKeyPath(path).join(QLatin1Char('\\'));
    for (const RegistryKeyData& key : keys) {
        if (SameName(key.path, wanted)) {
            return &key;
        }
    }
    return nullptr;
}

RegistryKeyData* RegistryTree::Find(const QString& path) {
    return const_cast<RegistryKeyData*>(std::as_const(*this).Find(path));
}

// The path needs at least one component, since the last line dereferences the lookup; callers rule
// out an empty path beforehand. For "A\B\C" it adds "A", "A\B" and "A\B\C" as needed, which puts a
// new parent ahead of its children in the file.
RegistryKeyData& RegistryTree::Create(const QString& path) {
    const QStringList parts = SplitKeyPath(path);
    QString current;
    for (const QString& part : parts) {
        current = current.isEmpty() ? part : current + QLatin1Char('\\') + part;
        if (Find(current) == nullptr) {
            keys.append(RegistryKeyData{current, {}});
        }
    }
    // Looked up again at the end because an append may move the keys in memory.
    return *Find(current);
}

bool RegistryTree::Remove(const QString& path) {
    const QString wanted = SplitKeyPath(path).join(QLatin1Char('\\'));
    if (wanted.isEmpty() || Find(wanted) == nullptr) {
        return false;
    }
    // The trailing separator limits the match to real descendants: removing "A\B" also takes
    // "A\B\C" but leaves "A\BC".
    const QString below = wanted + QLatin1Char('\\');
    keys.removeIf([&](const RegistryKeyData& key) {
        return SameName(key.path, wanted) || key.path.startsWith(below, Qt::CaseInsensitive);
    });
    return true;
}

QString SerializeRegistry(const RegistryTree& tree) {
    QString out = QStringLiteral("BACKOFFICE REGISTRY 1\n");
    for (const RegistryKeyData& key : tree.keys) {
        out += QLatin1String("\n[") + key.path + QLatin1String("]\n");
        for (const RegistryValue& value : key.values) {
            out += value.name.isEmpty() ? QStringLiteral("@") : Quote(value.name);
            out += QLatin1Char('=');
            if (value.type == RegistryValueType::String) {
                out += Quote(value.text);
            } else {
                out += QStringLiteral("dword:%1").arg(value.number, 8, 16, QLatin1Char('0'));
            }
            out += QLatin1Char('\n');
        }
    }
    return out;
}

RegistryTree ParseRegistry(const QString& text) {
    RegistryTree tree;
    RegistryKeyData* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString path = line.mid(1, line.size() - 2);
            // A header without a path clears current, so the values below it are skipped instead
            // of landing in the key before. The pointer stays valid between headers because only
            // another header can add keys.
            current = SplitKeyPath(path).isEmpty() ? nullptr : &tree.Create(path);
            continue;
        }
        RegistryValue value;
        // The title line and blank lines are dropped here too; the title is not checked.
        if (current == nullptr || !ParseValueLine(line, value)) {
            continue;
        }
        // When a name occurs twice under one key, the later line wins.
        if (RegistryValue* existing = current->Find(value.name)) {
            *existing = value;
        } else {
            current->values.append(value);
        }
    }
    return tree;
}

RegistryFile::RegistryFile(QString path) : path_(std::move(path)) {}

RegistryTree RegistryFile::Load() const {
    QFile file(path_);
    // A file that does not exist yet reads as an empty tree, which lets the first Update create
    // it.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return ParseRegistry(QString::fromUtf8(file.readAll()));
}

bool RegistryFile::Update(const std::function<bool(RegistryTree&)>& change) const {
    const QString folder = QFileInfo(path_).absolutePath();
    // The folder has to exist before the lock file can be created in it. The mode is set just for
    // a folder made here; an existing one keeps its own.
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder)) {
            return false;
        }
        ::chmod(QFile::encodeName(folder).constData(), 0700);  // per-user preferences
    }
    // The lock sits on a separate file because the registry file itself is replaced by each write,
    // and a lock on the old file would not hold back a process opening the new one.
    platform::base::SideFileLock lock(path_ + QStringLiteral(".lock"), 0600);
    if (!lock.Held()) {
        return false;
    }
    // Loading must follow the lock. Two processes that both loaded first would each write back a
    // tree without the other's change.
    RegistryTree tree = Load();
    if (!change(tree)) {
        return false;
    }
    // Per-user preferences: readable by their owner only.
    return platform::base::ReplaceFileAtomically(path_, SerializeRegistry(tree).toUtf8(), 0600) ==
           0;
}

}  // namespace platform::os
