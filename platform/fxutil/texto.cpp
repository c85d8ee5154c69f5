/*
 * Cleans and shapes text for documents, fixed-width files and lookups. The filters share one
 * template that differs only in the test of which characters stay; accent removal rests on
 * LetraSemAcento, a range table that RemoverAcentos applies to Windows-1252 bytes and
 * NormalizarTexto to the characters as they are. The functions take their input by const reference
 * and return the result, so they can be chained freely.
 */
#include "platform/fxutil/texto.h"

#include "platform/fxutil/windows1252.h"

#include <algorithm>

namespace platform::fxutil {

namespace {

// The characters `fica` keeps, in order. A text that keeps them all is returned as it is
// (shared, not copied): the common number is already clean.
template <class Fica>
QString Filtrar(const QString& texto, Fica fica) {
    qsizetype primeiro = 0;
    const qsizetype n = texto.size();
    while (primeiro < n && fica(texto[primeiro].unicode())) {
        ++primeiro;
    }
    if (primeiro == n) {
        return texto;
    }
    // The buffer has the full input length, the upper bound of the result, and starts with the
    // prefix already accepted. Its remainder holds no defined characters until written, which is
    // why the truncate at the end is needed.
    QString r(n, Qt::Uninitialized);
    QChar* saida = r.data();
    std::copy(texto.cbegin(), texto.cbegin() + primeiro, saida);
    qsizetype k = primeiro;
    // Starts one past `primeiro`, the character that has just been rejected.
    for (qsizetype i = primeiro + 1; i < n; ++i) {
        if (fica(texto[i].unicode())) {
            saida[k++] = texto[i];
        }
    }
    r.truncate(k);
    return r;
}

}  // namespace

QString SomenteNumeros(const QString& texto) {
    return Filtrar(texto, [](char16_t u) { return u >= '0' && u <= '9'; });
}

QString SomenteLetrasENumeros(const QString& texto) {
    return Filtrar(texto, [](char16_t u) {
        return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    });
}

// Lower-case letters are dropped, not converted: "12.abc.AB/01-2" gives "12AB012". A caller that
// accepts them has to upper-case first.
QString DigitosDocumento(const QString& texto) {
    return Filtrar(texto,
                   [](char16_t u) { return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z'); });
}

QString MaiusculasASCII(const QString& texto) {
    QString r = texto;
    for (QChar& c : r) {
        if (c.unicode() >= 'a' && c.unicode() <= 'z') {
            c = QChar(static_cast<char16_t>(c.unicode() - 32));
        }
    }
    return r;
}

bool ApenasDigitos(const QString& texto) {
    if (texto.isEmpty()) {
        return false;
    }
    for (QChar c : texto) {
        // Compares with 0 to 9 directly, so digits of other scripts are refused.
        if (c < QChar('0') || c > QChar('9')) {
            return false;
        }
    }
    return true;
}

QChar LetraSemAcento(QChar c) {
    char16_t u = c.unicode();
    if (u < 0xC0 || u > 0xFF) {
        return c;
    }
    // The tests run upwards and each relies on the earlier ones having returned, so their order
    // matters. É (0xC9) passes the tests for A and C and stops at the limit 0xCB, giving E.
    if (u <= 0xC6)
        return QChar('A');
    if (u == 0xC7)
        return QChar('C');
    if (u <= 0xCB)
        return QChar('E');
    if (u <= 0xCF)
        return QChar('I');
    if (u == 0xD0)
        return QChar('D');
    if (u == 0xD1)
        return QChar('N');
    if (u <= 0xD6)
        return QChar('O');
    if (u == 0xD7)
        return QChar('x');
    if (u == 0xD8)
        return QChar('0');
    if (u <= 0xDC)
        return QChar('U');
    if (u == 0xDD)
        return QChar('Y');
    if (u == 0xDE)
        return QChar('b');
    if (u == 0xDF)
        return QChar('B');
    if (u <= 0xE6)
        return QChar('a');
    if (u == 0xE7)
        return QChar('c');
    if (u <= 0xEB)
        return QChar('e');
    if (u <= 0xEF)
        return QChar('i');
    if (u == 0xF0)
        return QChar('o');
    if (u == 0xF1)
        return QChar('n');
    if (u <= 0xF6)
        return QChar('o');
    if (u == 0xF7)
        return QChar('/');
    if (u == 0xF8)
        return QChar('0');
    if (u <= 0xFC)
        return QChar('u');
    if (u == 0xFD)
        return QChar('y');
    if (u == 0xFE)
        return QChar('b');
    return QChar('y');  // ÿ
}

QString RemoverAcentos(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    // Going through Windows-1252 first means a character the code page lacks arrives as "?" and
    // stays so. The euro sign becomes byte 0x80, outside the accented range and above 126, and
    // ends as a blank.
    for (unsigned char b : ParaWindows1252(texto)) {
        QChar c = LetraSemAcento(QChar(b));
        char16_t u = c.unicode();
        if (u == 8 || u == 10 || u == 13 || (u >= 32 && u <= 126)) {
            r.append(c);
        } else {
            r.append(QChar(' '));
        }
    }
    return r;
}

QString ControlesEmBrancos(const QString& texto) {
    QString r = texto;
    for (QChar& c : r) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            c = QLatin1Char(' ');
        }
    }
    return r;
}

QString ColapsarEspacos(const QString& texto) {
    QString r = texto;
    // One pass replaces pairs without overlap, so four blanks become two and need another pass.
    // Single blanks at the ends remain.
    while (r.contains(QStringLiteral("  "))) {
        r.replace(QStringLiteral("  "), QStringLiteral(" "));
    }
    return r;
}

QString NormalizarTexto(const QString& texto, bool somenteLetrasENumeros) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        // Works on the characters themselves, not on Windows-1252 bytes, so letters outside that
        // code page survive here, unlike in RemoverAcentos.
        QChar s = LetraSemAcento(c);
        if (somenteLetrasENumeros && !s.isLetterOrNumber()) {
            s = QChar(' ');
        }
        r.append(s);
    }
    // Collapsing comes after punctuation has turned into blanks: ", " yields two blanks and must
    // end as one.
    return ColapsarEspacos(r).toUpper().trimmed();
}

QString AjustarDireita(const QString& texto, int n, QChar preenchimento) {
    // A negative count would make QString::left return the whole text, so it is handled first.
    if (n <= 0) {
        return {};
    }
    return texto.size() >= n ? texto.left(n) : texto + QString(n - texto.size(), preenchimento);
}

QString AjustarEsquerda(const QString& texto, int n, QChar preenchimento) {
    if (n <= 0) {
        return {};
    }
    // Too long a text loses its last characters, even for numbers: "123456" in 3 gives "123".
    return texto.size() >= n ? texto.left(n) : QString(n - texto.size(), preenchimento) + texto;
}

}  // namespace platform::fxutil
