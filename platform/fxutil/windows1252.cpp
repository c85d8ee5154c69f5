#include "platform/fxutil/windows1252.h"

#include <QList>
#include <array>

namespace platform::fxutil {

namespace {

// Bytes 0x80-0x9F of Windows-1252 (Microsoft's published code page table); 0 marks the five
// bytes the code page leaves undefined, which Windows maps to the C1 control of the same value.
constexpr std::array<char16_t, 32> kAltos = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

int ByteWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<int>(c);
    }
    for (std::size_t i = 0; i < kAltos.size(); ++i) {
        char16_t u = kAltos[i] != 0 ? kAltos[i] : static_cast<char16_t>(0x80 + i);
        if (c == u) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

QByteArray ParaWindows1252(const QString& texto) {
    QByteArray saida;
    saida.reserve(texto.size());
    for (char32_t c : texto.toUcs4()) {
        int b = ByteWindows1252(c);
        saida.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return saida;
}

QString DeWindows1252(const QByteArray& bytes) {
    QString saida;
    saida.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F && kAltos[b - 0x80] != 0) {
            saida.append(QChar(kAltos[b - 0x80]));
        } else {
            saida.append(QChar(b));
        }
    }
    return saida;
}

}  // namespace platform::fxutil
