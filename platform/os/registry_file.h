#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace platform::os {

enum class RegistryValueType { String, Integer };

struct RegistryValue {
    QString name;  // as written (names compare without regard to case)
    RegistryValueType type = RegistryValueType::String;
    QString text;
    std::uint32_t number = 0;
};

struct RegistryKeyData {
    QString path;  // components joined by '\', without a leading one
    QList<RegistryValue> values;

    const RegistryValue* Find(const QString& name) const;
    RegistryValue* Find(const QString& name);
};

// The whole tree of one root key as stored in one file. Keys keep the case they were
// created with and are found without regard to case, as in the Windows registry.
struct RegistryTree {
    QList<RegistryKeyData> keys;

    const RegistryKeyData* Find(const QString& path) const;
    RegistryKeyData* Find(const QString& path);
    // Creates the key and every missing parent; returns the key.
    RegistryKeyData& Create(const QString& path);
    // Removes the key and everything below it; false when it did not exist.
    bool Remove(const QString& path);
};

// Text form, close to a registry export:
//   [SOFTWARE\Morlan\Davudezoz Ovodivire]
//   "UltimoUsuario"="ANA"
//   "UltimaEmpresa"=dword:00000003
// Inside quotes '\' and '"' are escaped with '\', line breaks as \n and \r. The default
// (unnamed) value is written @. Lines that do not read are skipped.
QString SerializeRegistry(const RegistryTree& tree);
RegistryTree ParseRegistry(const QString& text);

// One root key persisted in a file. Every read loads the file again; every change runs
// under an advisory lock on "<file>.lock", re-reads the file, applies the change and
// replaces the file through a temporary file and a rename, so two processes never lose
// each other's writes and a reader never sees half a file.
class RegistryFile {
public:
    explicit RegistryFile(QString path);

    const QString& Path() const { return path_; }

    RegistryTree Load() const;
    // Runs change on the current tree; when it returns true the tree is written back.
    // Returns false when the file could not be locked or written (or change said no).
    bool Update(const std::function<bool(RegistryTree&)>& change) const;

private:
    QString path_;
};

// Path components of a key path: split on '\', empty components dropped.
QStringList SplitKeyPath(const QString& path);

}  // namespace platform::os
