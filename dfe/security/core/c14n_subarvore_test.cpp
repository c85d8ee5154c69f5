/*
 * Checks the one-pass canonical writer against libxml2 itself over a table of small documents.
 * Each case is parsed, its top and excluded elements are found by name, and the writer's bytes are
 * compared with those of xmlC14NExecute limited by a callback to the same subtree. A second call
 * asks for the comparison with the serialiser; where the answer is yes, the bytes without the
 * top's declaration must equal what xmlSaveTree writes. Shapes the writer has to refuse stand in
 * the same table.
 */
#include "dfe/security/core/c14n_subarvore.h"

#include <gtest/gtest.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <cstring>

#include "dfe/security/core/testing/nfe_exemplo.h"

namespace dfe {
namespace {

// Reaches the callback as an untyped pointer, so it has to outlive the xmlC14NExecute call;
// PelaLibxml2 keeps it on its stack.
struct Subconjunto {
    xmlNodePtr topo;
    xmlNodePtr excluido;
};

// The node set of a same-document reference, as the signer hands it to libxml2.
int Visivel(void* dados, xmlNodePtr node, xmlNodePtr parent) {
    const auto* s = static_cast<const Subconjunto*>(dados);
    // A namespace node is an xmlNs, which has no parent link to follow, so for it and for
    // attributes the climb starts at the element libxml2 passes as parent.
    xmlNodePtr n = node;
    if (node->type == XML_NAMESPACE_DECL || node->type == XML_ATTRIBUTE_NODE)
        n = parent;
    // The excluded element is tested before the top: a node inside the signature lies under both
    // and must be hidden. A node that meets neither, such as an ancestor of the top, runs out of
    // parents and is hidden too.
    for (xmlNodePtr a = n; a; a = a->parent) {
        if (a == s->excluido)
            return 0;
        if (a == s->topo)
            return 1;
    }
    return 0;
}

// A failure of libxml2 gives an empty array, which cannot equal the writer's output and so fails
// the comparison.
QByteArray PelaLibxml2(xmlDocPtr doc, xmlNodePtr topo, xmlNodePtr excluido) {
    Subconjunto s{topo, excluido};
    xmlOutputBufferPtr buf = xmlAllocOutputBuffer(nullptr);
    // Inclusive mode, no list of prefixes, and 0 for leaving comments out, to match what the
    // writer produces.
    const int r = xmlC14NExecute(doc, Visivel, &s, XML_C14N_1_0, nullptr, 0, buf);
    QByteArray out;
    if (r >= 0)
        out = QByteArray(reinterpret_cast<const char*>(xmlOutputBufferGetContent(buf)),
                         static_cast<int>(xmlOutputBufferGetSize(buf)));
    // Closing frees the buffer, so the bytes are copied into out before this.
    xmlOutputBufferClose(buf);
    return out;
}

// The subtree as the signer's serialiser writes it inside its document.
QByteArray Serializado(xmlNodePtr no) {
    xmlBufferPtr buf = xmlBufferCreate();
    // NO_EMPTY writes <v></v> instead of <v/>, as the canonical form does; without it each empty
    // element would differ.
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_EMPTY | XML_SAVE_NO_DECL);
    xmlSaveTree(save, no);
    // Closing flushes what the context still holds into buf; reading the buffer earlier could miss
    // the end.
    xmlSaveClose(save);
    const QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buf)),
                         xmlBufferLength(buf));
    xmlBufferFree(buf);
    return out;
}

// Searches in document order, a node before its children and those before the next sibling, and
// returns the first element of that name.
xmlNodePtr Achar(xmlNodePtr n, const char* nome) {
    for (; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE &&
            std::strcmp(reinterpret_cast<const char*>(n->name), nome) == 0)
            return n;
        if (xmlNodePtr f = Achar(n->children, nome))
            return f;
    }
    return nullptr;
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
struct Caso {
    const char* nome;
    QByteArray xml;
    const char* topo;
    const char* excluido;  // or nullptr
    bool simples;          // the one-pass writer takes it
    bool salvo;            // and its bytes, less the top's declaration, are the serialised ones
};

class C14NSubarvore : public ::testing::TestWithParam<Caso> {};

// On every shape it takes, the one-pass writer gives libxml2's bytes; the others it leaves.
// Where it says so, its bytes less the declaration on the top are the serialiser's.
TEST_P(C14NSubarvore, EqualsLibxml2OrDeclines) {
    const Caso& c = GetParam();
    xmlDocPtr doc = xmlReadMemory(c.xml.constData(), static_cast<int>(c.xml.size()), nullptr,
                                  nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    xmlNodePtr topo = Achar(xmlDocGetRootElement(doc), c.topo);
    // Searched from the root, so the excluded element may lie outside the top.
    xmlNodePtr excluido = c.excluido ? Achar(xmlDocGetRootElement(doc), c.excluido) : nullptr;
    ASSERT_NE(topo, nullptr);
    const std::optional<QByteArray> rapido = CanonizarSubarvoreSimples(topo, excluido);
    EXPECT_EQ(rapido.has_value(), c.simples);
    if (rapido) {
        EXPECT_EQ(*rapido, PelaLibxml2(doc, topo, excluido));
    }
    TC14NComoSalvo salvo;
    // Starts at the opposite of the expected answer, so the check below passes only if the call
    // really wrote the field.
    salvo.igual = !c.salvo;
    // Asking for the extra answer must not change the bytes or the decision to decline.
    EXPECT_EQ(CanonizarSubarvoreSimples(topo, excluido, &salvo), rapido);
    EXPECT_EQ(salvo.igual, c.salvo);
    if (rapido && salvo.igual) {
        // Drops the range of the declaration: with start 4 and length 14, bytes 0 to 3 are joined
        // to those from 18 on.
        const qsizetype depois = salvo.inicioDeclaracao + salvo.tamanhoDeclaracao;
        EXPECT_EQ((rapido->left(salvo.inicioDeclaracao) + rapido->mid(depois)).toStdString(),
                  Serializado(topo).toStdString());
    }
    xmlFreeDoc(doc);
}

// The text given to the example has the four characters that text escaping replaces (&, <, > and
// the carriage return), and quotes, which it leaves alone.
const QByteArray kNFe =
    testing::NFeExemplo(3, QStringLiteral("A &amp; B &lt; C &gt; D \"e\" &#13; fim")).toUtf8();

// The example with infNFe's attributes in canonical order (Id before versao), as writers put them.
const QByteArray kNFeEmOrdem = [] {
    QByteArray x = testing::NFeExemplo(3).toUtf8();
    x.replace("<infNFe versao=\"4.00\" Id=\"", "<infNFe Id=\"");
    x.insert(x.indexOf('>', x.indexOf("<infNFe ")), " versao=\"4.00\"");
    return x;
}();

// The two flags after the excluded name are simples and salvo. In nfeProcComAssinatura the
// signature lies outside infNFe and changes no bytes, yet salvo is false, because naming an
// excluded element is enough to clear it. In desdeclaracao the inner xmlns="" differs from the
// inherited urn:a, so the writer declines.
INSTANTIATE_TEST_SUITE_P(
    Formas, C14NSubarvore,
    ::testing::Values(
        Caso{"infNFe", kNFe, "infNFe", nullptr, true, false},
        Caso{"infNFeForaDeOrdem", testing::NFeExemplo(3).toUtf8(), "infNFe", nullptr, true, false},
        Caso{"infNFeEmOrdem", kNFeEmOrdem, "infNFe", nullptr, true, true},
        Caso{"nfeProcComAssinatura",
             "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe>"
             "<infNFe versao=\"4.00\" Id=\"NFe1\"><ide><cUF>35</cUF></ide><vazio/></infNFe>"
             "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
             "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-"
             "20010315\"/><Reference URI=\"#NFe1\"><DigestValue>x</DigestValue></Reference>"
             "</SignedInfo></Signature></NFe></nfeProc>",
             "infNFe", "Signature", true, false},
        Caso{"signedInfoHerdaDSig",
             "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"a\"/>"
             "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
             "<SignatureMethod Algorithm=\"rsa\"></SignatureMethod></SignedInfo></Signature>"
             "</NFe>",
             "SignedInfo", nullptr, true, true},
        Caso{"assinaturaDentroDoTopoExcluida",
             "<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
             "<infEvento Id=\"ID1\"><a>1</a>\n  <Signature xmlns=\"http://www.w3.org/2000/09/"
             "xmldsig#\"><b/></Signature>\n<c z=\"2\" a=\"&#9;&#10;&amp;&lt;&quot;\">x</c>"
             "<!-- nota --></infEvento></evento>",
             "infEvento", "Signature", true, false},
        Caso{"semNamespace", "<raiz><inf b=\"2\" a=\"1\"><x>&#13;t</x></inf></raiz>", "inf",
             nullptr, true, false},
        Caso{"atributosEmOrdem",
             "<r xmlns=\"urn:a\"><inf a=\"1\" b=\"x y\"><x>t&amp;&lt;&gt;\"'\n\t</x><v/></inf>"
             "<depois/></r>",
             "inf", nullptr, true, true},
        Caso{"valorComEscapeDiferente", "<r><inf a=\"&gt;\"/></r>", "inf", nullptr, true, false},
        Caso{"valorAcentuado", "<r><inf a=\"ç\"/></r>", "inf", nullptr, true, false},
        Caso{"comentario", "<r><inf><!--c--></inf></r>", "inf", nullptr, true, false},
        Caso{"declaracaoNoTopo", "<r xmlns=\"urn:a\"><inf xmlns=\"urn:a\">1</inf></r>", "inf",
             nullptr, true, false},
        Caso{"redeclaracaoRedundante", "<r xmlns=\"urn:a\"><inf><x xmlns=\"urn:a\">1</x></inf></r>",
             "inf", nullptr, true, false},
        Caso{"textoAcentuado", "<r xmlns=\"urn:a\"><inf><x>São Paulo – Ç</x></inf></r>", "inf",
             nullptr, true, true},
        Caso{"prefixoNoAncestral", "<r xmlns:p=\"urn:p\" xmlns=\"urn:a\"><inf>1</inf></r>", "inf",
             nullptr, false, false},
        Caso{"elementoComPrefixo", "<r xmlns=\"urn:a\"><inf><p:x xmlns:p=\"urn:p\"/></inf></r>",
             "inf", nullptr, false, false},
        Caso{"xmlLangNoAncestral", "<r xml:lang=\"pt\"><inf>1</inf></r>", "inf", nullptr, false,
             false},
        Caso{"cdata", "<r><inf><![CDATA[a<b]]></inf></r>", "inf", nullptr, false, false},
        Caso{"instrucao", "<r><inf><?pi x?></inf></r>", "inf", nullptr, false, false},
        Caso{"desdeclaracao", "<r xmlns=\"urn:a\"><inf><x xmlns=\"\">1</x></inf></r>", "inf",
             nullptr, false, false}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace dfe
