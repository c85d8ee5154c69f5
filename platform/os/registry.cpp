/*
 * Gives Delphi-style access to a tree of keys and typed values that RegistryFile keeps on disk. An
 * object holds just the path of its open key and two flags. Reads load the file into a fresh tree
 * and look the key up again, while changes run as a callback inside RegistryFile::Update, on the
 * tree as it is at that moment. A key deleted by another process while open here is therefore
 * simply not found: its values read as missing, and Store raises RegistryError.
 */
#include "platform/os/registry.h"

#include <QDir>

#include "platform/os/user_folders.h"

namespace platform::os {

namespace {

QString RootFileName(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::CurrentUser:
            return QStringLiteral("HKEY_CURRENT_USER.reg");
    }
    return QStringLiteral("HKEY_CURRENT_USER.reg");
}

// Paths go into the file unescaped, as a "[path]" line. A line break inside one would split that
// line, and the key would be lost on the next load.
bool ValidKeyPath(const QString& path) {
    return !path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r'));
}

}  // namespace

RegistryError::RegistryError(const QString& message) : EErro(message) {}

QString RegistryFolder() {
    const QString overridden = qEnvironmentVariable("BACKOFFICE_REGISTRY_DIR");
    if (!overridden.isEmpty()) {
        return QDir::cleanPath(overridden);
    }
    return UserConfigFolder() + QStringLiteral("/registry");
}

TRegistry::TRegistry() = default;

// Built anew for each operation, so a changed RootKey or BACKOFFICE_REGISTRY_DIR takes effect at
// the next call, even while a key is open.
RegistryFile TRegistry::File() const {
    return RegistryFile(RegistryFolder() + QLatin1Char('/') + RootFileName(RootKey));
}

// With "SOFTWARE\Morlan" open, "Pilotos\Teste" gives "SOFTWARE\Morlan\Pilotos\Teste", while
// "\Pilotos" gives "Pilotos". Splitting and joining drops doubled and trailing separators.
QString TRegistry::Resolve(const QString& key) const {
    const bool absolute = key.startsWith(QLatin1Char('\\'));
    QStringList parts;
    if (!absolute && open_) {
        parts = SplitKeyPath(current_);
    }
    parts += SplitKeyPath(key);
    return parts.join(QLatin1Char('\\'));
}

// The state changes on success alone: after a false return, a key that was open before is still
// open.
bool TRegistry::OpenKey(const QString& key, bool canCreate) {
    const QString path = Resolve(key);
    if (!ValidKeyPath(path)) {
        return false;
    }
    // An empty path means the root, which has no entry of its own in the tree and counts as
    // existing.
    bool exists = path.isEmpty() || File().Load().Find(path) != nullptr;
    if (!exists && canCreate) {
        exists = File().Update([&](RegistryTree& tree) {
            if (tree.Find(path) != nullptr) {
                return false;  // created meanwhile by another process: nothing to write
            }
            tree.Create(path);
            return true;
        });
        // Update also returns false when the callback found the key already there; a fresh load
        // tells that case from a failed write.
        exists = exists || File().Load().Find(path) != nullptr;
    }
    if (!exists) {
        return false;
    }
    current_ = path;
    open_ = true;
    readOnly_ = false;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& key) {
    const QString path = Resolve(key);
    if (!path.isEmpty() && File().Load().Find(path) == nullptr) {
        return false;
    }
    current_ = path;
    open_ = true;
    readOnly_ = true;
    return true;
}

void TRegistry::CloseKey() {
    current_.clear();
    open_ = false;
    readOnly_ = false;
}

bool TRegistry::KeyExists(const QString& key) const {
    const QString path = Resolve(key);
    // Unlike OpenKey, this does not count the root as a key.
    return !path.isEmpty() && File().Load().Find(path) != nullptr;
}

bool TRegistry::DeleteKey(const QString& key) {
    const QString path = Resolve(key);
    if (path.isEmpty()) {
        return false;
    }
    return File().Update([&](RegistryTree& tree) { return tree.Remove(path); });
}

// The result points into the caller's tree, so callers keep the loaded tree in a local variable
// for as long as they use it.
const RegistryValue* TRegistry::Lookup(const RegistryTree& tree, const QString& name) const {
    if (!open_) {
        return nullptr;
    }
    const RegistryKeyData* key = tree.Find(current_);
    return key == nullptr ? nullptr : key->Find(name);
}

bool TRegistry::ValueExists(const QString& name) const {
    const RegistryTree tree = File().Load();
    return Lookup(tree, name) != nullptr;
}

bool TRegistry::DeleteValue(const QString& name) {
    if (!open_ || readOnly_) {
        return false;
    }
    return File().Update([&](RegistryTree& tree) {
        RegistryKeyData* key = tree.Find(current_);
        // When nothing matches, the count is 0 and the callback returns false, so the file is not
        // rewritten.
        return key != nullptr && key->values.removeIf([&](const RegistryValue& value) {
            return value.name.compare(name, Qt::CaseInsensitive) == 0;
        }) > 0;
    });
}

QStringList TRegistry::GetValueNames() const {
    QStringList names;
    const RegistryTree tree = File().Load();
    if (const RegistryKeyData* key = open_ ? tree.Find(current_) : nullptr) {
        for (const RegistryValue& value : key->values) {
            names << value.name;
        }
    }
    return names;
}

QStringList TRegistry::GetKeyNames() const {
    QStringList names;
    if (!open_) {
        return names;
    }
    // A direct child has one component more than the open key: with "A" open, "A\B" yields "B" and
    // "A\B\C" is passed over. At the root the depth is 0 and the top-level keys are listed.
    const int depth = static_cast<int>(SplitKeyPath(current_).size());
    // Binding the loop to the keys member keeps the temporary tree alive until the loop ends.
    for (const RegistryKeyData& key : File().Load().keys) {
        const QStringList parts = SplitKeyPath(key.path);
        if (parts.size() == depth + 1 &&
            parts.mid(0, depth).join(QLatin1Char('\\')).compare(current_, Qt::CaseInsensitive) ==
                0) {
            names << parts.last();
        }
    }
    return names;
}

QString TRegistry::ReadString(const QString& name) const {
    const RegistryTree tree = File().Load();
    const RegistryValue* value = Lookup(tree, name);
    if (value == nullptr) {
        return {};
    }
    if (value->type != RegistryValueType::String) {
        throw RegistryError(QStringLiteral("Tipo de dado inválido para '%1'.").arg(name));
    }
    return value->text;
}

int TRegistry::ReadInteger(const QString& name) const {
    const RegistryTree tree = File().Load();
    const RegistryValue* value = Lookup(tree, name);
    if (value == nullptr) {
        throw RegistryError(QStringLiteral("Falha ao ler o valor '%1'.").arg(name));
    }
    if (value->type != RegistryValueType::Integer) {
        throw RegistryError(QStringLiteral("Tipo de dado inválido para '%1'.").arg(name));
    }
    // Undoes the cast in WriteInteger: -3 is stored as 0xFFFFFFFD and comes back as -3.
    return static_cast<int>(value->number);
}

void TRegistry::Store(const QString& name, const RegistryValue& value) {
    // Without a writable open key the && stops before Update, so neither the lock nor the file is
    // touched. A key that has gone, a failed lock and a failed write all end in the same exception
    // below.
    const bool written = open_ && !readOnly_ && File().Update([&](RegistryTree& tree) {
        RegistryKeyData* key = tree.Find(current_);
        if (key == nullptr) {
            return false;  // the key was deleted since it was opened
        }
        if (RegistryValue* existing = key->Find(name)) {
            // The name keeps the case it was created with.
            const QString keptName = existing->name;
            *existing = value;
            existing->name = keptName;
        } else {
            key->values.append(value);
        }
        return true;
    });
    if (!written) {
        throw RegistryError(QStringLiteral("Falha ao gravar o valor '%1'.").arg(name));
    }
}

void TRegistry::WriteString(const QString& name, const QString& value) {
    RegistryValue stored;
    stored.name = name;
    stored.type = RegistryValueType::String;
    stored.text = value;
    Store(name, stored);
}

void TRegistry::WriteInteger(const QString& name, int value) {
    RegistryValue stored;
    stored.name = name;
    stored.type = RegistryValueType::Integer;
    stored.number = static_cast<std::uint32_t>(value);
    Store(name, stored);
}

}  // namespace platform::os
