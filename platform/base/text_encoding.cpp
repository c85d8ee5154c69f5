/*
 * Converts between Qt's UTF-16 strings and single-byte text, and tells beforehand whether a text
 * fits. The Windows-1252 functions share the kHigh table: decoding indexes it by byte, while
 * encoding and the fit test search it backwards through ByteOf. Outside 0x80 to 0x9F a byte and
 * its code point have the same number, so no table is needed there. TextoLatin1 stands apart and
 * simplifies whatever goes beyond U+00FF.
 */
#include "platform/base/text_encoding.h"

#include <QList>
#include <QStringDecoder>

namespace platform::base {
namespace {

// Windows-1252 bytes 0x80..0x9F (Microsoft's published code page table); the undefined
// positions hold the control character of the same number.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// The byte of a character in Windows-1252, or -1 when the code page lacks it.
int ByteOf(char16_t c) {
    // U+0080 to U+009F are left to the search below, since most of those bytes mean something
    // else: U+0080 gives -1 because byte 0x80 is the euro sign, while U+0081 is found at index 1
    // and gives 0x81.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return c;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c) {
            return 0x80 + i;
        }
    }
    return -1;
}

}  // namespace

bool CabeEmLatin1(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() > 0xFF) {
            return false;
        }
    }
    return true;
}

QString TextoLatin1(const QString& text) {
    QString r;
    r.reserve(text.size());
    // Going through UCS-4 makes a surrogate pair one element, so a character beyond U+FFFF costs
    // one "?" and not two.
    for (const char32_t c : text.toUcs4()) {
        if (c <= 0xFF) {
            r += QChar(char16_t(c));
            continue;
        }
        switch (c) {
            case 0x2013:
            case 0x2014:
            case 0x2212:
                r += QLatin1Char('-');
                break;
            case 0x2018:
            case 0x2019:
            case 0x201A:
                r += QLatin1Char('\'');
                break;
            case 0x201C:
            case 0x201D:
            case 0x201E:
                r += QLatin1Char('"');
                break;
            case 0x2026:
                // The one replacement that lengthens the text; the space reserved above is a
                // starting size, not a limit.
                r += QStringLiteral("...");
                break;
            default:
                r += QLatin1Char('?');
        }
    }
    return r;
}

bool CabeEmWindows1252(const QString& text) {
    for (QChar c : text) {
        if (ByteOf(c.unicode()) < 0) {
            return false;
        }
    }
    return true;
}

QByteArray EncodeWindows1252(const QString& text, bool* ok) {
    // The buffer has one byte per UTF-16 unit and the loop fills each one. A surrogate pair
    // therefore becomes two question marks here.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* saida = out.data();
    bool all = true;
    qsizetype i = 0;
    for (QChar c : text) {
        const int b = ByteOf(c.unicode());
        if (b < 0) {
            all = false;
            saida[i++] = '?';
        } else {
            saida[i++] = static_cast<char>(b);
        }
    }
    if (ok) {
        *ok = all;
    }
    return out;
}

QString DecodeWindows1252(const QByteArray& bytes) {
    // One character per byte, written in place (a large file is read in one call).
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* saida = reinterpret_cast<char16_t*>(out.data());
    const char* entrada = bytes.constData();
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i) {
        // Plain char may be signed, so the byte is made unsigned before it is compared and used as
        // an index: 0x93 gives index 19, the opening double quote U+201C.
        const auto b = static_cast<unsigned char>(entrada[i]);
        saida[i] = b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b);
    }
    return out;
}

bool IsValidUtf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error; a decoder with state would keep it
    // and wait for more bytes.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoding runs when the result is converted to QString, so this variable is needed before
    // hasError can be asked.
    const QString decoded = decoder.decode(bytes);
    (void)decoded;
    return !decoder.hasError();
}

}  // namespace platform::base
