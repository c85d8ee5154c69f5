#pragma once

#include <QString>

namespace platform::log {

// Markers that take the place of removed secrets.
inline constexpr char kSecretMarker[] = "******";
inline constexpr char kPrivateKeyMarker[] = "[CHAVE PRIVADA REMOVIDA]";
inline constexpr char kPemBlockMarker[] = "[CERTIFICADO REMOVIDO]";
inline constexpr char kBinaryMarker[] = "[DADOS CODIFICADOS REMOVIDOS]";

// Replaces the secrets a diagnostic text may carry by fixed markers:
//  - PEM blocks: private keys (also a block cut short) and certificates/requests;
//  - values of password-like names in "name=value", "name: value", JSON ("name": "value"),
//    connection strings ("Password=...;") and XML elements (<senha>...</senha>);
//  - the password of credentials in addresses (scheme://user:password@host);
//  - long base64 runs (certificate, PFX or key data pasted inline).
// Safe to call from any thread.
QString RedactSecrets(const QString& text);

}  // namespace platform::log
