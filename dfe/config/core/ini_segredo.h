#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Secrets kept in INI files: AES-256-GCM under a key derived (PBKDF2-HMAC-SHA256, random
// salt) from the installation's key, written as Base64.
namespace dfe {

QString CifrarSegredoINI(const QByteArray& valor, const QByteArray& chave);
// nullopt when the text was not written with this key or was changed.
std::optional<QByteArray> DecifrarSegredoINI(const QString& texto, const QByteArray& chave);
// The text has the form CifrarSegredoINI writes (whatever key wrote it), so it is no plain value.
bool EhSegredoINI(const QString& texto);

}  // namespace dfe
