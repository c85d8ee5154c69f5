/*
 * Works on XML as plain text, with regular expressions and index searches, so that a piece cut out
 * of a reply keeps its exact characters. Adding the UTF-8 declaration goes through the function
 * that strips the old one, so the two do not pile up. The element functions differ in the tags
 * they accept: SeparaDados allows a prefix and blanks before the closing bracket, while the last
 * two want the bare name and an exact closing tag. The static patterns and the entity table are
 * constant, so no call depends on an earlier one.
 */
#include "dfe/util/core/texto_xml.h"

#include <QRegularExpression>

#include <utility>

#include "platform/base/text_encoding.h"

namespace dfe::util {

namespace {

const QRegularExpression& Declaracao() {
    // Anchored at the start, so a declaration deeper in the text is left alone. Blanks before it
    // are part of the match and go away with it; a line break after it stays.
    static const QRegularExpression re(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    return re;
}

bool DeclaraUTF8(const QString& texto) {
    const QString inicio = texto.left(50).toLower();
    const qsizetype enc = inicio.indexOf(QLatin1String("encoding"));
    // The search for "utf-8" starts at "encoding", so the order counts: "<a>utf-8 encoding</a>"
    // gives -1 here and is not taken as declared.
    return enc >= 0 && inicio.indexOf(QLatin1String("utf-8"), enc) > enc;
}

}  // namespace

QString ConverteXMLtoUTF8(const QString& texto) {
    if (DeclaraUTF8(texto))
        return texto;
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
           RemoverDeclaracaoXML(texto);
}

QString RemoverDeclaracaoXML(const QString& texto) {
    const QRegularExpressionMatch m = Declaracao().match(texto);
    if (!m.hasMatch())
        return texto;
    return texto.mid(m.capturedEnd(0));
}

QString SeparaDados(const QString& texto, const QString& elemento, bool manterTags,
                    bool permitirPrefixo) {
    if (elemento.isEmpty())
        return QString();
    const QString nome = QRegularExpression::escape(elemento);
    // Without a prefix an empty group stands in, so that group 2 is the slash of a self-closed tag
    // in both cases.
    const QString prefixo =
        permitirPrefixo ? QStringLiteral("((?:[A-Za-z_][\\w.-]*:)?)") : QStringLiteral("()");
    const QRegularExpression abre(QStringLiteral("<") + prefixo + nome +
                                  QStringLiteral("(?:\\s[^>]*)?(/?)>"));
    const QRegularExpressionMatch m = abre.match(texto);
    if (!m.hasMatch())
        return QString();
    if (!m.captured(2).isEmpty())
        return manterTags ? m.captured(0) : QString();
    // The closing tag must repeat the captured prefix: "<s:Body>" is closed by "</s:Body>" and not
    // by "</Body>".
    const QString fecha = QStringLiteral("</") + m.captured(1) + elemento;
    const QRegularExpression reFecha(QRegularExpression::escape(fecha) + QStringLiteral("\\s*>"));
    const QRegularExpressionMatch f = reFecha.match(texto, m.capturedEnd(0));
    if (!f.hasMatch())
        return QString();
    if (manterTags)
        return texto.mid(m.capturedStart(0), f.capturedEnd(0) - m.capturedStart(0));
    return texto.mid(m.capturedEnd(0), f.capturedStart(0) - m.capturedEnd(0));
}

QString ParseText(const QString& texto, bool decodificar, bool ehUTF8) {
    QString r = texto;
    if (ehUTF8) {
        bool umByte = true;
        bool alto = false;
        for (const QChar c : r) {
            if (c.unicode() > 0xFF) {
                umByte = false;
                break;
            }
            alto = alto || c.unicode() >= 0x80;
        }
        // Pure ASCII reads the same either way, and a character above 0xFF cannot be a single
        // byte, so both skip the decoding.
        if (umByte && alto) {
            const QByteArray bytes = r.toLatin1();
            // "São" already decoded has the byte E3 before "o", which is not valid UTF-8, so it
            // stays; the bytes C3 A3 become "ã".
            if (platform::base::IsValidUtf8(bytes))
                r = QString::fromUtf8(bytes);
        }
    }
    if (!decodificar)
        return r;
    // "&amp;" last, so that "&amp;lt;" gives "&lt;" and not "<".
    static const std::pair<const char*, const char*> entidades[] = {
        {"&lt;", "<"},     {"&gt;", ">"},     {"&quot;", "\""},  {"&#39;", "'"},
        {"&apos;", "'"},   {"&#45;", "-"},    {"&aacute;", "á"}, {"&Aacute;", "Á"},
        {"&agrave;", "à"}, {"&Agrave;", "À"}, {"&acirc;", "â"},  {"&Acirc;", "Â"},
        {"&atilde;", "ã"}, {"&Atilde;", "Ã"}, {"&auml;", "ä"},   {"&Auml;", "Ä"},
        {"&eacute;", "é"}, {"&Eacute;", "É"}, {"&egrave;", "è"}, {"&Egrave;", "È"},
        {"&ecirc;", "ê"},  {"&Ecirc;", "Ê"},  {"&euml;", "ë"},   {"&Euml;", "Ë"},
        {"&iacute;", "í"}, {"&Iacute;", "Í"}, {"&igrave;", "ì"}, {"&Igrave;", "Ì"},
        {"&icirc;", "î"},  {"&Icirc;", "Î"},  {"&iuml;", "ï"},   {"&Iuml;", "Ï"},
        {"&oacute;", "ó"}, {"&Oacute;", "Ó"}, {"&ograve;", "ò"}, {"&Ograve;", "Ò"},
        {"&ocirc;", "ô"},  {"&Ocirc;", "Ô"},  {"&otilde;", "õ"}, {"&Otilde;", "Õ"},
        {"&ouml;", "ö"},   {"&Ouml;", "Ö"},   {"&uacute;", "ú"}, {"&Uacute;", "Ú"},
        {"&ugrave;", "ù"}, {"&Ugrave;", "Ù"}, {"&ucirc;", "û"},  {"&Ucirc;", "Û"},
        {"&uuml;", "ü"},   {"&Uuml;", "Ü"},   {"&ccedil;", "ç"}, {"&Ccedil;", "Ç"},
        {"&ntilde;", "ñ"}, {"&Ntilde;", "Ñ"}, {"&ordm;", "º"},   {"&ordf;", "ª"},
        {"&amp;", "&"},
    };
    for (const auto& [entidade, caractere] : entidades)
        r.replace(QLatin1String(entidade), QString::fromUtf8(caractere));
    return r;
}

QStringList ElementosComoRecebidos(const QString& texto, const QString& nome) {
    static const QRegularExpression prefixo(QStringLiteral("<([A-Za-z_][\\w.-]*):"));
    QStringList r;
    const QString abre = QLatin1Char('<') + nome;
    const QString fecha = QStringLiteral("</") + nome + QLatin1Char('>');
    qsizetype i = texto.indexOf(abre);
    while (i >= 0) {
        // The character after the name tells "<protCTe " from "<protCTeOS". At the end of the text
        // a null QChar stands in and fails the test, which avoids reading past the end.
        const QChar c = i + abre.size() < texto.size() ? texto.at(i + abre.size()) : QChar();
        if (c != QLatin1Char('>') && !c.isSpace()) {
            i = texto.indexOf(abre, i + 1);
            continue;
        }
        const qsizetype f = texto.indexOf(fecha, i);
        if (f < 0)
            break;
        const QString el = texto.mid(i, f + fecha.size() - i);
        bool completo = true;
        for (const QRegularExpressionMatch& m : prefixo.globalMatch(el))
            if (!el.contains(QStringLiteral("xmlns:") + m.captured(1) + QLatin1Char('=')))
                completo = false;
        // The empty entry keeps the later elements at their positions in the list.
        r << (completo ? el : QString());
        i = texto.indexOf(abre, f);
    }
    return r;
}

QString ConteudoSemEnvoltorios(QString xml, const QString& nome) {
    const QString abre = QLatin1Char('<') + nome;
    const QString fecha = QStringLiteral("</") + nome + QLatin1Char('>');
    for (;;) {
        const QString t = xml.trimmed();
        if (!t.startsWith(abre))
            return t;
        const qsizetype a = t.indexOf(QLatin1Char('>'));
        // The last closing tag belongs to the outermost wrapper, since inner wrappers close with
        // the same text. Each pass makes the text shorter, so the loop ends.
        const qsizetype b = t.lastIndexOf(fecha);
        if (a < 0 || b < a)
            return QString();
        xml = t.mid(a + 1, b - a - 1);
    }
}

}  // namespace dfe::util
