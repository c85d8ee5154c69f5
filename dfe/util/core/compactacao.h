#pragma once

#include <QByteArray>

// The compressed form of a message sent to an authority: gzip (RFC 1952) at the default level
// with a fixed header (no name, modification time 0, no flags, operating system 255 "unknown"),
// so the same text always gives the same bytes; and its standard Base64 (RFC 4648 alphabet,
// "=" padding, no line breaks).
namespace dfe::util {

QByteArray CompactarGZip(const QByteArray& dados);
// Base64 of CompactarGZip.
QByteArray CompactarGZipBase64(const QByteArray& dados);

}  // namespace dfe::util
