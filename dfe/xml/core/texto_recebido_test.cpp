/*
 * Checks that two ways of measuring a received document agree: ErroTamanho over the parsed tree,
 * and ErroTamanhoNoTexto over the raw text before any parse. Sample documents go through both, and
 * the refusals are compared word for word, with the tree's answer as the reference where the
 * parser accepts the input. Both take their limits from Maximo and kGeral, so the numbers in the
 * expected messages depend on those two. Other cases cover Latin encodings, stray ampersands,
 * invalid UTF-8 and markup at which the text pass gives up, where the tree has no answer to
 * compare.
 */
#include "dfe/xml/core/texto_recebido.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstring>

#include "dfe/xml/core/xml_document.h"

namespace dfe {
namespace {

// A layout of two maxima; any other element admits 20 characters.
int Maximo(const char* elemento) {
    // The name is compared without its prefix, so <p:xNome> gets this maximum too; a case below
    // relies on that.
    if (std::strcmp(elemento, "xNome") == 0)
        return 5;
    if (std::strcmp(elemento, "xObs") == 0)
        return 8;
    // 0 means that no maximum is known, not that the element must be empty; the check then falls
    // back to kGeral.
    return 0;
}
// Also the limit for attributes and for the text of an element that has child elements, even when
// Maximo names that element: an attribute of 20 characters on xNome fits although its text may
// hold 5.
constexpr int kGeral = 20;

// The check of the parsed tree, as the readers run it after the parse.
std::optional<QString> DaArvore(const QByteArray& bytes) {
    // Filled by the parser when it refuses the bytes, and printed if the expectation below fails.
    QString erro;
    xmlDocPtr doc = ParseXmlSeguro(bytes, erro);
    EXPECT_NE(doc, nullptr) << erro.toStdString();
    // EXPECT_NE records the failure but does not leave the function, so this return keeps a null
    // document away from the calls below. The returned text matches no expected refusal, so a case
    // that expects none fails as well.
    if (!doc)
        return QStringLiteral("(não lido)");
    // The check has to run before xmlFreeDoc, since the root node belongs to the document; the
    // refusal is a QString of its own and outlives it.
    auto r = ErroTamanho(xmlDocGetRootElement(doc), Maximo, kGeral);
    xmlFreeDoc(doc);
    return r;
}
// UTF-8 is what an XML parser assumes when no encoding is declared, so this overload suits texts
// whose declaration names none.
std::optional<QString> DaArvore(const QString& xml) {
    return DaArvore(xml.toUtf8());
}

// The pass over the text gives the tree's answer in the same words, from the UTF-16 text and
// from its UTF-8 bytes alike, before anything is parsed.
TEST(TextoRecebido, ThePassOverTheTextRefusesAsTheTreeCheckDoes) {
    // One document with its expected verdict; nome appears in the trace of a failure.
    struct Caso {
        const char* nome;
        QString xml;
        const char* recusa;  // null: the text fits
    };
    // Most refused cases stand one character past a limit, so that a miscount by one shows. The
    // emoji case holds five characters in 10 UTF-16 units and 20 UTF-8 bytes, and must count 5.
    // The attribute p:v adds up to 10 + 1 (CR LF) + 1 (&amp;) + 1 (&#65;) + 8 = 21. In the
    // indentation case xNome holds a line break and six spaces, 7 characters, which pass because
    // an element with children takes 20 instead of 5.
    const Caso casos[] = {
        {"at the maximum", "<a><b><xNome>ABCDE</xNome></b></a>", nullptr},
        {"one past it", "<a><b><xNome>ABCDEF</xNome></b></a>",
         "Texto de <a/b/xNome> com 6 caracteres; o leiaute admite no máximo 5"},
        {"accented characters counted once", "<a><xNome>ÇÃÉÍÕ</xNome></a>", nullptr},
        {"a character outside the basic plane counted once",
         "<a><xNome>" + QString::fromUtf8("\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600") +
             "</xNome></a>",
         nullptr},
        {"a reference is one character", "<a><xNome>&amp;&lt;&#65;&#x42;&gt;</xNome></a>", nullptr},
        {"references past the maximum", "<a><xNome>&amp;&amp;&amp;&amp;&amp;&amp;</xNome></a>",
         "Texto de <a/xNome> com 6 caracteres; o leiaute admite no máximo 5"},
        {"the prefix is not part of the name",
         "<p:a xmlns:p=\"urn:x\"><p:xNome>ABCDEFG</p:xNome></p:a>",
         "Texto de <a/xNome> com 7 caracteres; o leiaute admite no máximo 5"},
        {"another element takes the general maximum", "<a><c>" + QString(21, 'x') + "</c></a>",
         "Texto de <a/c> com 21 caracteres; o leiaute admite no máximo 20"},
        {"a comment splits the text", "<a><xNome>ABC<!-- > --></xNome><xNome>DEF</xNome></a>",
         nullptr},
        {"a CDATA section is a text of its own", "<a><xObs>ABCD<![CDATA[<&>ABCDEFGHI]]></xObs></a>",
         "Texto de <a/xObs> com 12 caracteres; o leiaute admite no máximo 8"},
        {"a closed element leaves its parent's maximum",
         "<a><xNome><c/>ABCDE</xNome><c>" + QString(19, 'y') + "</c></a>", nullptr},
        {"a quoted '>' does not end the tag", "<a><xNome v=\"x>y\" w='/>'>ABCDEFGH</xNome></a>",
         "Texto de <a/xNome> com 8 caracteres; o leiaute admite no máximo 5"},
        {"the declaration and instructions are not text",
         "<?xml version=\"1.0\"?><a><?pi " + QString(50, 'z') + "?><xNome>AB</xNome></a>", nullptr},
        {"a signature's contents are left to its own maximum",
         "<a><Signature><X509Certificate>" + QString(5000, 'M') +
             "</X509Certificate></Signature><xNome>ABC</xNome></a>",
         nullptr},
        {"after the signature the layout's maxima again",
         "<a><Signature><X>1</X></Signature><d>" + QString(21, 'q') + "</d></a>",
         "Texto de <a/d> com 21 caracteres; o leiaute admite no máximo 20"},
        {"a group of a leaf's name: its indentation is not the leaf's text",
         "<a>\n  <xNome>\n      <c>1</c>\n  </xNome>\n</a>", nullptr},
        {"a group's text takes the general maximum",
         "<a><xNome>" + QString(21, ' ') + "<c/></xNome></a>",
         "Texto de <a/xNome> com 21 caracteres; o leiaute admite no máximo 20"},
        {"a group's text after its elements", "<a><b><c/>" + QString(21, 'w') + "</b></a>",
         "Texto de <a/b> com 21 caracteres; o leiaute admite no máximo 20"},
        {"CR LF is one character", "<a><xNome>AB\r\nCD</xNome></a>", nullptr},
        {"CR LF past the maximum", "<a><xNome>AB\r\nC\r\nD</xNome></a>",
         "Texto de <a/xNome> com 6 caracteres; o leiaute admite no máximo 5"},
        {"a lone CR is one character", "<a><xNome>AB\rC\r</xNome></a>", nullptr},
        {"an attribute within the general maximum",
         "<a><xNome v=\"" + QString(20, 'v') + "\">A</xNome></a>", nullptr},
        {"an attribute past it", "<a><xNome w='1' v=\"" + QString(21, 'v') + "\">A</xNome></a>",
         "Atributo v de <a/xNome> com 21 caracteres; o leiaute admite no máximo 20"},
        {"a prefixed attribute of the root, CR LF and references counted as parsed",
         "<a xmlns:p=\"urn:x\" p:v=\"" + QString(10, 'v') + "\r\n&amp;&#65;" + QString(8, 'v') +
             "\"/>",
         "Atributo p:v de <a> com 21 caracteres; o leiaute admite no máximo 20"},
        {"a namespace declaration", "<a xmlns:p=\"urn:" + QString(17, 'n') + "\"/>",
         "Atributo xmlns:p de <a> com 21 caracteres; o leiaute admite no máximo 20"},
        {"a name of accented letters", "<a><ação>" + QString(21, 'x') + "</ação></a>",
         "Texto de <a/ação> com 21 caracteres; o leiaute admite no máximo 20"},
    };
    // The tree's answer is first pinned to the literal, then both text passes are compared with
    // the tree; without the first step, all three could be wrong in the same way and still pass.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto arvore = DaArvore(caso.xml);
        // value_or turns a missing refusal into a plain mismatch instead of a read of an empty
        // optional. In the other branch arvore is dereferenced only on failure, when it does hold
        // a text.
        if (caso.recusa)
            EXPECT_EQ(arvore.value_or(QString()), QString::fromUtf8(caso.recusa));
        else
            EXPECT_FALSE(arvore.has_value()) << arvore->toStdString();
        // Two optionals are equal when both are empty or both hold the same words, so this
        // compares the verdict and the message at once.
        EXPECT_EQ(ErroTamanhoNoTexto(QStringView(caso.xml), Maximo, kGeral), arvore);
        // Kept in a variable because QByteArrayView does not own the bytes it points to.
        const QByteArray bytes = caso.xml.toUtf8();
        EXPECT_EQ(ErroTamanhoNoTexto(QByteArrayView(bytes), Maximo, kGeral), arvore);
    }
}

// A document in ISO-8859-1 or ISO-8859-15 says so: its bytes are counted as its characters
// (0x80-0xBF too), its names read in its encoding, and it decodes to the same text the parser
// reads; handed on decoded, the reader reads the same characters back.
TEST(TextoRecebido, ALatinTextIsCountedAndReadByItsDeclaration) {
    // The text goes inside xNome, whose maximum is 5: five characters fit and six are refused,
    // however many bytes they would take in UTF-8.
    struct Caso {
        const char* nome;
        const char* codificacao;
        QString texto;
        const char* recusa;
    } casos[] = {
        {"Latin-1 at the maximum", "ISO-8859-1", QString::fromUtf8("ª°§¹²"), nullptr},
        {"Latin-1 past it", "ISO-8859-1", QString::fromUtf8("ª°§¹²µ"),
         "Texto de <a/xNome> com 6 caracteres; o leiaute admite no máximo 5"},
        {"Latin-1 accents", "iso-8859-1", QString::fromUtf8("JOSÉ"), nullptr},
        {"Latin-9 at the maximum", "ISO-8859-15", QString::fromUtf8("€ŠšŽž"), nullptr},
        {"Latin-9 past it", "ISO-8859-15", QString::fromUtf8("ŒœŸ€ÇÃ"),
         "Texto de <a/xNome> com 6 caracteres; o leiaute admite no máximo 5"},
    };
    // Encodes to ISO-8859-15 by hand: the eight characters listed get their own bytes, and any
    // other keeps its code as its byte, which holds up to 0xFF. It serves the ISO-8859-1 cases
    // too, because their texts contain none of the eight and the two encodings agree on the rest
    // of what they use. A new case must keep to these limits, or char() would cut its characters
    // short.
    const auto latin9 = [](const QString& t) {
        QByteArray b;
        for (const QChar c : t) {
            switch (c.unicode()) {
                case 0x20AC:
                    b += '\xA4';
                    break;
                case 0x0160:
                    b += '\xA6';
                    break;
                case 0x0161:
                    b += '\xA8';
                    break;
                case 0x017D:
                    b += '\xB4';
                    break;
                case 0x017E:
                    b += '\xB8';
                    break;
                case 0x0152:
                    b += '\xBC';
                    break;
                case 0x0153:
                    b += '\xBD';
                    break;
                case 0x0178:
                    b += '\xBE';
                    break;
                default:
                    b += char(c.unicode());
            }
        }
        return b;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The element <ção> follows xNome so that a name with bytes above 0x7F is read in the
        // declared encoding as well.
        const QString xml = QStringLiteral(
                                "<?xml version=\"1.0\" encoding=\"%1\"?><a><xNome>%2"
                                "</xNome><ção>1</ção></a>")
                                .arg(QLatin1String(c.codificacao), c.texto);
        const QByteArray bytes = latin9(xml);
        const auto arvore = DaArvore(bytes);
        if (c.recusa)
            EXPECT_EQ(arvore.value_or(QString()), QString::fromUtf8(c.recusa));
        else
            EXPECT_FALSE(arvore.has_value()) << arvore->toStdString();
        EXPECT_EQ(ErroTamanhoNoTexto(QByteArrayView(bytes), Maximo, kGeral), arvore);
        // The decoded text must equal the original including its declaration, which still names
        // the Latin encoding; BytesParaLeitura depends on that declaration to choose the bytes for
        // the parser.
        const QString decodificado = DecodificarXML(bytes);
        EXPECT_EQ(decodificado, xml);
        EXPECT_EQ(ErroTamanhoNoTexto(QStringView(decodificado), Maximo, kGeral), arvore);
        // Handed on decoded, the parser reads the characters back as they were.
        QString erro;
        xmlDocPtr doc = ParseXmlSeguro(BytesParaLeitura(decodificado), erro);
        // ASSERT_NE leaves the test here, because the next lines read through doc.
        ASSERT_NE(doc, nullptr) << erro.toStdString();
        // There is no white space after <a>, so the root's first child is xNome itself. libxml2
        // hands out the content as UTF-8 whatever the input encoding, in a buffer that the caller
        // releases with xmlFree, apart from the document.
        xmlChar* lido = xmlNodeGetContent(xmlDocGetRootElement(doc)->children);
        EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(lido)), c.texto);
        xmlFree(lido);
        xmlFreeDoc(doc);
    }
    // A long name of a Latin-1 file, named in its own letters.
    const QByteArray longo = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a><n\xE7o>" +
                             QByteArray(21, '\xB0') + "</n\xE7o></a>";
    // Byte 0xB0 has the form of a UTF-8 continuation byte, so a count that skipped such bytes
    // would find 0 characters here instead of 21.
    EXPECT_EQ(
        ErroTamanhoNoTexto(QByteArrayView(longo), Maximo, kGeral),
        QString::fromUtf8("Texto de <a/nço> com 21 caracteres; o leiaute admite no máximo 20"));
    EXPECT_EQ(DaArvore(longo), ErroTamanhoNoTexto(QByteArrayView(longo), Maximo, kGeral));
}

// An '&' that starts no reference is one character to both passes, whatever follows it.
TEST(TextoRecebido, AnUnterminatedReferenceCountsTheSameInBothPasses) {
    // A bare '&' is not well-formed XML, so the tree is not asked; the two passes compared are
    // those over UTF-16 and UTF-8. The first text counts A, & and four Ç, 6 against 5. In the
    // second, taking everything up to the distant ';' as one reference would give 1 and miss the
    // refusal.
    for (const QString& xml :
         {QString::fromUtf8("<a><xNome>A&ÇÇÇÇ</xNome></a>"),
          QString::fromUtf8("<a><c>&ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ;</c></a>"),
          QString::fromUtf8("<a><c>&amp" + QByteArray(40, 'x') + "</c></a>")}) {
        const QByteArray bytes = xml.toUtf8();
        EXPECT_EQ(ErroTamanhoNoTexto(QStringView(xml), Maximo, kGeral),
                  ErroTamanhoNoTexto(QByteArrayView(bytes), Maximo, kGeral))
            << xml.toStdString();
        // Needed besides the equality, which would also hold if both passes wrongly found nothing
        // to refuse.
        EXPECT_TRUE(ErroTamanhoNoTexto(QStringView(xml), Maximo, kGeral).has_value())
            << xml.toStdString();
    }
}

// Invalid UTF-8 is refused naming the element in its own letters.
TEST(TextoRecebido, InvalidUtf8NamesTheElementInItsLetters) {
    // The position counts bytes from 1: <a> takes 1 to 3, <ação> 4 to 11 with two bytes each for ç
    // and ã, A and B are 12 and 13, and 0xC3 is 14. It opens a two-byte sequence, which 0x28
    // cannot continue.
    EXPECT_EQ(ErroUtf8(QByteArray("<a><ação>AB\xC3\x28</ação></a>")),
              QString::fromUtf8("Texto UTF-8 inválido no elemento <ação> (byte 14 do arquivo)"));
    EXPECT_FALSE(ErroUtf8(QByteArray("<a><ação>ABÇ</ação></a>")).has_value());
}

// What the pass cannot follow ends it without a refusal of its own: the parser refuses that.
// A signature's text beyond any certificate's size is refused, which the tree check leaves.
TEST(TextoRecebido, ThePassLeavesMalformedTextToTheParser) {
    // Four of these hold a text past its limit (8 letters in xNome, or 26 against 20), so a null
    // answer shows that the pass stopped instead of measuring on.
    for (const QString& xml :
         {QStringLiteral("<!DOCTYPE a [<!ENTITY e \"x\">]><a><xNome>ABCDEFGH</xNome></a>"),
          QStringLiteral("<a><xNome v=\"ABCDEFGH</xNome></a>"), QStringLiteral("<a><!-- ABCDEFGH"),
          QStringLiteral("< a>ABCDEFGHIJKLMNOPQRSTUVWXYZ</a>"),
          QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ<a/>")})
        EXPECT_FALSE(ErroTamanhoNoTexto(QStringView(xml), Maximo, kGeral).has_value())
            << xml.toStdString();
    // The 100 characters at the bottom exceed the limit of 20, yet no refusal may come: the pass
    // has to give up at the nesting before it reaches them.
    QString fundo;
    for (int i = 0; i < 2000; ++i)
        fundo += "<a>";
    fundo += QString(100, 'x');
    EXPECT_FALSE(ErroTamanhoNoTexto(QStringView(fundo), Maximo, kGeral).has_value());

    // One character more than the signature's own limit, the shortest text it refuses. The
    // certificate of 5000 characters in the first test shows that the limits of 5 and 20 do not
    // apply there.
    const QString assinatura = "<a><Signature><X509Certificate>" +
                               QString(kMaiorTextoAssinatura + 1, 'M') +
                               "</X509Certificate></Signature></a>";
    EXPECT_EQ(ErroTamanhoNoTexto(QStringView(assinatura), Maximo, kGeral),
              QStringLiteral("Texto de <a/Signature/X509Certificate> com %1 caracteres; o leiaute "
                             "admite no máximo %2")
                  .arg(kMaiorTextoAssinatura + 1)
                  .arg(kMaiorTextoAssinatura));
}

}  // namespace
}  // namespace dfe
