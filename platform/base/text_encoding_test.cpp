/*
 * Checks the text conversions at the borders of each character set: the last Latin-1 character,
 * the typographic signs that only Windows-1252 has, and characters neither can hold. It also
 * covers the round trip of all byte values, malformed UTF-8 and the plain forms given to outside
 * text.
 */
#include "platform/base/text_encoding.h"

#include <gtest/gtest.h>

namespace platform::base {
namespace {

TEST(TextEncoding, Latin1AndWindows1252Coverage) {
    // The ÿ is U+00FF, the highest code point that still fits.
    EXPECT_TRUE(CabeEmLatin1(QString::fromUtf8("Impressora Açougue ÿ")));
    EXPECT_TRUE(CabeEmLatin1(QString()));
    EXPECT_FALSE(CabeEmLatin1(QString::fromUtf8("Preço €")));
    EXPECT_FALSE(CabeEmLatin1(QString::fromUtf8("Œuvre")));
    // The euro sign, Œ, curly quotes, dash and ellipsis all lie above U+00FF and are found through
    // the table for bytes 0x80 to 0x9F.
    EXPECT_TRUE(CabeEmWindows1252(QString::fromUtf8("Preço € Œuvre “aspas” – …")));
    EXPECT_FALSE(CabeEmWindows1252(QString::fromUtf8("中文")));
    // The emoji is a surrogate pair in UTF-16, and neither half is in the code page.
    EXPECT_FALSE(CabeEmWindows1252(QString::fromUtf8("😀")));
}

TEST(TextEncoding, Windows1252RoundTripsEveryByte) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
    }
    // Starts as false so that the check for true proves the call wrote to it.
    bool ok = false;
    EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(all), &ok), all);
    EXPECT_TRUE(ok);
    EXPECT_EQ(DecodeWindows1252("\x80\xE7\x93"), QString::fromUtf8("€ç“"));
    EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("ação€"), &ok), QByteArray("a\xE7\xE3o\x80"));
    EXPECT_TRUE(ok);
    // The flag is still true from the call before, so this also shows that a loss resets it.
    EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("a中b"), &ok), QByteArray("a?b"));
    EXPECT_FALSE(ok);
}

TEST(TextEncoding, Utf8Validity) {
    EXPECT_TRUE(IsValidUtf8(QByteArray()));
    EXPECT_TRUE(IsValidUtf8(QString::fromUtf8("Açougue €").toUtf8()));
    EXPECT_FALSE(IsValidUtf8("A\xE7ougue"));    // Windows-1252 text
    EXPECT_FALSE(IsValidUtf8("\xC3\x28"));      // broken sequence
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));      // overlong '/'
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // surrogate
    EXPECT_FALSE(IsValidUtf8("abc\xE2\x82"));   // truncated at the end
}

// What an ISO 8859-1 column keeps of outside text: Latin-1 as it is, the typographic
// punctuation plain, anything else one "?" per character (a pair of surrogates is one).
TEST(TextEncoding, TextoLatin1) {
    const struct {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"AÇÃO ñ ÿ", "AÇÃO ñ ÿ"},
        {"“aspas” ‘simples’ – — …", "\"aspas\" 'simples' - - ..."},
        {"€ 𝄞 中", "? ? ?"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoLatin1(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida))
            << c.entrada;
    EXPECT_TRUE(CabeEmLatin1(TextoLatin1(QString::fromUtf8("𝄞€x"))));
}

}  // namespace
}  // namespace platform::base
