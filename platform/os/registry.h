#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

#include "platform/os/registry_file.h"

namespace platform::os {

// The per-user registry: keys and values kept in a file under the user's configuration
// folder, with the tree, names and value types of the Windows registry.
enum class RegistryRoot { CurrentUser };
inline constexpr RegistryRoot HKEY_CURRENT_USER = RegistryRoot::CurrentUser;

class RegistryError : public platform::base::EErro {
public:
    explicit RegistryError(const QString& message);
};

// Folder of the registry files: $BACKOFFICE_REGISTRY_DIR when set, else
// UserConfigFolder() + "/registry".
QString RegistryFolder();

// Registry access in the manner of the Delphi class: set RootKey, open a key, read or write
// values of the open key, close it. A key path beginning with '\' is taken from the root,
// any other from the open key. Nothing is cached: every read sees the file as it is now,
// every write reaches the disk before the call returns.
class TRegistry {
public:
    TRegistry();
    ~TRegistry() = default;

    RegistryRoot RootKey = HKEY_CURRENT_USER;

    // Opens the key; with canCreate a missing key (and its parents) is created.
    bool OpenKey(const QString& key, bool canCreate);
    // Opens an existing key for reading; writes through it fail.
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey();
    // Path of the open key ("SOFTWARE\Morlan"), empty when none is open.
    QString CurrentPath() const { return current_; }
    bool HasOpenKey() const { return open_; }

    bool KeyExists(const QString& key) const;
    bool DeleteKey(const QString& key);
    bool ValueExists(const QString& name) const;
    bool DeleteValue(const QString& name);
    QStringList GetValueNames() const;
    QStringList GetKeyNames() const;

    // A missing value reads as an empty text; an integer value raises RegistryError.
    QString ReadString(const QString& name) const;
    // A missing value or one of another type raises RegistryError.
    int ReadInteger(const QString& name) const;
    // Raise RegistryError when no key is open, the key was opened read-only or the value
    // could not be written.
    void WriteString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, int value);

private:
    QString Resolve(const QString& key) const;
    RegistryFile File() const;
    const RegistryValue* Lookup(const RegistryTree& tree, const QString& name) const;
    void Store(const QString& name, const RegistryValue& value);

    QString current_;
    bool open_ = false;
    bool readOnly_ = false;
};

}  // namespace platform::os
