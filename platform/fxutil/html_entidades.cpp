/*
 * Replaces character references such as "&amp;" or "&#233;" in a text with the characters they
 * stand for. One left-to-right scan cuts out what lies between "&" and ";" and hands it to a
 * resolver, which reads numeric references itself and looks names up in a table built on first use
 * and then shared. A reference that cannot be resolved stays in the text as written, so malformed
 * input gives no error.
 */
#include <QHash>
#include <QStringList>

#include "platform/fxutil/texto.h"

namespace platform::fxutil {

namespace {

// HTML 4 entity names of the characters 160-255, in code order, and a few common others.
const QHash<QString, char32_t>& Entidades() {
    static const QHash<QString, char32_t> tabela = [] {
        QHash<QString, char32_t> t;
        const QStringList latin1 =
            QStringLiteral(
                "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr "
                "deg plusmn sup2 sup3 acute micro para middot cedil sup1 ordm raquo frac14 frac12 "
                "frac34 iquest Agrave Aacute Acirc Atilde Auml Aring AElig Ccedil Egrave Eacute "
                "Ecirc "
                "Euml Igrave Iacute Icirc Iuml ETH Ntilde Ograve Oacute Ocirc Otilde Ouml times "
                "Oslash "
                "Ugrave Uacute Ucirc Uuml Yacute THORN szlig agrave aacute acirc atilde auml aring "
                "aelig ccedil egrave eacute ecirc euml igrave iacute icirc iuml eth ntilde ograve "
                "oacute ocirc otilde ouml divide oslash ugrave uacute ucirc uuml yacute thorn yuml")
                .split(QChar(' '));
        // The position in the list is the code: "nbsp" at 0 gives 160, "yuml" at 95 gives 255.
        // Adding, dropping or moving a name shifts every name after it.
        for (int i = 0; i < latin1.size(); ++i) {
            t.insert(latin1[i], static_cast<char32_t>(160 + i));
        }
        t.insert(QStringLiteral("amp"), U'&');
        t.insert(QStringLiteral("lt"), U'<');
        t.insert(QStringLiteral("gt"), U'>');
        t.insert(QStringLiteral("quot"), U'"');
        t.insert(QStringLiteral("apos"), U'\'');
        t.insert(QStringLiteral("euro"), 0x20AC);
        t.insert(QStringLiteral("ndash"), 0x2013);
        t.insert(QStringLiteral("mdash"), 0x2014);
        t.insert(QStringLiteral("lsquo"), 0x2018);
        t.insert(QStringLiteral("rsquo"), 0x2019);
        t.insert(QStringLiteral("ldquo"), 0x201C);
        t.insert(QStringLiteral("rdquo"), 0x201D);
        t.insert(QStringLiteral("bull"), 0x2022);
        t.insert(QStringLiteral("hellip"), 0x2026);
        t.insert(QStringLiteral("trade"), 0x2122);
        return t;
    }();
    return tabela;
}

// Takes the reference without "&" and ";" and leaves c untouched on failure. Names match by exact
// case, since "Agrave" and "agrave" are different letters.
bool Referencia(const QString& nome, char32_t& c) {
    if (nome.startsWith(QChar('#'))) {
        bool ok = false;
        uint v = nome.size() > 1 && (nome[1] == QChar('x') || nome[1] == QChar('X'))
                     ? nome.mid(2).toUInt(&ok, 16)
                     : nome.mid(1).toUInt(&ok, 10);
        // Zero, surrogate halves and values above the last Unicode code point are not characters.
        // A bare "#" or "#x" leaves no digits to convert, so ok stays false.
        if (!ok || v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
            return false;
        }
        c = v;
        return true;
    }
    auto it = Entidades().constFind(nome);
    if (it == Entidades().cend()) {
        return false;
    }
    c = *it;
    return true;
}

}  // namespace

QString DecodificarEntidadesHtml(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    qsizetype i = 0;
    while (i < texto.size()) {
        if (texto[i] == QChar('&')) {
            qsizetype fim = texto.indexOf(QChar(';'), i + 1);
            char32_t c = 0;
            // Without a ";" fim is -1 and the first test fails, as it does for "&;". The limit
            // allows at most 11 characters between the two signs, so a stray "&" is not paired
            // with a distant ";".
            if (fim > i + 1 && fim - i <= 12 && Referencia(texto.mid(i + 1, fim - i - 1), c)) {
                r.append(QString::fromUcs4(&c, 1));
                // Resuming after the ";" means that decoded output is not read again: "&amp;lt;"
                // becomes "&lt;", not "<".
                i = fim + 1;
                continue;
            }
        }
        r.append(texto[i]);
        ++i;
    }
    return r;
}

}  // namespace platform::fxutil
