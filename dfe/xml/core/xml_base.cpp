/*
 * Turns the text of parsed XML nodes into typed values and cleans text in both directions, for
 * reading and for writing. ObterConteudoTag is the centre of the reading side: it trims a node's
 * content and converts it by field kind, and the CNPJ/CPF and LerSignature readers go through it.
 * A missing node counts as empty text and yields the kind's empty value, so callers can pass on a
 * lookup's result unchecked; malformed digits in fixed-position dates and times raise EFxException
 * instead. The remaining functions rewrite whole strings, where the order of the replacements
 * matters. Nothing is kept between calls.
 */
#include "dfe/xml/core/xml_base.h"

#include "dfe/xml/core/conteudo_campo.h"

#include <QDateTime>
#include <QTime>

#include "dfe/xml/core/signature.h"
#include "dfe/xml/core/xml_conversoes.h"
#include "dfe/xml/core/xml_document.h"
#include "dfe/xml/core/xml_writer_options.h"

namespace dfe {

namespace {

// Reads count characters at from as a number. A text that is too short gives an empty or shorter
// piece; an empty one does not convert and so raises, as "3112" does when the year is read at
// position 4.
int Numero(const QString& text, int from, int count) {
    bool ok = false;
    const int v = text.mid(from, count).toInt(&ok);
    if (!ok)
        throw EFxException(
            QStringLiteral("'%1' não é um valor inteiro válido").arg(text.mid(from, count)));
    return v;
}

// Keeps ASCII digits and drops everything else, separators included: "1.234" becomes "1234".
QString SomenteDigitos(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    }
    return out;
}

// Gives one character for one character, so a text can be rewritten in place without changing its
// length. The ranges do not overlap and together cover 0xC0 to 0xFF, so the order of the tests is
// free.
QChar SemAcento(QChar c) {
    const ushort u = c.unicode();
    if (u >= 0xC0 && u <= 0xC6)
        return QLatin1Char('A');
    if (u == 0xC7)
        return QLatin1Char('C');
    if (u >= 0xC8 && u <= 0xCB)
        return QLatin1Char('E');
    if (u >= 0xCC && u <= 0xCF)
        return QLatin1Char('I');
    if (u == 0xD0)
        return QLatin1Char('D');
    if (u == 0xD1)
        return QLatin1Char('N');
    if (u >= 0xD2 && u <= 0xD6)
        return QLatin1Char('O');
    if (u == 0xD7)
        return QLatin1Char('x');
    if (u == 0xD8 || u == 0xF8)
        return QLatin1Char('0');
    if (u >= 0xD9 && u <= 0xDC)
        return QLatin1Char('U');
    if (u == 0xDD)
        return QLatin1Char('Y');
    if (u == 0xDE || u == 0xFE)
        return QLatin1Char('b');
    if (u == 0xDF)
        return QLatin1Char('B');
    if (u >= 0xE0 && u <= 0xE6)
        return QLatin1Char('a');
    if (u == 0xE7)
        return QLatin1Char('c');
    if (u >= 0xE8 && u <= 0xEB)
        return QLatin1Char('e');
    if (u >= 0xEC && u <= 0xEF)
        return QLatin1Char('i');
    if (u == 0xF1)
        return QLatin1Char('n');
    if (u == 0xF7)
        return QLatin1Char('/');
    if (u >= 0xF9 && u <= 0xFC)
        return QLatin1Char('u');
    if (u == 0xFD || u == 0xFF)
        return QLatin1Char('y');
    if (u == 0xF0 || (u >= 0xF2 && u <= 0xF6))
        return QLatin1Char('o');
    // Line breaks pass through here because TratarTextoNo converts them in a later step.
    if (u == 8 || u == 10 || u == 13 || (u >= 32 && u <= 126))
        return c;
    // Everything else becomes a space, such as a tab or a no-break space. A character outside the
    // basic plane is two UTF-16 units and so gives two spaces.
    return QLatin1Char(' ');
}

}  // namespace

// The QVariant's type follows tipo even for empty text: a string, 0, a null QDateTime, midnight,
// false or 0.0. Callers can convert the result without asking whether the node existed.
QVariant ObterConteudoTag(const TFxXmlNode* node, TFxTipoCampo tipo) {
    const QString text = node ? node->Content().trimmed() : QString();
    using T = TFxTipoCampo;
    switch (tipo) {
        case T::tcStr:
        case T::tcEsp:
        case T::tcStrOrig:
        case T::tcNumStr:
            return text;
        case T::tcInt: {
            bool ok = false;
            const int v = SomenteDigitos(text).toInt(&ok);
            // Empty text and numbers too large for int both end as 0; a value such as 99999999999
            // needs tcInt64.
            return ok ? v : 0;
        }
        case T::tcInt64: {
            bool ok = false;
            const qint64 v = SomenteDigitos(text).toLongLong(&ok);
            return ok ? v : qint64(0);
        }
        case T::tcDat:
        case T::tcDatHor:
        case T::tcDatCFe:
        case T::tcDatHorCFe:
            return text.isEmpty() ? QDateTime() : StringToDateTimeFx(text);
        case T::tcDatVcto:
            return text.isEmpty() ? QDateTime() : StringToDateTimeFx(text, "DD/MM/YYYY");
        case T::tcDatUSA:
            return text.isEmpty() ? QDateTime() : StringToDateTimeFx(text, "MM/DD/YYYY");
        case T::tcDatBol: {
            if (text.isEmpty())
                return QDateTime();
            // The text is DDMMYYYY without separators: "31122024" gives year 2024 from position 4,
            // month 12 from 2 and day 31 from 0. Digits that form no real date, as in "31022024",
            // give a null QDateTime, while characters that are not numbers raise in Numero.
            const QDate d(Numero(text, 4, 4), Numero(text, 2, 2), Numero(text, 0, 2));
            return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
        }
        case T::tcHor:
        case T::tcHorCFe: {
            if (text.isEmpty())
                return QTime(0, 0);
            // The CFe form has no separators: "143005" has its minutes at 2 and seconds at 4,
            // where "14:30:05" has them at 3 and 6.
            const bool cfe = tipo == T::tcHorCFe;
            const int h = Numero(text, 0, 2);
            const int m = Numero(text, cfe ? 2 : 3, 2);
            int s = 0;
            if (cfe) {
                s = Numero(text, 4, 2);
            } else {
                // Seconds are optional in the form with separators: "14:30" leaves nothing at
                // position 6 and reads as 14:30:00. The CFe form requires them, since Numero
                // raises on an empty piece.
                bool ok = false;
                s = text.mid(6, 2).toInt(&ok);
                if (!ok)
                    s = 0;
            }
            return QTime(h, m, s);
        }
        case T::tcBool:
        case T::tcBoolStr:
            // Any text but "true", in whatever case, reads as false, "1" and empty text included.
            return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        default:
            break;
    }
    // Decimal kinds.
    if (text.isEmpty())
        return 0.0;
    // The number is written without a decimal separator and the field kind says how many of its
    // last digits are decimals: with 2 places, "12345" becomes 12345 / 10 / 10 = 123.45. A text
    // that does contain a separator is no integer and gives 0.0.
    if (node && node->FloatIsIntString()) {
        const int casas = campo::CasasDecimais(tipo);
        bool ok = false;
        const qint64 raw = text.toLongLong(&ok);
        if (!ok)
            return 0.0;
        double v = static_cast<double>(raw);
        for (int i = 0; i < casas; ++i)
            v /= 10.0;
        return v;
    }
    return StringDecimalToDouble(text).value_or(0.0);
}

QString ObterConteudoAtributo(const TFxXmlAttribute* attribute) {
    return attribute ? attribute->Content().trimmed() : QString();
}

// CNPJ wins when both are present; an absent or blank one falls through to CPF. With neither, the
// result is empty.
QString ObterCNPJCPF(const TFxXmlNode* node) {
    if (!node)
        return QString();
    QString result =
        ObterConteudoTag(node->Childrens().Find(QStringLiteral("CNPJ")), TFxTipoCampo::tcStr)
            .toString();
    if (result.trimmed().isEmpty())
        result =
            ObterConteudoTag(node->Childrens().Find(QStringLiteral("CPF")), TFxTipoCampo::tcStr)
                .toString();
    return result;
}

// Values are trimmed. Without a Reference, URI and DigestValue keep what the caller had, and so
// does the certificate without X509Data; SignatureValue is overwritten in any case, with empty
// text when its element is missing.
void LerSignature(const TFxXmlNode* signatureNode, TSignature& signature) {
    if (!signatureNode)
        return;
    const auto texto = [](const TFxXmlNode* n) {
        return ObterConteudoTag(n, TFxTipoCampo::tcStr).toString();
    };
    const TFxXmlNode* signedInfo = signatureNode->Childrens().FindAnyNs("SignedInfo");
    const TFxXmlNode* reference =
        signedInfo ? signedInfo->Childrens().FindAnyNs("Reference") : nullptr;
    if (reference) {
        signature.URI = ObterConteudoAtributo(reference->Attributes().Item("URI"));
        signature.DigestValue = texto(reference->Childrens().FindAnyNs("DigestValue"));
    }
    signature.SignatureValue = texto(signatureNode->Childrens().FindAnyNs("SignatureValue"));
    const TFxXmlNode* keyInfo = signatureNode->Childrens().FindAnyNs("KeyInfo");
    const TFxXmlNode* x509 = keyInfo ? keyInfo->Childrens().FindAnyNs("X509Data") : nullptr;
    if (x509)
        signature.X509Certificate = texto(x509->Childrens().FindAnyNs("X509Certificate"));
}

// Unlike LerSignature, it stores the content untrimmed and assigns a field only when its element
// or attribute exists, so the others keep their earlier values.
void LerValoresAssinatura(TFxXmlNode* assinatura, TSignature& s) {
    if (!assinatura)
        return;
    // Accepts null and returns null, so that the nested calls below run through a missing level
    // without a test at each step.
    auto filho = [](TFxXmlNode* no, const char* nome) -> TFxXmlNode* {
        return no ? no->Childrens().FindAnyNs(QString::fromLatin1(nome)) : nullptr;
    };
    TFxXmlNode* referencia = filho(filho(assinatura, "SignedInfo"), "Reference");
    if (referencia && referencia->Attributes().Item(QStringLiteral("URI")))
        s.URI = referencia->Attributes().Item(QStringLiteral("URI"))->Content();
    if (TFxXmlNode* d = filho(referencia, "DigestValue"))
        s.DigestValue = d->Content();
    if (TFxXmlNode* v = filho(assinatura, "SignatureValue"))
        s.SignatureValue = v->Content();
    if (TFxXmlNode* x = filho(filho(filho(assinatura, "KeyInfo"), "X509Data"), "X509Certificate"))
        s.X509Certificate = x->Content();
}

// Searches depth first in document order: a match deep inside the first child comes before a later
// sibling of that child. The starting node itself is not compared, and null means no match. The
// result points into the tree and is not the caller's to free.
TFxXmlNode* Descendente(TFxXmlNode* no, const QString& nome) {
    if (!no)
        return nullptr;
    const auto& filhos = no->Childrens();
    for (int i = 0; i < filhos.Count(); ++i) {
        TFxXmlNode* f = filhos[i];
        if (f->NodeType() != TFxXmlNodeType::ntElement)
            continue;
        if (f->LocalName() == nome)
            return f;
        if (TFxXmlNode* achado = Descendente(f, nome))
            return achado;
    }
    return nullptr;
}

namespace {

// Printable ASCII with single inner spaces and none at the ends: a text every step below
// leaves as it is, so it is shared instead of copied.
bool TextoJaTratado(const QString& text, bool retirarEspacos) {
    const qsizetype n = text.size();
    if (n == 0)
        return true;
    const QChar* d = text.constData();
    if (d[0] == QLatin1Char(' ') || d[n - 1] == QLatin1Char(' '))
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = d[i].unicode();
        if (u < 32 || u > 126)
            return false;
        // Reading d[i + 1] stays inside the text: the last character is known not to be a space,
        // so a space found here has a successor.
        if (retirarEspacos && u == ' ' && d[i + 1] == QLatin1Char(' '))
            return false;
    }
    return true;
}

}  // namespace

// The accent step must come before the collapsing of spaces, since it creates spaces itself: "A",
// two tabs and "B" become "A", two spaces and "B", and then "A B".
QString TratarTextoNo(const QString& text, const TFxXmlWriterOptions& options) {
    if (TextoJaTratado(text, options.RetirarEspacos))
        return text;
    QString s = text;
    if (options.RetirarAcentos) {
        for (QChar& c : s)
            c = SemAcento(c);
    }
    if (options.RetirarEspacos) {
        // One replacement pass only halves a run, four spaces to two, so it repeats until no pair
        // is left.
        while (s.contains(QLatin1String("  ")))
            s.replace(QLatin1String("  "), QLatin1String(" "));
    }
    // The pair has to go first; otherwise its CR would turn into a second line break.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (options.QuebraLinha != QLatin1String("\n"))
        s.replace(QLatin1Char('\n'), options.QuebraLinha);
    return s.trimmed();
}

// The text is compared without trimming, so "true" with a space around it gives "False", as do "1"
// and empty text.
QString NormalizarTextoBooleano(const QString& text) {
    return text.toLower() == QLatin1String("true") ? QStringLiteral("True")
                                                   : QStringLiteral("False");
}

// Line breaks disappear everywhere, inside texts too, and so do the spaces at either end of an
// element's text: "<a> x </a>" becomes "<a>x</a>".
QString RemoverEspacosEntreTags(const QString& text) {
    QString s = text;
    s.remove(QLatin1String("\r\n"));
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    QString before;
    // A pass takes one space before '<' and one after '>', so three spaces between two tags need
    // two passes, and a last one that changes nothing ends the loop.
    do {
        before = s;
        s.replace(QLatin1String(" <"), QLatin1String("<"));
        s.replace(QLatin1String("> "), QLatin1String(">"));
    } while (s != before);
    return s;
}

// Each prefix must carry its colon: "m:" affects <m:a>, while a bare "m" would also cut the first
// letter of <moeda>. This is a plain, case-sensitive text replacement at the start of tags, so
// attributes and xmlns declarations stay as they are.
QString RemoverPrefixos(const QString& text, const QStringList& prefixes) {
    QString s = text;
    for (const QString& p : prefixes) {
        s.replace(QLatin1String("<") + p, QLatin1String("<"));
        // The first replacement does not reach closing tags, where a slash stands between '<' and
        // the prefix.
        s.replace(QLatin1String("</") + p, QLatin1String("</"));
    }
    return s;
}

QString RemoverPrefixosConhecidos(const QString& text) {
    return RemoverPrefixos(
        text, {"ns1:", "ns2:", "ns3:", "ns4:", "ns5:", "tc:", "ii:", "p1:", "nfse:", "m:", "s01:"});
}

QString RemoverQuebrasDeLinhaXml(const QString& text) {
    QString s = text;
    // Removed before the tags are matched, so that a <br> split by a line feed before its '>' is
    // still recognised.
    s.remove(QLatin1Char('\n'));
    // An opening and a closing tag each give a semicolon: "a<br>b" becomes "a;b" and "<br></br>"
    // becomes ";;".
    s.replace(QLatin1String("<br >"), QLatin1String(";"));
    s.replace(QLatin1String("<br>"), QLatin1String(";"));
    s.replace(QLatin1String("</br>"), QLatin1String(";"));
    // Carriage returns written as references are dropped, with both letter cases listed because
    // the match is case-sensitive. The doubly escaped angle brackets are deleted, not decoded.
    for (const char* r : {"&#xD;", "&#xd;", "&amp;lt;", "&amp;gt;", "&#13;"})
        s.remove(QLatin1String(r));
    s.remove(QLatin1Char('\t'));
    s.remove(QLatin1Char('\n'));
    s.remove(QLatin1Char('\r'));
    return s;
}

}  // namespace dfe
