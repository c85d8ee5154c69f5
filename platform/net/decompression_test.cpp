#include "platform/net/decompression.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QList>

#include <functional>

namespace platform::net {
namespace {

QByteArray Deflate(const QByteArray& data, int windowBits) {
    z_stream s{};
    deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&s, data.size())) + 64, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.truncate(static_cast<qsizetype>(s.total_out));
    deflateEnd(&s);
    return out;
}

void Put16(QByteArray& b, quint16 v) {
    b.append(char(v & 0xFF)).append(char(v >> 8));
}
void Put32(QByteArray& b, quint32 v) {
    Put16(b, quint16(v & 0xFFFF));
    Put16(b, quint16(v >> 16));
}

struct ZipEntry {
    QByteArray name;
    QByteArray content;
    bool deflated;
};

// A minimal ZIP archive; with `descriptor` the first entry defers its sizes and CRC to a data
// descriptor and the central directory, as streaming zip writers do.
QByteArray MakeZip(const QList<ZipEntry>& entries, bool descriptor = false) {
    QByteArray archive;
    QByteArray central;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ZipEntry& e = entries[i];
        const QByteArray stored = e.deflated ? Deflate(e.content, -MAX_WBITS) : e.content;
        const quint32 crc = crc32(0L, reinterpret_cast<const Bytef*>(e.content.constData()),
                                  static_cast<uInt>(e.content.size()));
        const bool defer = descriptor && i == 0;
        const quint32 offset = static_cast<quint32>(archive.size());
        archive.append("PK\x03\x04", 4);
        Put16(archive, 20);
        Put16(archive, defer ? 0x0008 : 0);
        Put16(archive, e.deflated ? 8 : 0);
        Put32(archive, 0);  // time and date
        Put32(archive, defer ? 0 : crc);
        Put32(archive, defer ? 0 : quint32(stored.size()));
        Put32(archive, defer ? 0 : quint32(e.content.size()));
        Put16(archive, quint16(e.name.size()));
        Put16(archive, 0);
        archive.append(e.name).append(stored);
        if (defer) {
            archive.append("PK\x07\x08", 4);
            Put32(archive, crc);
            Put32(archive, quint32(stored.size()));
            Put32(archive, quint32(e.content.size()));
        }
        central.append("PK\x01\x02", 4);
        Put16(central, 20);
        Put16(central, 20);
        Put16(central, defer ? 0x0008 : 0);
        Put16(central, e.deflated ? 8 : 0);
        Put32(central, 0);
        Put32(central, crc);
        Put32(central, quint32(stored.size()));
        Put32(central, quint32(e.content.size()));
        Put16(central, quint16(e.name.size()));
        Put32(central, 0);  // extra and comment lengths
        Put32(central, 0);  // disk, internal attributes
        Put32(central, 0);  // external attributes
        Put32(central, offset);
        central.append(e.name);
    }
    const quint32 centralOffset = static_cast<quint32>(archive.size());
    archive.append(central);
    archive.append("PK\x05\x06", 4);
    Put32(archive, 0);
    Put16(archive, quint16(entries.size()));
    Put16(archive, quint16(entries.size()));
    Put32(archive, quint32(central.size()));
    Put32(archive, centralOffset);
    Put16(archive, 0);
    return archive;
}

const QByteArray kDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><resNFe versao=\"1.01\"><chNFe>"
    "35240112345678000199550010000012341000012345</chNFe><xNome>Comércio Ltda</xNome>"
    "</resNFe>";

struct Input {
    const char* name;
    std::function<QByteArray()> make;
    FormatoCompactacao format;
};

class DescompactarTest : public ::testing::TestWithParam<Input> {};

TEST_P(DescompactarTest, RecognisesTheFormatAndRestoresTheDocument) {
    const QByteArray packed = GetParam().make();
    EXPECT_EQ(DetectarFormato(packed), GetParam().format);
    EXPECT_EQ(Descompactar(packed), kDocument);
    // The exact size passes the cap; one byte less is refused.
    EXPECT_EQ(Descompactar(packed, kDocument.size()), kDocument);
    try {
        Descompactar(packed, kDocument.size() - 1);
        ADD_FAILURE() << "cap not enforced";
    } catch (const DecompressionError& e) {
        EXPECT_EQ(e.kind(), DecompressionError::Kind::TooLarge);
        EXPECT_TRUE(e.Mensagem().contains("excede o limite")) << e.Mensagem().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DescompactarTest,
    ::testing::Values(
        Input{"GZip", [] { return CompactarGZip(kDocument); }, FormatoCompactacao::GZip},
        Input{"GZipTwoMembers",
              [] { return CompactarGZip(kDocument.left(40)) + CompactarGZip(kDocument.mid(40)); },
              FormatoCompactacao::GZip},
        Input{"ZLib", [] { return Deflate(kDocument, MAX_WBITS); }, FormatoCompactacao::ZLib},
        Input{"RawDeflate", [] { return Deflate(kDocument, -MAX_WBITS); },
              FormatoCompactacao::Deflate},
        Input{"ZipDeflatedFirstEntry",
              [] {
                  return MakeZip({{"a.xml", kDocument, true}, {"b.xml", "other", true}});
              },
              FormatoCompactacao::Zip},
        Input{"ZipStoredFirstEntry",
              [] {
                  return MakeZip({{"a.xml", kDocument, false}, {"b.xml", "other", false}});
              },
              FormatoCompactacao::Zip},
        Input{"ZipWithDataDescriptor",
              [] {
                  return MakeZip({{"a.xml", kDocument, true}}, true);
              },
              FormatoCompactacao::Zip}),
    [](const ::testing::TestParamInfo<Input>& info) { return std::string(info.param.name); });

DecompressionError::Kind FailureOf(const QByteArray& data) {
    try {
        Descompactar(data);
    } catch (const DecompressionError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "accepted: " << data.toHex().toStdString();
    return DecompressionError::Kind::Empty;
}

TEST(DescompactarFailureTest, BadInputsGiveDistinctErrors) {
    EXPECT_EQ(FailureOf(""), DecompressionError::Kind::Empty);
    EXPECT_EQ(FailureOf(kDocument), DecompressionError::Kind::Corrupted);  // plain text
    EXPECT_EQ(FailureOf(CompactarGZip(kDocument).chopped(12)), DecompressionError::Kind::Corrupted);
    EXPECT_EQ(FailureOf(Deflate(kDocument, MAX_WBITS).left(20)),
              DecompressionError::Kind::Corrupted);

    QByteArray badCrc = MakeZip({{"a.xml", kDocument, false}});
    badCrc[40] = char(badCrc[40] ^ 0x01);  // one byte of the stored content
    EXPECT_EQ(FailureOf(badCrc), DecompressionError::Kind::Corrupted);

    QByteArray encrypted = MakeZip({{"a.xml", kDocument, true}});
    encrypted[6] = char(encrypted[6] | 0x01);
    EXPECT_EQ(FailureOf(encrypted), DecompressionError::Kind::Unsupported);
    QByteArray bzip2 = MakeZip({{"a.xml", kDocument, false}});
    bzip2[8] = 12;
    EXPECT_EQ(FailureOf(bzip2), DecompressionError::Kind::Unsupported);
}

// The header bytes a receiver reads: magic, deflate, no flags, time 0, no extra flags, then the
// operating-system byte asked for; the trailer's length is the input's; the member round-trips.
TEST(CompactarGZipTest, HeaderCarriesTheOperatingSystemAskedFor) {
    for (const int os : {kGZipSistemaDesconhecido, 0}) {
        const QByteArray z = CompactarGZip(kDocument, os);
        ASSERT_GT(z.size(), 18);
        EXPECT_EQ(z.left(9).toHex(), QByteArray("1f8b08000000000000")) << os;
        EXPECT_EQ(static_cast<quint8>(z[9]), os);
        const auto le32 = [&](qsizetype i) {
            return quint32(quint8(z[i])) | quint32(quint8(z[i + 1])) << 8 |
                   quint32(quint8(z[i + 2])) << 16 | quint32(quint8(z[i + 3])) << 24;
        };
        EXPECT_EQ(le32(z.size() - 4), quint32(kDocument.size()));
        EXPECT_EQ(Descompactar(z), kDocument);
    }
    // Without a byte asked for, zlib's own (Unix).
    EXPECT_EQ(static_cast<quint8>(CompactarGZip(kDocument)[9]), 3);
}

TEST(DescompactarFailureTest, BombStopsAtTheCap) {
    const QByteArray bomb = CompactarGZip(QByteArray(8 * 1024 * 1024, 'A'));
    ASSERT_LT(bomb.size(), 64 * 1024);
    try {
        Descompactar(bomb, 1024 * 1024);
        ADD_FAILURE() << "cap not enforced";
    } catch (const DecompressionError& e) {
        EXPECT_EQ(e.kind(), DecompressionError::Kind::TooLarge);
    }
}

}  // namespace
}  // namespace platform::net
