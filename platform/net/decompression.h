#pragma once

#include "platform/base/erro.h"

// Decompression of received documents (the GZip contents of fiscal distribution answers and the
// like). The format is recognised by the leading bytes: GZip (1F 8B), zlib (a valid CMF/FLG
// pair), ZIP (PK 03 04, whose first entry is taken); anything else is inflated as raw deflate
// data. Every call has a cap on the size of the result so that a small hostile input cannot
// expand without bound.

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace platform::net {

inline constexpr qint64 kLimiteDescompactacaoPadrao = 64LL * 1024 * 1024;

enum class FormatoCompactacao { GZip, ZLib, Zip, Deflate };

class DecompressionError : public platform::base::EErro {
public:
    enum class Kind { Corrupted, TooLarge, Unsupported, Empty };
    DecompressionError(Kind kind, const QString& message);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The format the leading bytes announce; Deflate when no other matches.
FormatoCompactacao DetectarFormato(const QByteArray& data);

// The decompressed content; raises DecompressionError when the data is empty, corrupted or
// truncated, uses an unsupported ZIP feature, or would exceed maxBytes.
QByteArray Descompactar(const QByteArray& data, qint64 maxBytes = kLimiteDescompactacaoPadrao);

// Operating-system byte of a GZip header that names none (RFC 1952 "unknown").
inline constexpr int kGZipSistemaDesconhecido = 255;

// GZip (RFC 1952) of the data, default compression level, modification time 0. The header's
// operating-system byte is the one given (0 to 255), or zlib's own (Unix) when negative.
QByteArray CompactarGZip(const QByteArray& data, int sistemaOperacional = -1);

}  // namespace platform::net
