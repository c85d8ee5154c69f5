/*
 * Checks the XML text helpers with tables of input and expected output, one test for each helper
 * or pair of helpers. The inputs lean on near misses: names that begin alike, prefixes that do not
 * match, elements left open and text that is already decoded. The cases share no state, so rows
 * can be added in any order.
 */
#include "dfe/util/core/texto_xml.h"

#include <gtest/gtest.h>

namespace dfe::util {
namespace {

// Each row runs both functions on the same input. The third row has "utf-8" before "encoding", and
// the last has a declaration that is not at the start, so neither counts as declared.
TEST(TextoXml, DeclarationIsKeptOnlyWhenItNamesUtf8) {
    struct Caso {
        const char* entrada;
        const char* utf8;
        const char* semDeclaracao;
    } casos[] = {
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>", "<a/>"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", "<a/>"},
        {"<a>utf-8 encoding</a>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>utf-8 encoding</a>",
         "<a>utf-8 encoding</a>"},
        {"  <?xml version=\"1.0\"?>\n<a/>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a/>",
         "\n<a/>"},
        {"<a><?xml version=\"1.0\"?></a>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><?xml version=\"1.0\"?></a>",
         "<a><?xml version=\"1.0\"?></a>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(ConverteXMLtoUTF8(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.utf8));
        EXPECT_EQ(RemoverDeclaracaoXML(QString::fromUtf8(c.entrada)),
                  QString::fromUtf8(c.semDeclaracao));
    }
}

// "Bodyx" inside "Body" shows that a name must match whole. In the row with "</b:Body>" the result
// is empty although a good "Body" follows: the search does not go on to a second element.
TEST(TextoXml, SeparaDadosFindsTheFirstElementWithOrWithoutPrefix) {
    const QString env = QStringLiteral(
        "<s:Envelope xmlns:s=\"x\"><s:Header/><s:Body a=\"1\"><r><Bodyx>n</Bodyx></r></s:Body>"
        "</s:Envelope>");
    struct Caso {
        QString texto, elemento;
        bool manter, prefixo;
        QString esperado;
    } casos[] = {
        {env, "Body", false, true, "<r><Bodyx>n</Bodyx></r>"},
        {env, "Body", true, true, "<s:Body a=\"1\"><r><Bodyx>n</Bodyx></r></s:Body>"},
        {env, "Body", false, false, ""},
        {env, "Bodyx", false, false, "n"},
        {env, "Header", false, true, ""},
        {env, "Header", true, true, "<s:Header/>"},
        {env, "Falta", false, true, ""},
        {"<Body><a/>", "Body", false, true, ""},
        {"<a:Body>x</b:Body><Body>y</Body>", "Body", false, true, ""},
        {"<Body>x</Body >", "Body", false, true, "x"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString() + " / " + c.elemento.toStdString());
        // A null QString equals an empty one in Qt, so these rows cannot tell an absent element
        // from an empty one.
        EXPECT_EQ(SeparaDados(c.texto, c.elemento, c.manter, c.prefixo), c.esperado);
    }
}

// The two "São" rows with utf8 set are a pair: one holds the bytes C3 A3 as two characters and is
// decoded, the other holds the finished letter and must stay as it is.
TEST(TextoXml, ParseTextReplacesEntitiesAndDecodesUtf8WhenAsked) {
    struct Caso {
        QString entrada;
        bool decodificar, utf8;
        QString esperado;
    } casos[] = {
        {"&lt;a x=&quot;1&quot;&gt;&#39;&#45;&amp;&lt;/a&gt;", true, false, "<a x=\"1\">'-&</a>"},
        {"&amp;lt;", true, false, "&lt;"},
        {"S&atilde;o Jos&eacute; &ccedil;&Aacute;&uuml;", true, false,
         QString::fromUtf8("São José çÁü")},
        {QString::fromLatin1("S\xC3\xA3o"), true, true, QString::fromUtf8("São")},
        {QString::fromLatin1("S\xC3\xA3o"), true, false, QString::fromLatin1("S\xC3\xA3o")},
        {QString::fromUtf8("São"), true, true, QString::fromUtf8("São")},
        {"&lt;x&gt;", false, true, "&lt;x&gt;"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        EXPECT_EQ(ParseText(c.entrada, c.decodificar, c.utf8), c.esperado);
    }
}

TEST(TextoXml, ElementsAsReceivedKeepTheirBytesAndSkipForeignPrefixes) {
    // Four elements carry the exact name, but the last is never closed, so three entries are
    // expected. "protCTeOS" only begins alike and gives none.
    const QString texto = QStringLiteral(
        "<ret xmlns:ds=\"urn:x\"><protCTeOS/><protCTe versao=\"4.00\"><a>S&#227;o</a></protCTe>"
        "<protCTe><ds:Signature/></protCTe><protCTe><ds:X xmlns:ds=\"urn:y\"/></protCTe>"
        "<protCTe>sem fim</ret>");
    const QStringList r = ElementosComoRecebidos(texto, QStringLiteral("protCTe"));
    // ASSERT and not EXPECT, because the lines below index the list.
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], "<protCTe versao=\"4.00\"><a>S&#227;o</a></protCTe>");
    EXPECT_TRUE(r[1].isEmpty());  // its prefix is declared outside it
    EXPECT_EQ(r[2], "<protCTe><ds:X xmlns:ds=\"urn:y\"/></protCTe>");
    EXPECT_TRUE(ElementosComoRecebidos(texto, QStringLiteral("nada")).isEmpty());
}

TEST(TextoXml, WrappersOfTheSameNameAreTakenOffToTheContent) {
    const QString nome = QStringLiteral("procEventoCTe");
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    // The third row needs two passes and has blanks between the wrappers; the last has no closing
    // tag and gives an empty text.
    const Caso casos[] = {
        {"  <evento/>  ", "<evento/>"},
        {"<procEventoCTe versao=\"4.00\"><evento/><retEvento/></procEventoCTe>",
         "<evento/><retEvento/>"},
        {" <procEventoCTe>\n <procEventoCTe a=\"1\"> <evento/> </procEventoCTe></procEventoCTe>",
         "<evento/>"},
        {"<procEventoCTe><evento/>", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ConteudoSemEnvoltorios(QString::fromUtf8(c.texto), nome),
                  QString::fromUtf8(c.esperado))
            << c.texto;
}

}  // namespace
}  // namespace dfe::util
