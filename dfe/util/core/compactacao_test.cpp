// The gzip of a message to an authority: the fixed header, a round trip through the platform's
// decompression, and Base64 on one line.

#include "dfe/util/core/compactacao.h"

#include <gtest/gtest.h>

#include "platform/net/decompression.h"

namespace dfe::util {
namespace {

TEST(CompactacaoDFe, FixedHeaderRoundTripAndOneLineBase64) {
    QByteArray texto;
    for (int i = 0; i < 20000; ++i)
        texto += "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\">S\xc3\xa3o Paulo " +
                 QByteArray::number(i) + "</CTe>";
    for (const QByteArray& dados : {QByteArray(), QByteArray("<a/>"), texto}) {
        const QByteArray gz = CompactarGZip(dados);
        ASSERT_GE(gz.size(), 18);
        // ID1 ID2, deflate, no flags, MTIME 0, XFL 0 (default level), OS 255.
        EXPECT_EQ(gz.left(10), QByteArray::fromHex("1f8b08000000000000ff"));
        if (!dados.isEmpty()) {
            EXPECT_EQ(platform::net::Descompactar(gz), dados);
        }
        EXPECT_EQ(CompactarGZip(dados), gz);  // the same text gives the same bytes
        const QByteArray b64 = CompactarGZipBase64(dados);
        EXPECT_FALSE(b64.contains('\n'));
        EXPECT_FALSE(b64.contains('\r'));
        EXPECT_EQ(QByteArray::fromBase64(b64, QByteArray::AbortOnBase64DecodingErrors), gz);
    }
}

}  // namespace
}  // namespace dfe::util
