/*
 * Recognises GZip, ZIP, zlib and raw deflate data by its first bytes and unpacks it in memory
 * under a size limit given by the caller; it also writes GZip. Descompactar picks the format, and
 * the deflate-based ones share a single Inflate loop, told by the window-bits value which wrapper
 * to expect. A ZIP archive goes through FirstZipEntry, which extracts its first entry and compares
 * the CRC itself, because raw deflate carries no checksum. Corrupt or oversized data ends in a
 * DecompressionError and the partial output is dropped.
 */
#include "platform/net/decompression.h"

#include <zlib.h>

#include <cstring>

namespace platform::net {

namespace {

using Kind = DecompressionError::Kind;

// zlib selects the wrapper through this number: 16 added means GZip, a plain positive value means
// zlib, and a negative one means raw deflate without header or checksum. MAX_WBITS is normally 15,
// which gives 31, 15 and -15.
constexpr int kGzipWindow = 16 + MAX_WBITS;
constexpr int kZlibWindow = MAX_WBITS;
constexpr int kRawWindow = -MAX_WBITS;

[[noreturn]] void Corrupted() {
    throw DecompressionError(
        Kind::Corrupted, QStringLiteral("Os dados compactados estão corrompidos ou incompletos."));
}

[[noreturn]] void TooLarge(qint64 maxBytes) {
    throw DecompressionError(
        Kind::TooLarge,
        QStringLiteral("O conteúdo descompactado excede o limite de %1 bytes.").arg(maxBytes));
}

bool IsGzip(const uchar* p, qsizetype n) {
    return n >= 2 && p[0] == 0x1F && p[1] == 0x8B;
}

quint16 Le16(const uchar* p) {
    return static_cast<quint16>(p[0] | (p[1] << 8));
}
// Assembling the value byte by byte works at unaligned offsets and on any host byte order. The
// casts come before the shifts because a byte of 0x80 or more shifted by 24 does not fit in an
// int.
quint32 Le32(const uchar* p) {
    return static_cast<quint32>(p[0]) | (static_cast<quint32>(p[1]) << 8) |
           (static_cast<quint32>(p[2]) << 16) | (static_cast<quint32>(p[3]) << 24);
}

// Inflates one stream (several members for GZip) starting at `input`; `consumed` receives the
// number of input bytes the stream used.
QByteArray Inflate(const uchar* input, qsizetype length, int windowBits, qint64 maxBytes,
                   qsizetype* consumed = nullptr) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    // Releases zlib's state on each way out, including the throws inside the loop.
    struct Guard {
        z_stream* s;
        ~Guard() { inflateEnd(s); }
    } guard{&stream};

    QByteArray output;
    char chunk[16384];
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = static_cast<uInt>(length);
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        const int rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            Corrupted();
        }
        const qsizetype produced = static_cast<qsizetype>(sizeof chunk - stream.avail_out);
        // Checked before appending, so the output never grows past the limit, while exactly
        // maxBytes is allowed. With a limit of 20000, a first chunk of 16384 is kept and a second
        // of 3617 throws. The limit covers all GZip members together.
        if (output.size() + produced > maxBytes) {
            TooLarge(maxBytes);
        }
        output.append(chunk, produced);
        if (rc == Z_STREAM_END) {
            // GZip allows several members one after the other (RFC 1952, 2.2).
            if (windowBits == kGzipWindow && IsGzip(stream.next_in, stream.avail_in)) {
                // The reset keeps the input position, so the next member is read from where the
                // last one ended. Trailing bytes without the GZip signature end the loop instead.
                inflateReset(&stream);
                continue;
            }
            break;
        }
        // Used-up input alone is not an error, since zlib may still hold output that did not fit
        // in the chunk; it is one when nothing more was produced either.
        if (rc == Z_BUF_ERROR || (stream.avail_in == 0 && produced == 0)) {
            Corrupted();  // input ended before the stream did
        }
    }
    if (consumed != nullptr) {
        *consumed = length - static_cast<qsizetype>(stream.avail_in);
    }
    return output;
}

// Central-directory data of the entry whose local header is at offset 0, when the archive has
// one; used when the local header defers sizes and CRC to a data descriptor.
struct CentralEntry {
    bool found = false;
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
};

CentralEntry FindFirstCentralEntry(const uchar* p, qsizetype n) {
    CentralEntry entry;
    // The end record has 22 fixed bytes and a comment of at most 65535, so its signature can start
    // no earlier than this.
    const qsizetype earliest = n - 22 - 65535 > 0 ? n - 22 - 65535 : 0;
    // Searches backwards from the last possible position. The caller has checked n >= 30, so the
    // first index is not negative and the four bytes read are inside the data.
    for (qsizetype i = n - 22; i >= earliest; --i) {
        if (Le32(p + i) != 0x06054b50) {
            continue;
        }
        const quint32 offset = Le32(p + i + 16);
        // 46 is the fixed part of a directory record; the bound is tested before the signature is
        // read through the offset.
        if (static_cast<qsizetype>(offset) + 46 > n || Le32(p + offset) != 0x02014b50) {
            return entry;
        }
        const uchar* c = p + offset;
        // The record describes the wanted entry only if its own local-header offset is 0;
        // otherwise the caller must not use the values.
        entry.found = Le32(c + 42) == 0;
        entry.crc = Le32(c + 16);
        entry.compressedSize = Le32(c + 20);
        entry.size = Le32(c + 24);
        return entry;
    }
    return entry;
}

QByteArray FirstZipEntry(const QByteArray& data, qint64 maxBytes) {
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 30) {
        Corrupted();
    }
    const quint16 flags = Le16(p + 6);
    const quint16 method = Le16(p + 8);
    quint32 crc = Le32(p + 14);
    quint32 compressedSize = Le32(p + 18);
    quint32 size = Le32(p + 22);
    // The name and the extra field follow the 30 fixed bytes and vary in length: a name of 8 bytes
    // and no extra field put the data at 38.
    const qsizetype start = 30 + Le16(p + 26) + Le16(p + 28);
    if (start > n) {
        Corrupted();
    }
    if (flags & 0x0001) {
        throw DecompressionError(
            Kind::Unsupported, QStringLiteral("Arquivo ZIP protegido por senha não é suportado."));
    }
    bool crcKnown = true;
    // With this flag the sizes and the CRC were written after the data, so the local header cannot
    // be relied on for them and the central directory is consulted.
    if (flags & 0x0008) {
        const CentralEntry central = FindFirstCentralEntry(p, n);
        crcKnown = central.found;
        if (central.found) {
            crc = central.crc;
            compressedSize = central.compressedSize;
            size = central.size;
        }
    }

    QByteArray content;
    if (method == 0) {
        // Stored data has no end mark of its own, so its size must be known. 0xFFFFFFFF is the
        // ZIP64 marker for a size kept elsewhere, and stored content has equal packed and unpacked
        // sizes.
        if (!crcKnown || compressedSize == 0xFFFFFFFFu || compressedSize != size) {
            Corrupted();
        }
        if (static_cast<qint64>(size) > maxBytes) {
            TooLarge(maxBytes);
        }
        if (start + static_cast<qsizetype>(size) > n) {
            Corrupted();
        }
        content = data.mid(start, size);
    } else if (method == 8) {
        // Deflate marks its own end, so the whole rest of the archive can be passed in without
        // knowing the compressed size.
        content = Inflate(p + start, n - start, kRawWindow, maxBytes);
    } else {
        throw DecompressionError(
            Kind::Unsupported,
            QStringLiteral("Método de compactação %1 do arquivo ZIP não é suportado.").arg(method));
    }
    if (crcKnown && crc32(0L, reinterpret_cast<const Bytef*>(content.constData()),
                          static_cast<uInt>(content.size())) != crc) {
        Corrupted();
    }
    return content;
}

// The common header 78 9C passes: method 8, window 7, and 0x789C = 30876 = 31 * 996.
bool IsZlib(const uchar* p, qsizetype n) {
    // RFC 1950: CM = 8 (deflate), CINFO <= 7, and CMF*256 + FLG a multiple of 31.
    return n >= 2 && (p[0] & 0x0F) == 8 && (p[0] >> 4) <= 7 && ((p[0] << 8) | p[1]) % 31 == 0;
}

}  // namespace

DecompressionError::DecompressionError(Kind kind, const QString& message)
    : EErro(message), kind_(kind) {}

// Never reports failure. Raw deflate has no signature, so whatever matches none of the tests,
// including empty data, is called Deflate, and wrong data shows up later when inflating.
FormatoCompactacao DetectarFormato(const QByteArray& data) {
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (IsGzip(p, n)) {
        return FormatoCompactacao::GZip;
    }
    if (n >= 4 && std::memcmp(p, "PK\x03\x04", 4) == 0) {
        return FormatoCompactacao::Zip;
    }
    if (IsZlib(p, n)) {
        return FormatoCompactacao::ZLib;
    }
    return FormatoCompactacao::Deflate;
}

QByteArray Descompactar(const QByteArray& data, qint64 maxBytes) {
    if (data.isEmpty()) {
        throw DecompressionError(Kind::Empty, QStringLiteral("Nenhum dado para descompactar."));
    }
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    switch (DetectarFormato(data)) {
        case FormatoCompactacao::GZip:
            return Inflate(p, data.size(), kGzipWindow, maxBytes);
        case FormatoCompactacao::Zip:
            return FirstZipEntry(data, maxBytes);
        case FormatoCompactacao::ZLib:
            return Inflate(p, data.size(), kZlibWindow, maxBytes);
        case FormatoCompactacao::Deflate:
            break;
    }
    return Inflate(p, data.size(), kRawWindow, maxBytes);
}

QByteArray CompactarGZip(const QByteArray& data, int sistemaOperacional) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // Kept alive until deflate has written the header.
    gz_header cabecalho{};
    // A negative value leaves the header to zlib. Otherwise the low 8 bits become the header's
    // system byte and the time stamp is 0, so the same input does not give a header that changes
    // with the clock.
    if (sistemaOperacional >= 0) {
        cabecalho.os = sistemaOperacional & 0xFF;
        cabecalho.time = 0;
        if (deflateSetHeader(&stream, &cabecalho) != Z_OK) {
            deflateEnd(&stream);
            throw std::runtime_error("deflateSetHeader");
        }
    }
    // Asked after the header is set, because the bound includes the wrapper. With this much room a
    // single Z_FINISH call can complete the stream.
    QByteArray output(static_cast<qsizetype>(deflateBound(&stream, data.size())),
                      Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const int rc = deflate(&stream, Z_FINISH);
    const qsizetype written = static_cast<qsizetype>(stream.total_out);
    // Runs before the result is checked, so the failing path releases the state too.
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        throw std::runtime_error("deflate");
    }
    output.truncate(written);
    return output;
}

}  // namespace platform::net
