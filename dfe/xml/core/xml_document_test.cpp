/*
 * Checks the XML document wrapper from the outside: building and loading trees, finding and
 * removing nodes, converting values, and the exact bytes written. Expected output is given as
 * literal text or taken from libxml2's own save of the same tree, so a change in escaping, order
 * or empty elements shows as a byte difference. The safety tests set up a temporary directory and
 * a local HTTP server, feed the parser documents with a DOCTYPE and require them to be refused
 * without a request reaching the server.
 */
#include "dfe/xml/core/xml_document.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

namespace dfe {
namespace {

// Attributes must come out in the order they were set, versao before Id, and an empty element with
// separate start and end tags. Xml() ends with a line break, unlike OuterXml().
TEST(TFxXmlDocument, BuildsAndSerialisesWithDefaultNamespaceAndAttributeOrder) {
    TFxXmlDocument doc("NFe", "http://www.portalfiscal.inf.br/nfe");
    doc.SetSaveOptions(TSaveOption::xmlsoNoDecl);
    TFxXmlNode* inf = doc.Root()->AddChild("infNFe");
    inf->SetAttribute("versao", "4.00");
    inf->SetAttribute("Id", "NFe123");
    // The content is given raw: the ampersand and angle brackets are escaped on writing, while
    // quotes stay as they are in element text.
    inf->AddChild("xNome")->SetContent("Ação & <Cia> \"x\"");
    inf->AddChild("vazio");
    EXPECT_EQ(doc.Xml(),
              "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
              "Id=\"NFe123\"><xNome>Ação &amp; &lt;Cia&gt; \"x\"</xNome><vazio></vazio>"
              "</infNFe></NFe>\n");
    EXPECT_EQ(inf->Childrens().Find("xNome")->Content(), "Ação & <Cia> \"x\"");
}

// The prefix ds appears in the declaration, but the element is still written as Signature, because
// the name was given without it.
TEST(TFxXmlDocument, PrefixedNamespaceKeepsElementNameAndFormatIndents) {
    TFxXmlDocument doc("Signature", "http://www.w3.org/2000/09/xmldsig#", "ds");
    doc.Root()->AddChild("SignedInfo")->AddChild("Reference");
    const QByteArray formatted = doc.Xml();  // default options: format output, as XML
    EXPECT_EQ(formatted,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\">\n"
              "  <SignedInfo>\n    <Reference></Reference>\n  </SignedInfo>\n</Signature>\n");
    // The new options replace the defaults instead of adding to them, so indentation and the
    // return of the declaration are both switched off.
    doc.SetSaveOptions(TSaveOption::xmlsoNoDecl | TSaveOption::xmlsoNoEmpty);
    EXPECT_EQ(doc.Xml(),
              "<Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
              "<Reference></Reference></SignedInfo></Signature>\n");
}

TEST(TFxXmlDocument, CDataContentAndAttributeEscaping) {
    TFxXmlDocument doc("r");
    TFxXmlNode* n = doc.Root()->AddChild("qr");
    // The words before and after the section are dropped, so the element ends with one CDATA child
    // holding only the inside.
    n->SetContent("antes <![CDATA[https://x?a=1&b=<2>]]> depois");
    ASSERT_EQ(n->Childrens().Count(), 1);
    EXPECT_EQ(n->Childrens()[0]->NodeType(), TFxXmlNodeType::ntCData);
    EXPECT_EQ(n->Content(), "https://x?a=1&b=<2>");
    // In an attribute the double quote is escaped as well, since it delimits the value.
    doc.Root()->SetAttribute("a", "1 & \"2\" <3>");
    EXPECT_EQ(doc.Root()->OuterXml(),
              "<r a=\"1 &amp; &quot;2&quot; &lt;3&gt;\"><qr><![CDATA[https://x?a=1&b=<2>]]>"
              "</qr></r>");
}

// SetContent called twice joins both texts, and reading a parent joins its descendants in document
// order: umdois from a and tres from b give umdoistres.
TEST(TFxXmlNode, ContentAppendsAndJoinsDescendants) {
    TFxXmlDocument doc("r");
    TFxXmlNode* a = doc.Root()->AddChild("a");
    a->SetContent("um");
    a->SetContent("dois");
    doc.Root()->AddChild("b")->SetContent("tres");
    EXPECT_EQ(a->Content(), "umdois");
    EXPECT_EQ(doc.Root()->Content(), "umdoistres");
    a->SetText("novo");
    EXPECT_EQ(a->Content(), "novo");
    // One child shows that SetText replaced the text node instead of adding a second one.
    EXPECT_EQ(a->Childrens().Count(), 1);
    EXPECT_EQ(doc.Root()->InnerXml(), "<a>novo</a><b>tres</b>");
}

TEST(TFxXmlDocument, ParsesFindsRemovesAndKeepsUtf8) {
    TFxXmlDocument doc;
    doc.LoadFromXml(
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                   "<nfe:r xmlns:nfe=\"urn:x\"><nfe:a>ç</nfe:a><b/><a>2</a>"
                   "<c k=\"v\"/></nfe:r>"));
    TFxXmlNode* root = doc.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "nfe:r");
    EXPECT_EQ(root->LocalName(), "r");
    // Find compares the name with its prefix, so it passes over nfe:a and stops at the plain a,
    // whose text is 2. FindAnyNs below stops at nfe:a, the first with that local name.
    EXPECT_EQ(root->Childrens().Find("a")->Content(), "2");
    EXPECT_EQ(root->Childrens().Find("nfe:a")->Content(), "ç");
    EXPECT_EQ(root->Childrens().FindAnyNs("a")->Content(), "ç");
    EXPECT_EQ(root->Childrens().FindAllAnyNs("a").size(), 2u);
    EXPECT_EQ(root->Childrens().Find("c")->Attributes().Item("k")->Content(), "v");
    EXPECT_EQ(root->Namespaces().ItemAt(0)->Content(), "urn:x");

    // Frees nfe:a, so the former second child b moves to position 0.
    root->Childrens().Remove(root->Childrens()[0]);
    EXPECT_EQ(root->Childrens().Count(), 3);
    EXPECT_EQ(root->Childrens()[0]->Name(), "b");
    // Null is not in the list, so it is reported like any unknown item.
    EXPECT_THROW(root->Childrens().Remove(nullptr), EFxXmlException);
    doc.SetSaveOptions(TSaveOption::xmlsoNoDecl);
    // b and c were loaded as empty-element tags and are written with separate end tags.
    EXPECT_EQ(doc.Xml(), "<nfe:r xmlns:nfe=\"urn:x\"><b></b><a>2</a><c k=\"v\"></c></nfe:r>\n");
    // Non-ASCII text stays as UTF-8 bytes, never as character references.
    TFxXmlDocument other("r");
    other.Root()->SetContent("São João");
    EXPECT_TRUE(other.Xml().contains("São João"));
}

// libxml2's own save of the document, with the options Xml() gives it.
QByteArray SalvoPeloLibxml2(const TFxXmlDocument& doc) {
    xmlBufferPtr buffer = xmlBufferCreate();
    // XML_SAVE_NO_EMPTY is added whatever the document's options, so the comparison also holds for
    // cases that do not set it.
    xmlSaveCtxtPtr ctxt =
        xmlSaveToBuffer(buffer, "UTF-8", static_cast<int>(doc.SaveOptions()) | XML_SAVE_NO_EMPTY);
    xmlSaveDoc(ctxt, doc.XmlDoc());
    // Flushes the output into the buffer, so it must come before the content is read.
    xmlSaveClose(ctxt);
    QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                   xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return out;
}

// Lookups compare whole names, with and without prefix, ASCII or not.
TEST(TFxXMLNodeList, FindComparesWholeNames) {
    // The children share beginnings and endings on purpose, a with ab and p:a with a, so a
    // comparison of only part of a name would find the wrong node.
    TFxXmlDocument doc;
    doc.LoadFromXml(
        QByteArray("<p:r xmlns:p=\"urn:x\" xmlns:q=\"urn:y\"><p:a>1</p:a><q:ab>2</q:ab>"
                   "<ação>3</ação><p:ação>4</p:ação><a>5</a></p:r>"));
    const TFxXMLNodeList& filhos = doc.Root()->Childrens();
    // One lookup: the name, whether the prefix is ignored, and the text of the element expected.
    struct Caso {
        const char* nome;
        bool local;
        const char* conteudo;  // nullptr: none found
    };
    // Among the misses, p: has a prefix and no name, q:a is a beginning of q:ab, and p:a with a
    // trailing space is one character too long. With local set, q:ab finds nothing because a local
    // name has no prefix. The names with ç and ã take the path that decodes node names.
    const Caso casos[] = {
        {"a", false, "5"},        {"p:a", false, "1"},     {"p:", false, nullptr},
        {"q:a", false, nullptr},  {"ab", false, nullptr},  {"q:ab", false, "2"},
        {"ação", false, "3"},     {"p:ação", false, "4"},  {"", false, nullptr},
        {"p:a ", false, nullptr}, {"a", true, "1"},        {"ab", true, "2"},
        {"ação", true, "3"},      {"q:ab", true, nullptr}, {"b", true, nullptr},
    };
    for (const Caso& c : casos) {
        const QString nome = QString::fromUtf8(c.nome);
        const TFxXmlNode* achado = c.local ? filhos.FindAnyNs(nome) : filhos.Find(nome);
        if (!c.conteudo) {
            EXPECT_EQ(achado, nullptr) << c.nome;
        } else {
            ASSERT_NE(achado, nullptr) << c.nome;
            EXPECT_EQ(achado->Content(), QString::fromUtf8(c.conteudo)) << c.nome;
        }
    }
    EXPECT_EQ(filhos.FindAll("a").size(), 1u);
    EXPECT_EQ(filhos.FindAll(QString::fromUtf8("p:ação")).size(), 1u);
    EXPECT_EQ(filhos.FindAllAnyNs(QString::fromUtf8("ação")).size(), 2u);
    // Two matches, p:a and a; q:ab has the local name ab and is left out.
    EXPECT_EQ(filhos.FindAllAnyNs("a").size(), 2u);
}

// One document and its save options; nome becomes the last part of the test's name.
struct CasoSerializacao {
    const char* nome;
    TSaveOptions opcoes;
    const char* xml;  // loaded; empty builds the writer's kind of document below
};

class SerializacaoDireta : public ::testing::TestWithParam<CasoSerializacao> {};

// Every byte Xml() writes is the one libxml2's save writes, for the documents the writers
// build, for loaded ones, and for those only libxml2 writes (comments, declarations, format).
TEST_P(SerializacaoDireta, BytesIguaisAosDoLibxml2) {
    const CasoSerializacao& caso = GetParam();
    TFxXmlDocument doc;
    if (*caso.xml) {
        doc.LoadFromXml(QByteArray(caso.xml));
    } else {
        // The written document is built separately because doc is meant for loading; this branch
        // ends with its own comparison and return.
        TFxXmlDocument construido("NFe", "http://www.portalfiscal.inf.br/nfe");
        TFxXmlNode* raiz = construido.Root();
        TFxXmlNode* inf = raiz->AddChild("infNFe");
        inf->SetAttribute("Id", "NFe35");
        // Mixes markup characters, both quotes, line feed, carriage return, tab and non-ASCII
        // letters, so the escaping of attribute values is compared in one string.
        inf->SetAttribute("x", "a<b>c&d\"e'f\ng\rh\ti çã €");
        // Holds a CDATA closing mark without an opening one, so SetContent treats it all as plain
        // text.
        inf->AddChild("xNome")->SetContent("Ação & <Cia> \"x\" 'y' \r\n\t fim ]]> €");
        inf->AddChild("vazio");
        TFxXmlNode* dois = inf->AddChild("dois");
        // Two calls on the same element: the first takes the shortcut for an empty element, the
        // second goes through libxml2's merge.
        dois->SetContent("um");
        dois->SetContent(" dois");
        inf->AddChild("qr")->SetContent("<![CDATA[https://x?a=1&b=<2>]]>");
        inf->AddChild("cdVazio")->SetContent("<![CDATA[]]>");
        inf->AddChild("ds:Signature", "http://www.w3.org/2000/09/xmldsig#", "ds")
            ->AddChild("ds:SignedInfo")
            ->SetAttribute("Algorithm", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
        construido.SetSaveOptions(caso.opcoes);
        EXPECT_EQ(construido.Xml(), SalvoPeloLibxml2(construido));
        return;
    }
    doc.SetSaveOptions(caso.opcoes);
    EXPECT_EQ(doc.Xml(), SalvoPeloLibxml2(doc));
}

const TSaveOptions kSemDecl = TSaveOption::xmlsoNoDecl | TSaveOption::xmlsoNoEmpty;

// The loaded cases cover what the built document lacks: a default namespace undone by an empty
// one, comments and processing instructions, a closing mark split over two CDATA sections, a
// namespace URI with double quotes, and Latin-1 input written as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Documentos, SerializacaoDireta,
    ::testing::Values(
        CasoSerializacao{"Escrito", kSemDecl, ""},
        CasoSerializacao{"EscritoComDeclaracao", TSaveOption::xmlsoNoEmpty, ""},
        CasoSerializacao{"EscritoFormatado", TSaveOption::xmlsoNoDecl | TSaveOption::xmlsoFormat,
                         ""},
        CasoSerializacao{"Lido", kSemDecl,
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                         "<p:r xmlns:p=\"urn:p\" xmlns=\"urn:d\" p:a=\"&amp;&lt;&#10;&#9;\">"
                         "<a xml:lang=\"pt\">&#13;&gt;x&#x20AC;</a><b/>"
                         "<c xmlns=\"\"><d k='\"'>t<![CDATA[<c>]]>u</d></c></p:r>"},
        CasoSerializacao{"ComentarioEInstrucao", kSemDecl,
                         "<!-- antes --><r><!-- c --><?pi x?>t</r>"},
        CasoSerializacao{"CDataComFim", kSemDecl, "<r><![CDATA[a]]]]><![CDATA[>b]]></r>"},
        CasoSerializacao{"HrefComAspas", kSemDecl, "<r xmlns:q='urn:\"q\"'><q:a/></r>"},
        CasoSerializacao{"Latin1", kSemDecl,
                         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a=\"\xe7\">\xe3</r>"}),
    [](const ::testing::TestParamInfo<CasoSerializacao>& info) { return info.param.nome; });

// The lists are mirrored when first asked for: wrappers handed out before stay the same
// objects, texts and attributes added before and after all show, and removing a wrapped
// child frees it while the unwrapped ones go with the document.
TEST(TFxXmlNode, ListasEspelhadasQuandoPedidas) {
    // Nothing asks raiz for its children until the first Count, so the wrappers of a and b are
    // kept alone while the texts around them exist only in libxml2.
    TFxXmlDocument doc("r", "urn:r");
    TFxXmlNode* raiz = doc.Root();
    raiz->SetContent("t1");
    TFxXmlNode* a = raiz->AddChild("a");
    a->SetContent("x");
    a->SetContent("y");
    raiz->SetContent("t2");
    raiz->SetAttribute("k1", "1");
    TFxXmlNode* b = raiz->AppendChild(doc.CreateElement("b"));
    raiz->SetContent("t3");
    raiz->SetNamespace("urn:q", "q");

    // Five children in document order: t1, a, t2, b, t3. The pointer comparisons below prove that
    // a and b were reused and not wrapped again.
    ASSERT_EQ(raiz->Childrens().Count(), 5);
    EXPECT_EQ(raiz->Childrens()[0]->NodeType(), TFxXmlNodeType::ntText);
    EXPECT_EQ(raiz->Childrens()[1], a);
    EXPECT_EQ(raiz->Childrens()[2]->Content(), "t2");
    EXPECT_EQ(raiz->Childrens()[3], b);
    EXPECT_EQ(a->Childrens().Count(), 1);
    EXPECT_EQ(a->Content(), "xy");
    // The default urn:r from the constructor comes first, then q from SetNamespace.
    EXPECT_EQ(raiz->Namespaces().Count(), 2);
    EXPECT_EQ(raiz->Namespaces().ItemAt(1)->Prefixo(), "q");

    // Once mirrored, every change shows at once.
    raiz->SetContent("t4");  // merged into the last text
    EXPECT_EQ(raiz->Childrens().Count(), 5);
    EXPECT_EQ(raiz->Childrens()[4]->Content(), "t3t4");
    raiz->SetAttribute("k2", "2");
    ASSERT_EQ(raiz->Attributes().Count(), 2);
    // Changing an existing attribute must not add a second wrapper, so the count stays at 2.
    raiz->SetAttribute("k1", "novo");
    EXPECT_EQ(raiz->Attributes().Count(), 2);
    EXPECT_EQ(raiz->Attributes().Item("k1")->Content(), "novo");
    TFxXmlNode* c = raiz->AddChild("c");
    EXPECT_EQ(raiz->Childrens().Count(), 6);
    EXPECT_EQ(raiz->Childrens()[5], c);

    // Taking a out leaves the texts t1 and t2 side by side. They are not merged, so the names that
    // follow show two text nodes in a row, though they are written together as t1t2.
    raiz->Childrens().Remove(a);
    TFxXmlNode* item = nullptr;
    QStringList nomes;
    while (raiz->GetNextChild(item))
        nomes << item->Name();
    EXPECT_EQ(nomes, QStringList({"text", "text", "b", "text", "c"}));
    doc.SetSaveOptions(kSemDecl);
    EXPECT_EQ(doc.Xml(),
              "<r xmlns=\"urn:r\" xmlns:q=\"urn:q\" k1=\"novo\" k2=\"2\">t1t2<b></b>t3t4<c></c>"
              "</r>\n");

    // A loaded tree is mirrored piece by piece as it is read.
    doc.LoadFromXml(QByteArray("<r><a>1<b>2</b>3</a><c k=\"v\"/></r>"));
    const TFxXmlNode* lido = doc.Root();
    EXPECT_EQ(lido->Childrens()[0]->Childrens().Count(), 3);
    EXPECT_EQ(lido->Childrens()[0]->Childrens()[1]->Content(), "2");
    EXPECT_EQ(lido->Childrens()[1]->Attributes().Item("k")->Content(), "v");
    doc.Clear();
    EXPECT_EQ(doc.Root(), nullptr);
}

TEST(TFxXmlDocument, ParseErrorsRaiseAndKeepTheDocument) {
    TFxXmlDocument doc("old");
    // The parse must fail before the current tree is given up, so the root named old is still
    // there.
    EXPECT_THROW(doc.LoadFromXml(QByteArray("<a><b></a>")), EFxXmlException);
    ASSERT_NE(doc.Root(), nullptr);
    EXPECT_EQ(doc.Root()->Name(), "old");
    EXPECT_THROW(doc.LoadFromXml(QByteArray("texto sem raiz")), EFxXmlException);
}

TEST(TFxXmlNode, ImportXmlAppendsElementsOnly) {
    TFxXmlDocument doc("r");
    // The loose texts before, between and after the elements are dropped, while x and y arrive
    // with their text, attributes and children.
    doc.Root()->ImportXml("texto<x>1</x> meio <y a=\"b\"><z/></y>fim");
    ASSERT_EQ(doc.Root()->Childrens().Count(), 2);
    EXPECT_EQ(doc.Root()->Childrens()[0]->Name(), "x");
    EXPECT_EQ(doc.Root()->Childrens()[1]->Childrens()[0]->Name(), "z");
    EXPECT_EQ(doc.Root()->OuterXml(), "<r><x>1</x><y a=\"b\"><z></z></y></r>");
}

TEST(TFxXmlNode, ErrorsAndEnumerators) {
    TFxXmlDocument doc("r");
    EXPECT_THROW(doc.Root()->SetName(""), EFxXmlException);
    EXPECT_THROW(doc.Root()->SetNamespace("  "), EFxXmlException);
    // The constructor throws before it owns the node, so the root is still valid for the lines
    // below.
    EXPECT_THROW(TFxXmlNode(nullptr, doc.Root()->XmlNode()), EFxXmlException);
    EXPECT_THROW(TFxXmlNode(&doc, nullptr), EFxXmlException);
    doc.Root()->AddChild("a");
    doc.Root()->AddChild("b");
    QStringList names;
    TFxXmlNode* item = nullptr;
    while (doc.Root()->GetNextChild(item))
        names << item->Name();
    // The first loop ended with a null item and put the enumerator back at the start, so the
    // second one gives a and b again.
    while (doc.Root()->GetNextChild(item))  // starts again after the end
        names << item->Name();
    EXPECT_EQ(names, QStringList({"a", "b", "a", "b"}));
}

TEST(TFxXmlNode, AsDoubleReadsPointWhateverTheLocale) {
    TFxXmlDocument doc;
    doc.LoadFromXml(QByteArray("<r><v>1234.56</v><w>12,5</w><d>2025-03-04T10:11:12-03:00</d></r>"));
    EXPECT_DOUBLE_EQ(doc.Root()->Childrens().Find("v")->AsDouble(), 1234.56);
    // A comma is not accepted as the decimal mark, so 12,5 throws instead of being cut to 12.
    EXPECT_THROW(doc.Root()->Childrens().Find("w")->AsDouble(), EFxException);
    // The offset -03:00 does not shift the result: the time stays 10:11:12.
    EXPECT_EQ(doc.Root()->Childrens().Find("d")->AsDateTime(),
              QDateTime(QDate(2025, 3, 4), QTime(10, 11, 12)));
}

// Parsing a received file must neither read local files through an external entity or a
// DTD nor reach the network.
class XmlParseSafety : public ::testing::Test {
protected:
    // Writes a file with a recognisable text and a DTD that points to it through an entity. ASSERT
    // failures here keep the test body from running with half the files.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        secretPath_ = dir_.filePath("segredo.txt");
        QFile f(secretPath_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CONTEUDO-SECRETO");
        f.close();
        QFile dtd(dir_.filePath("externo.dtd"));
        ASSERT_TRUE(dtd.open(QIODevice::WriteOnly));
        dtd.write(
            "<!ATTLIST r padrao CDATA \"VALOR-DO-DTD\">"
            "<!ENTITY ext SYSTEM \"file://" +
            secretPath_.toUtf8() + "\">");
        dtd.close();
    }
    QTemporaryDir dir_;
    QString secretPath_;
};

// No fiscal document carries a DTD: any DOCTYPE is refused before a tree is built, so neither
// a local file, an external DTD nor an entity is ever read or expanded.
TEST_F(XmlParseSafety, ExternalEntityAndExternalDtdAreRefused) {
    // Two ways to reach a local file: an entity declared inside the document, and an external DTD
    // that declares one.
    const QByteArray externa = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY ext SYSTEM \"file://" +
                               secretPath_.toUtf8() + "\">]><r><a>&ext;</a></r>";
    const QByteArray dtd =
        "<!DOCTYPE r SYSTEM \"file://" + dir_.filePath("externo.dtd").toUtf8() + "\"><r>x</r>";
    for (const QByteArray& xml : {externa, dtd}) {
        TFxXmlDocument doc;
        // try and catch instead of EXPECT_THROW, because the message is checked too: it must be
        // the DTD refusal and hold nothing of the file's text.
        try {
            doc.LoadFromXml(xml);
            ADD_FAILURE() << "accepted: " << xml.toStdString();
        } catch (const EFxXmlException& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(kMensagemDTDRecusado));
            EXPECT_FALSE(e.Mensagem().contains("SECRETO"));
        }
    }
}

TEST_F(XmlParseSafety, NetworkIsNeverTouched) {
    httplib::Server server;
    // Atomic because the server thread counts while the test thread reads.
    std::atomic<int> hits{0};
    server.Get(".*", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("<!ENTITY ext \"REDE\">", "application/xml-dtd");
    });
    // Binding comes before the thread starts, so the port is known and a client can already
    // connect.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    // Stops the server and joins the thread even when an ASSERT leaves the test early; destroying
    // a thread that is still joinable would end the program. It is declared last, so it is
    // destroyed before the server and the thread.
    struct Stop {
        httplib::Server& s;
        std::thread& t;
        ~Stop() {
            s.stop();
            t.join();
        }
    } stop{server, thread};
    const QByteArray base = "http://127.0.0.1:" + QByteArray::number(port);
    // Gives the parser two addresses on the local server, one for the DTD and one for an entity
    // used in the body.
    const QByteArray xml = "<!DOCTYPE r SYSTEM \"" + base + "/a.dtd\" [<!ENTITY net SYSTEM \"" +
                           base + "/b.xml\">]><r>&net;</r>";
    {
        TFxXmlDocument doc;
        EXPECT_THROW(doc.LoadFromXml(xml), EFxXmlException);
    }
    // A request the parser might have sent would be served before this one.
    httplib::Client client("127.0.0.1", port);
    ASSERT_TRUE(client.Get("/check"));
    // The 1 is the /check request itself; a higher count would mean that the parser had sent one.
    EXPECT_EQ(hits.load(), 1);
}

TEST(TFxXmlDocument, SaveAndLoadFileAndStream) {
    QTemporaryDir dir;
    TFxXmlDocument doc("r");
    doc.Root()->AddChild("a")->SetContent("é");
    const QString path = dir.filePath("x.xml");
    doc.SaveToFile(path);
    TFxXmlDocument back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.Root()->Childrens().Find("a")->Content(), "é");
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    back.SaveToStream(buffer);
    // Writing left the position at the end of the buffer, and loading from there would read
    // nothing.
    buffer.seek(0);
    TFxXmlDocument third;
    third.LoadFromStream(buffer);
    EXPECT_EQ(third.Root()->Childrens().Find("a")->Content(), "é");
}

}  // namespace
}  // namespace dfe
